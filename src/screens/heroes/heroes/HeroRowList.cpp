/*
 * Gives the hero pages their sorted lists and manages their rows. Showing a list first returns the
 * old rows to the pool and then takes one row for each hero, in the order given; deactivation
 * returns them as well.
 */
#include "screens/heroes/heroes/HeroRowList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "model/Ordering.h"
#include "player/Player.h"

void HeroRowList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
}

HeroRowList::Heroes HeroRowList::SortedParty() {
    Heroes heroes = Player::main().GetHeroes(Creature::Type::Battle);
    SortRecords(heroes, Creature::NormalCompare);
    return heroes;
}

HeroRowList::Heroes HeroRowList::SortedByGrade(Creature::Type type) {
    Heroes heroes = Player::main().GetHeroes(type);
    SortRecords(heroes, Creature::GradeCompare);
    return heroes;
}

void HeroRowList::ShowHeroes(const Heroes& heroes, HeroListItem::ListType listType) {
    ClearItems();
    for (const auto& hero : heroes) {
        heroListItems.push_back(HeroListItem::PopItemInPool());
        heroListItems.back()->SetHero(hero, &scrollRect->Content().node(), listType);
    }
}

void HeroRowList::ClearItems() {
    // The member is emptied before the loop, so a row is handed back once. A handle whose row is
    // gone is skipped.
    for (const Handle<HeroListItem>& row : std::exchange(heroListItems, {})) {
        if (row) row->PushItemInPool();
    }
}
