/*
 * Lists what one hero can wear in one slot: the worn item first, with its card on top, then the
 * fitting items of the bag. `Show` stores the hero, the slot and the item worn at that moment, and
 * activation then builds the rows through `UpdateUI`. Later hero events compare the slot with that
 * stored item to choose between fresh figures and closing.
 */
#include "screens/heroes/equipment/EquipSelectionList.h"

#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipCard.h"

REGISTER_COMPONENT(EquipSelectionList);

void EquipSelectionList::Show(std::shared_ptr<Creature> creature, EquipBase::Type equipType) {
    EquipSelectionList& list = *Instance();
    // A list still open for another hero or slot is closed while its old fields stand.
    list.Hide();
    // Read before the move below, which leaves `creature` null.
    list.currentEquip = creature->equipDictionarys[equipType];
    list.creature = std::move(creature);
    list.equipType = equipType;
    list.Open();
}

void EquipSelectionList::Bind(Binder& bind) {
    EquipPicker::Bind(bind);
    bind.Field("offensiveText", offensiveText);
    bind.Field("defenceText", defenceText);
    bind.Field("exploreText", exploreText);
}

void EquipSelectionList::OnActivated() {
    EquipPicker::OnActivated();
    Listen(Player::UpdatedHeroEvent, &EquipSelectionList::UpdatedHeroEvent);
    scrollRect->ScrollToTop();
    UpdateUI();
}

void EquipSelectionList::OnDeactivated() {
    HideCard();
    EquipPicker::OnDeactivated();
}

void EquipSelectionList::HideCard() {
    // The handle is emptied before the card is hidden, so a repeated call finds nothing to do.
    if (const auto card = std::exchange(equipCard, nullptr)) card->Hide(false);
}

void EquipSelectionList::UpdateUI() {
    if (!creature) return;
    UpdateDescription();
    selectionEquips.clear();
    if (const auto worn = creature->equipDictionarys[equipType]) {
        if (!equipCard) {
            EquipCard::HideOnTop(*worn);
            equipCard = EquipCard::ShowOnTop(worn, EquipCard::kSideRate, EquipCard::OpenType::EquippingShow, false);
        }
        selectionEquips.push_back(worn);
    } else {
        HideCard();
    }

    const size_t wornCount = selectionEquips.size();
    SortRecords(Player::main().equips, Equip::SelectionCompare);
    for (const auto& equip : Player::main().equips) {
        if (IsCandidate(*equip)) selectionEquips.push_back(equip);
    }
    // The worn item doesn't count: with one worn and no candidate both sizes are 1 and the panel
    // shows.
    noEquipPanel->SetVisible(selectionEquips.size() == wornCount);
    noEquipPanel->SetText(Localization::Format("장착 가능한 장비가 없습니다({0})", EquipBase::GetTypeName(equipType)));
    EquipDynamicList::UpdateUI();
}

bool EquipSelectionList::IsCandidate(const Equip& equip) const {
    if (equip.isKingdom && creature->type != Creature::Type::Kingdom) return false;
    // An item worn by another hero still qualifies. Only this hero's own are left out, which keeps
    // the worn one from being listed twice.
    return equip.equipHeroId != creature->id && equip.isOpen && equip.equipBase()->type == equipType &&
           creature->creatureBase->CanEquip(equip);
}

void EquipSelectionList::UpdateDescription() {
    const auto shortText = CurrencyConverter::ToExtensionCurrencyString;
    offensiveText->SetText(Localization::Format("전투 {0}", shortText(creature->offensivePoint)));
    defenceText->SetText(Localization::Format("생존 {0}", shortText(creature->defencePoint)));
    exploreText->SetText(Localization::Format("탐험 {0}", shortText(creature->explorePoint)));
}

void EquipSelectionList::UpdatedHeroEvent(const std::shared_ptr<Creature>& hero) {
    if (hero != creature) return;
    // With the same item in the slot only the hero's figures are redrawn; a swapped or emptied
    // slot closes the list.
    if (hero->equipDictionarys[equipType] == currentEquip) {
        UpdateDescription();
    } else {
        Hide();
    }
}
