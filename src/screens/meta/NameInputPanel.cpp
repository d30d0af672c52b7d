/*
 * Builds the name popup from its prefab under the popup container and fills in its texts; the
 * checks and the OK step come from NameInput.
 */
#include "screens/meta/NameInputPanel.h"

#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(NameInputPanel);

Handle<NameInputPanel> NameInputPanel::Create(std::string_view title, std::string_view placeholder) {
    const auto panel = Instantiate<NameInputPanel>("Prefabs/UI/NameInputPanel", UIOver::Instance()->popupContainer);
    panel->titleText->SetText(Localization::Format(title));
    panel->userNameInputField->SetPlaceholder(Localization::Format(placeholder));
    return panel;
}

void NameInputPanel::Show(Accepted okAction) {
    Open(std::move(okAction));
    // The notice stands in the hint line until ValueChangeCheck next writes there; a valid name
    // then leaves the line empty.
    descriptionText->SetText(Localization::Format("타인에게 불쾌감을 줄 수 있는 이름은 \n제재를 받을 수 있습니다."));
}

void NameInputPanel::Bind(Binder& bind) {
    NameInput::Bind(bind);
    bind.Field("titleText", titleText);
}
