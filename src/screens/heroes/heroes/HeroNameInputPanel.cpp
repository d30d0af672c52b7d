#include "screens/heroes/heroes/HeroNameInputPanel.h"

#include "core/framework/StringExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(HeroNameInputPanel);

namespace {

constexpr int kNarrowestName = 3;
constexpr int kWidestName = 12;

/// Untranslated; null for a valid name.
const char* FaultOf(const std::string& name) {
    const int width = StringExtension::LenghtToWide(name);
    if (width < kNarrowestName) return "이름이 너무 짧습니다";
    if (width > kWidestName) return "이름이 너무 깁니다";
    if (!StringExtension::IsLangOrDigit(name)) return "특수문자나 공백은 사용할 수 없습니다";
    if (StringExtension::IsDigit(name)) return "이름이 숫자로만 이루어져 있습니다. 1자 이상은 문자를 입력해주세요";
    return nullptr;
}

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
    const char* fault = FaultOf(userNameInputField->GetText());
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
