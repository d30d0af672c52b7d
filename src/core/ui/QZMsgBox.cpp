/*
 * Builds message boxes from one template and reports the player's answer. The special boxes go
 * through `Show` and then adjust what it returns. Both buttons and the back key end in `Answer`,
 * which runs the callback and destroys the box.
 */
#include "core/ui/QZMsgBox.h"

#include "core/framework/StringExtension.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(QZMsgBox);

void QZMsgBox::Bind(Binder& bind) {
    bind.Field("titleText", titleText);
    bind.Field("contentText", contentText);
    bind.Field("contentImage", contentImage);
    bind.Field("inputField", inputField);
    bind.Field("okButton", okButton);
    bind.Field("cancelButton", cancelButton);
    bind.Handler("TouchedOkButton", &QZMsgBox::TouchedOkButton);
    bind.Handler("TouchedCancelButton", &QZMsgBox::TouchedCancelButton);
    bind.Handler("ChangedInput", &QZMsgBox::ChangedInput);
}

Handle<QZMsgBox> QZMsgBox::Show(std::string content, Caption title, Callback callback, Caption ok, Caption cancel) {
    const Handle<QZMsgBox> box = Instantiate<QZMsgBox>("Prefabs/UI/QZMsgBox");
    box->callback = std::move(callback);
    // A missing title gives the usual caption, while an empty one hides the title altogether.
    box->titleText->SetText(title ? *title : Localization::Format("알림"));
    box->titleText->SetVisible(!box->titleText->GetText().empty());
    box->contentText->SetText(std::move(content));
    box->okText()->SetText(ok ? *ok : Localization::Format("확인"));
    box->cancelText()->SetText(cancel.value_or(""));
    box->cancelButton->SetVisible(cancel.has_value());
    return box;
}

Handle<QZMsgBox> QZMsgBox::ShowOkCancel(std::string content, Caption title, Callback callback) {
    return Show(std::move(content), std::move(title), std::move(callback), Localization::Get("확인", "OK"),
                Localization::Get("취소", "Cancel"));
}

Handle<QZMsgBox> QZMsgBox::ShowNetworkError(Callback callback) {
    return Show(Localization::Format("서버에 접속할 수 없습니다. 네트웍 연결을 확인해 주세요."), "",
                std::move(callback));
}

Handle<QZMsgBox> QZMsgBox::ShowInputConfirm(std::string content, std::string word, Callback callback) {
    const Handle<QZMsgBox> box =
        Show(std::move(content), "", std::move(callback), std::nullopt, Localization::Format("취소"));
    // Kept in lower case, as `ChangedInput` lowers what is typed before comparing: "delete"
    // confirms "DELETE".
    box->awaitedWord = StringExtension::ToLower(word);
    box->inputField->SetVisible(true);
    box->inputField->SetPlaceholder(std::move(word));
    // Runs the check once before anything is typed, so that OK does not start out enabled.
    // `awaitedWord` must be set by now, because `ChangedInput` does nothing without it.
    box->ChangedInput("");
    return box;
}

Handle<QZMsgBox> QZMsgBox::ShowCopyable(std::string content, std::string text) {
    const Handle<QZMsgBox> box = Show(std::move(content), "");
    box->inputField->SetVisible(true);
    box->inputField->SetText(std::move(text));
    box->inputField->Focus();
    return box;
}

void QZMsgBox::SetContent(std::string content) {
    contentText->SetText(std::move(content));
}

void QZMsgBox::ShowImage(Sprite sprite, float height) {
    contentImage->SetSprite(sprite);
    contentImage->box().SetHeight(height);
    contentImage->SetVisible(true);
}

void QZMsgBox::FixContentFontSize(float size) {
    contentText->SetFontSize(size);
}

void QZMsgBox::TintImageLikeText() {
    contentImage->SetColor(contentText->GetColor());
}

void QZMsgBox::KeepAcrossScenes() {
    Scene::Get().Keep(node());
}

bool QZMsgBox::OnPressedBackKey() {
    // The back key means Cancel where that button is shown and OK on a box with one button. A word
    // confirmation has a Cancel button, so the back key cannot confirm it untyped.
    Answer(!cancelButton->IsVisible());
    return true;
}

Handle<Text> QZMsgBox::okText() const {
    return okButton->node().GetInChildren<Text>();
}

Handle<Text> QZMsgBox::cancelText() const {
    return cancelButton->node().GetInChildren<Text>();
}

void QZMsgBox::ChangedInput(const std::string& typed) {
    // Other boxes leave OK alone, so editing the field of a copyable text does not disable it.
    if (awaitedWord) okButton->SetInteractable(StringExtension::ToLower(typed) == *awaitedWord);
}

void QZMsgBox::Answer(bool ok) {
    // The callback is moved out before it runs, so a second answer given meanwhile finds none to
    // run. Being a local by then, it also outlives the box if it destroys it.
    if (const Callback answer = std::exchange(callback, nullptr)) Log::Contain([&] { answer(ok); });
    // The callback may already have destroyed the box, for example by leaving the scene.
    if (IsAlive()) node().Destroy();
}
