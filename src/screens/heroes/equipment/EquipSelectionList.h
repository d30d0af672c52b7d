#pragma once

#include "core/framework/SceneSingleton.h"
#include "model/EquipBase.h"
#include "screens/heroes/equipment/EquipPicker.h"

class EquipCard;

/// The items that fit one slot of one hero, with what each would change. It closes when the slot changes. The world
/// scene places it once.
class EquipSelectionList : public SceneSingleton<EquipSelectionList, EquipPicker> {
public:
    static void Show(std::shared_ptr<Creature> creature, EquipBase::Type equipType);

    void Bind(Binder& bind) override;
    EquipListItem::ListType EquipListType() const override { return EquipListItem::ListType::Equipping; }
    std::shared_ptr<Creature> EquippingHero() const override { return creature; }
    void UpdateUI() override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void UpdateDescription();
    void UpdatedHeroEvent(const std::shared_ptr<Creature>& hero);
    bool IsCandidate(const Equip& equip) const;
    void HideCard();

    std::shared_ptr<Creature> creature;
    EquipBase::Type equipType = EquipBase::Type::Wpn;
    /// What the slot held when the list was opened.
    std::shared_ptr<Equip> currentEquip;

    Handle<Text> offensiveText;
    Handle<Text> defenceText;
    Handle<Text> exploreText;
    Handle<EquipCard> equipCard;
};
