/*
 * Opens the hero renaming panel in the popup container and hands it the action for an accepted
 * name; input handling comes from NameInput.
 */
#include "screens/heroes/heroes/HeroNameInputPanel.h"

#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(HeroNameInputPanel);

Handle<HeroNameInputPanel> HeroNameInputPanel::Show(Accepted okAction) {
    const auto panel =
        Instantiate<HeroNameInputPanel>("Prefabs/UI/HeroNameInputPanel", UIOver::Instance()->popupContainer);
    panel->Open(std::move(okAction));
    return panel;
}
