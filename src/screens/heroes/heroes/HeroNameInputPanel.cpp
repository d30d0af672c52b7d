#include "screens/heroes/heroes/HeroNameInputPanel.h"

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/meta/NameInputPanel.h"

REGISTER_COMPONENT(HeroNameInputPanel);

namespace {

constexpr int kWidestName = 12;

}  // namespace

Handle<HeroNameInputPanel> HeroNameInputPanel::Show(Accepted okAction) {
    const auto panel =
        Instantiate<HeroNameInputPanel>("Prefabs/UI/HeroNameInputPanel", UIOver::Instance()->popupContainer);
    panel->OkAction = std::move(okAction);
    panel->userNameInputField->Focus();
    return panel;
}

void HeroNameInputPanel::Bind(Binder& bind) {
    bind.Field("userNameInputField", userNameInputField);
    bind.Field("descriptionText", descriptionText);
    bind.Handler("ValueChangeCheck", &HeroNameInputPanel::ValueChangeCheck);
    bind.Handler("TouchedStart", &HeroNameInputPanel::TouchedStart);
    bind.Handler("TouchedCancelButton", &HeroNameInputPanel::TouchedCancelButton);
}

bool HeroNameInputPanel::OnPressedBackKey() {
    Hide();
    return true;
}

bool HeroNameInputPanel::CheckInputText(std::string& helpText) const {
    const char* fault = NameInputPanel::FaultOf(userNameInputField->GetText(), kWidestName);
    helpText = Localization::Format(fault ? fault : "가능한 이름입니다");
    return !fault;
}

void HeroNameInputPanel::ValueChangeCheck() {
    std::string helpText;
    descriptionText->SetColor(Theme::ColorOf(CheckInputText(helpText) ? "grade3" : "danger"));
    descriptionText->SetText(helpText);
}

void HeroNameInputPanel::TouchedStart() {
    if (std::string helpText; !CheckInputText(helpText)) {
        QZMsgBox::Show(helpText);
        return;
    }
    OkAction(userNameInputField->GetText());
    Hide();
}
