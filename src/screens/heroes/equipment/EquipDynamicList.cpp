/*
 * Lets a list of any length scroll with a small set of rows. `UpdateUI` sizes the content for all
 * items and marks the rows as unbound, and `LateUpdate` looks again whenever the scroll position
 * has changed. Both end in `CheckItemsInScreen`, which releases the rows outside the window and
 * binds those inside it. `equipListItems` matches `Equips()` index by index, so a change of the
 * items has to be followed by `UpdateUI`.
 */
#include "screens/heroes/equipment/EquipDynamicList.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/Creature.h"
#include "model/Equip.h"

namespace {

/// Rows bound below the view, so that none appears late.
constexpr int kSpareRows = 3;

}  // namespace

void EquipDynamicList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
}

void EquipDynamicList::UpdateUI() {
    const int count = static_cast<int>(Equips().size());
    // Surplus rows go back to the pool before the resize, which would otherwise drop their
    // handles.
    for (int index = count; index < std::ssize(equipListItems); ++index) ReleaseRow(index);
    equipListItems.resize(count);
    for (const auto& row : equipListItems) {
        if (row) row->isInit = false;
    }
    scrollRect->Content().SetHeight(itemHeight * static_cast<float>(count));
    // A view 800 high holds 5.7 rows, rounded up to 6, and with the spare ones 9.
    visibleItemCount = CeilToInt(scrollRect->box().Size().y / itemHeight) + kSpareRows;
    CheckItemsInScreen();
}

void EquipDynamicList::ClearItems() {
    for (int index = 0; index < std::ssize(equipListItems); ++index) ReleaseRow(index);
    equipListItems.clear();
    currentScrollPositionY = kUnchecked;
}

void EquipDynamicList::LateUpdate() {
    if (scrollRect->NormalizedPosition().y != currentScrollPositionY) CheckItemsInScreen();
}

void EquipDynamicList::CheckItemsInScreen() {
    currentScrollPositionY = scrollRect->NormalizedPosition().y;
    const float travel = std::max(scrollRect->Content().Size().y - scrollRect->box().Size().y, 0.f);
    // A normalized position of 1 is the top. With 20 items the content is 2800 high, so a view of
    // 800 leaves 2000 to travel; at 0.5 that is 1000 / 140, and `first` is 7.
    const int first = ToInt(travel * (1 - currentScrollPositionY) / itemHeight);
    const int rowCount = static_cast<int>(equipListItems.size());
    const int end = std::min({first + visibleItemCount, rowCount, static_cast<int>(Equips().size())});

    // One row above the view stays, because a glide moves the content once more after this check.
    const int top = std::max(first - 1, 0);
    for (int index = 0; index < rowCount; ++index) {
        if (index < top || index >= first + visibleItemCount) ReleaseRow(index);
    }
    for (int index = top; index < end; ++index) BindRow(index);
}

void EquipDynamicList::BindRow(int index) {
    Handle<EquipListItem>& row = equipListItems[index];
    if (!row) row = EquipListItem::PopItemInPool();
    // A row that is still bound is left alone, so scrolling fills only the rows that came into the
    // window.
    if (row->isInit) return;

    const auto& equip = Equips()[index];
    const auto hero = EquipListType() == EquipListItem::ListType::Equipping ? EquippingHero() : nullptr;
    const auto preview = hero && equip->equipHeroId != hero->id ? hero->SimpleCopy() : nullptr;
    const auto action = WhileAlive([this](const std::shared_ptr<Equip>& touched) { TouchedEquipButton(touched); });
    row->box().SetAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
    row->SetEquip(equip, &scrollRect->Content().node(), EquipListType(), action, hero, preview);
}

void EquipDynamicList::ReleaseRow(int index) {
    // The entry is emptied as the row is taken, so releasing an index twice does nothing more.
    if (const auto row = std::exchange(equipListItems[index], nullptr)) row->PushItemInPool();
}
