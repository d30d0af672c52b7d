/*
 * Shows and hides a popup list that stays alive between uses, pushing the equipment currencies
 * onto the treasure bar on activation and popping them on deactivation, so the two must stay
 * paired.
 */
#include "screens/heroes/equipment/EquipPicker.h"

#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

void EquipPicker::Bind(Binder& bind) {
    EquipDynamicList::Bind(bind);
    bind.Field("noEquipPanel", noEquipPanel);
    bind.Handler("Hide", &EquipPicker::Hide);
}

void EquipPicker::Open() {
    node().SetParent(UIOver::Instance()->popupContainer);
    SetVisible(true);
    ResourceManager::PlayUISound("OpenSubPanel");
}

bool EquipPicker::OnPressedBackKey() {
    Hide();
    return true;
}

void EquipPicker::OnActivated() {
    TreasureBar::Instance()->PushVisibleType(TreasureBar::VisibleType::Equip);
}

void EquipPicker::OnDeactivated() {
    // The bar may be gone before this list is.
    if (TreasureBar::IsInstanced()) TreasureBar::Instance()->PopVisibleType();
    EquipDynamicList::OnDeactivated();
}
