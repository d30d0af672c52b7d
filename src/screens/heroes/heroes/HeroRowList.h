#pragma once

#include <memory>
#include <vector>

#include "model/Creature.h"
#include "screens/heroes/heroes/HeroListItem.h"

class ScrollView;

/// Base of the pages that list heroes. They borrow their rows from the pool for as long as they are shown.
class HeroRowList : public Component {
public:
    using Heroes = std::vector<std::shared_ptr<Creature>>;

    void Bind(Binder& bind) override;
    /// In marching order.
    static Heroes SortedParty();
    /// The `Rest` or the `Kingdom` heroes, best first.
    static Heroes SortedByGrade(Creature::Type type);

protected:
    void OnDeactivated() override { ClearItems(); }
    /// Replaces the rows.
    void ShowHeroes(const Heroes& heroes, HeroListItem::ListType listType);
    void ClearItems();

    Handle<ScrollView> scrollRect;
    std::vector<Handle<HeroListItem>> heroListItems;
};
