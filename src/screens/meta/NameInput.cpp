/*
 * Checks a typed name as it changes and again on OK, both times through CheckInputText, so that
 * the hint and the button follow the same rules. A valid name goes to the stored action, an
 * invalid one brings up a message box.
 */
#include "screens/meta/NameInput.h"

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/codec/Unicode.h"

const char* NameInput::FaultOf(std::string_view name, int widest) {
    return protocol::HintOf(unicode::CheckName(name, widest));
}

void NameInput::Bind(Binder& bind) {
    bind.Field("userNameInputField", userNameInputField);
    bind.Field("descriptionText", descriptionText);
    bind.Handler("ValueChangeCheck", &NameInput::ValueChangeCheck);
    bind.Handler("TouchedStart", &NameInput::TouchedStart);
    bind.Handler("TouchedCancelButton", &NameInput::TouchedCancelButton);
}

bool NameInput::OnPressedBackKey() {
    Hide();
    return true;
}

bool NameInput::CheckInputText(std::string& helpText) const {
    // A fault wins over the popup's own hint, which is for a valid name and may be empty.
    const char* fault = FaultOf(userNameInputField->GetText(), rules.widest);
    const char* hint = fault ? fault : rules.validHint;
    helpText = *hint ? Localization::Format(hint) : "";
    return !fault;
}

void NameInput::Open(Accepted okAction) {
    OkAction = std::move(okAction);
    userNameInputField->Focus();
}

void NameInput::ValueChangeCheck() {
    std::string helpText;
    descriptionText->SetColor(Theme::ColorOf(CheckInputText(helpText) ? "grade3" : "danger"));
    descriptionText->SetText(helpText);
}

void NameInput::TouchedStart() {
    if (std::string helpText; !CheckInputText(helpText)) {
        QZMsgBox::Show(helpText);
        return;
    }
    // Runs before Hide, which destroys the node that this component belongs to.
    if (OkAction) OkAction(userNameInputField->GetText());
    if (rules.closesOnOk) Hide();
}
