#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "screens/heroes/equipment/EquipListItem.h"

class ScrollView;

/// Base of every scrolling list of items. Only the rows in view exist; they are borrowed from one pool and go back to
/// it when they scroll away or the list is hidden. The child of `scrollRect` is a bare `Panel`.
class EquipDynamicList : public Component {
public:
    using EquipRows = std::vector<std::shared_ptr<Equip>>;

    static constexpr float itemHeight = 140;

    void Bind(Binder& bind) override;

    virtual const EquipRows& Equips() const = 0;
    virtual EquipListItem::ListType EquipListType() const { return EquipListItem::ListType::Manage; }
    /// The hero whose slot an `Equipping` list fills.
    virtual std::shared_ptr<Creature> EquippingHero() const { return nullptr; }
    /// Called after a row has handled its equip button.
    virtual void TouchedEquipButton(const std::shared_ptr<Equip>& /*equip*/) {}
    /// Binds the rows afresh, as it must whenever items have come or gone; an override prepares its items first.
    virtual void UpdateUI();

protected:
    void OnDeactivated() override { ClearItems(); }
    void ClearItems();
    void CheckItemsInScreen();

    Handle<ScrollView> scrollRect;
    /// One entry for each item, null where it is out of view.
    std::vector<Handle<EquipListItem>> equipListItems;

private:
    static constexpr float kUnchecked = std::numeric_limits<float>::max();

    void LateUpdate() override;
    void BindRow(int index);
    void ReleaseRow(int index);

    int visibleItemCount = 0;
    float currentScrollPositionY = kUnchecked;
};
