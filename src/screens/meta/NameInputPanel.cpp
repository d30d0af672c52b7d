#include "screens/meta/NameInputPanel.h"

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/codec/Unicode.h"

REGISTER_COMPONENT(NameInputPanel);

Handle<NameInputPanel> NameInputPanel::Create(std::string_view title, std::string_view placeholder) {
    const auto panel = Instantiate<NameInputPanel>("Prefabs/UI/NameInputPanel", UIOver::Instance()->popupContainer);
    panel->titleText->SetText(Localization::Format(title));
    panel->userNameInputField->SetPlaceholder(Localization::Format(placeholder));
    return panel;
}

const char* NameInputPanel::FaultOf(std::string_view name, int widest) {
    switch (unicode::CheckName(name, widest)) {
        case unicode::NameFault::None: return nullptr;
        case unicode::NameFault::TooShort: return "이름이 너무 짧습니다";
        case unicode::NameFault::TooLong: return "이름이 너무 깁니다";
        case unicode::NameFault::NotLettersOrDigits: return "특수문자나 공백은 사용할 수 없습니다";
        case unicode::NameFault::OnlyDigits: return "이름이 숫자로만 이루어져 있습니다. 1자 이상은 문자를 입력해주세요";
    }
    return nullptr;
}

void NameInputPanel::Show(Accepted okAction) {
    OkAction = std::move(okAction);
    userNameInputField->Focus();
    descriptionText->SetText(Localization::Format("타인에게 불쾌감을 줄 수 있는 이름은 \n제재를 받을 수 있습니다."));
}

void NameInputPanel::Bind(Binder& bind) {
    bind.Field("userNameInputField", userNameInputField);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Handler("ValueChangeCheck", &NameInputPanel::ValueChangeCheck);
    bind.Handler("TouchedStart", &NameInputPanel::TouchedStart);
    bind.Handler("TouchedCancelButton", &NameInputPanel::TouchedCancelButton);
}

bool NameInputPanel::OnPressedBackKey() {
    Hide();
    return true;
}

bool NameInputPanel::CheckInputText(std::string& helpText) const {
    const char* fault = FaultOf(userNameInputField->GetText());
    helpText = fault ? Localization::Format(fault) : "";
    return !fault;
}

void NameInputPanel::ValueChangeCheck() {
    std::string helpText;
    CheckInputText(helpText);
    descriptionText->SetColor(Theme::ColorOf("danger"));
    descriptionText->SetText(helpText);
}

void NameInputPanel::TouchedStart() {
    if (std::string helpText; !CheckInputText(helpText)) {
        QZMsgBox::Show(helpText);
        return;
    }
    if (OkAction) OkAction(userNameInputField->GetText());
}
