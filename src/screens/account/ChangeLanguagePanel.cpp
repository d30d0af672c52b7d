/*
 * Fills a popup with one button per supported language and, after a confirmed choice, switches the
 * language and has the game quit. Show labels the buttons through Offer, and a press leads to
 * AskToChange. From there on only the language code is carried along, so the steps do not depend
 * on the panel.
 */
#include "screens/account/ChangeLanguagePanel.h"

#include <algorithm>
#include <utility>

#include "core/app/GameManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ChangeLanguagePanel);

namespace {

constexpr std::pair<std::string_view, std::string_view> kNativeNames[] = {
    {"ko", "한국어"},        {"en", "English"},  {"ja", "日本語"},   {"zh", "中文"},       {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"}, {"de", "Deutsch"},  {"fr", "Français"}, {"es", "Español"},    {"pt", "Português"},
    {"ru", "Русский"},       {"it", "Italiano"}, {"th", "ไทย"},      {"vi", "Tiếng Việt"}, {"id", "Bahasa Indonesia"},
};

}  // namespace

std::string_view ChangeLanguagePanel::NativeName(std::string_view code) {
    const auto* found = std::ranges::find(kNativeNames, code, &std::pair<std::string_view, std::string_view>::first);
    // A known name points into the table, but an unknown code comes back as the caller's own view,
    // so that result must not outlive the caller's string.
    return found == std::end(kNativeNames) ? code : found->second;
}

Handle<ChangeLanguagePanel> ChangeLanguagePanel::Show() {
    const auto panel =
        Instantiate<ChangeLanguagePanel>("Prefabs/UI/ChangeLanguagePanel", UIOver::Instance()->popupContainer);
    panel->title->SetText(Localization::Format("언어 변경"));
    const std::vector<std::string>& codes = Localization::GetSupportLocalCodes();
    for (size_t i = 0; i < panel->buttons.size(); ++i) {
        // With 6 buttons and 4 codes, the buttons at 4 and 5 are hidden, and the check below keeps
        // them from reading past the codes.
        panel->buttons[i]->SetVisible(i < codes.size());
        if (i < codes.size()) panel->Offer(*panel->buttons[i], codes[i]);
    }
    return panel;
}

void ChangeLanguagePanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("buttons", buttons);
    bind.Handler("TouchedCancelButton", &ChangeLanguagePanel::TouchedCancelButton);
}

bool ChangeLanguagePanel::OnPressedBackKey() {
    Hide();
    return true;
}

void ChangeLanguagePanel::Offer(Button& button, const std::string& code) {
    const Handle<Text> label = button.node().GetInChildren<Text>();
    // In its own language, whatever the player reads now; the one in use is ticked, and cannot be chosen again.
    const bool isInUse = code == Localization::localCode();
    // The noparse tags keep the label from reading a name or an unknown code as markup.
    label->SetText("<noparse>" + std::string(NativeName(code)) + (isInUse ? "  ✓" : "") + "</noparse>");
    button.SetInteractable(!isInUse);
    ListenAlways(button.Clicked, [code] { AskToChange(code); });
}

void ChangeLanguagePanel::AskToChange(const std::string& code) {
    const std::string question = Localization::Format("언어를 '{0}'로 변경하시겠습니까?", NativeName(code));
    QZMsgBox::ShowOkCancel(question, "", [code](bool ok) {
        if (!ok) return;
        // Told in the language that the player reads now.
        std::string restart = Localization::Format("게임을 재시작해주세요.");
        std::string confirm = Localization::Format("확인");
        // Has to come after both texts above are formatted, since it changes the language that
        // Format uses.
        Localization::InitLanguage(code);
        // The answer is ignored, so closing the box quits whichever way it is done.
        const auto box = QZMsgBox::Show(
            std::move(restart), "", [](bool) { GameManager::QuitApplication(); }, std::move(confirm));
        // A scene change must not take away the box that leads to the restart.
        box->KeepAcrossScenes();
    });
}
