/*
 * Shows the heroes with the active equipment preset and lets the player switch, fill or empty it.
 * The choice is kept in `equipStateIndex` of the player, not in the page. A toggle and the button
 * that empties the preset both end in `OnToggle`, which stores the index, loads that preset and
 * redraws the rows.
 */
#include "screens/heroes/equipment/EquipHeroList.h"

#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"
#include "player/UnitLists.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EquipActions.h"

REGISTER_COMPONENT(EquipHeroList);

void EquipHeroList::Bind(Binder& bind) {
    HeroRowList::Bind(bind);
    bind.Field("equipStateToggles", equipStateToggles);
    bind.Handler("AskToAutoEquip", &EquipHeroList::AskToAutoEquip);
    bind.Handler("AskToUnequipAll", &EquipHeroList::AskToUnequipAll);
}

void EquipHeroList::OnCreated() {
    for (int index = 0; index < std::ssize(equipStateToggles); ++index) {
        ListenAlways(equipStateToggles[index]->Changed, [this, index](bool isOn) {
            // A toggle also reports being switched off; only the one that goes on selects a
            // preset.
            if (isOn) OnToggle(index);
        });
    }
}

void EquipHeroList::OnActivated() {
    // Silently, so that showing the stored choice does not run `OnToggle` and load the preset
    // again.
    equipStateToggles.at(Player::main().equipStateIndex)->SetOnSilently(true);
    Listen(Player::UpdatedHeroPlaceEvent, &EquipHeroList::UpdateUI);
    UpdateUI();
}

void EquipHeroList::UpdateUI() {
    ShowHeroes(Joined(SortedParty(), SortedByGrade(Creature::Type::Rest)), HeroListItem::ListType::Equip);
}

void EquipHeroList::OnToggle(int index) {
    Player::main().equipStateIndex = index;
    Player::main().LoadEquipState();
    // A page that is not active skips the redraw, as `OnActivated` does it later.
    if (IsActive()) UpdateUI();
}

void EquipHeroList::AskToAutoEquip() {
    AskFirst(Localization::Format("모든 장비를 자동장착 하시겠습니까?"), EquipActions::AutoEquip);
}

void EquipHeroList::AskToUnequipAll() {
    const auto unequipAll = WhileAlive([this] {
        Player& player = Player::main();
        player.equipStates.at(player.equipStateIndex).clear();
        // Clearing changes only the stored preset. Selecting the same index again loads the
        // emptied one and redraws the rows.
        OnToggle(player.equipStateIndex);
        ResourceManager::PlayUISound("Equip");
    });
    AskFirst(Localization::Format("모든 장비를 장착해제 하시겠습니까?"), unequipAll);
}
