/*
 * Fills the page of heroes off the expedition, when it is shown and again after a hero changes
 * place. Each group is sorted by itself, so resting heroes stay ahead of the kingdom's whatever
 * their grade.
 */
#include "screens/heroes/heroes/HeroRestList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/Player.h"
#include "player/UnitLists.h"

REGISTER_COMPONENT(HeroRestList);

void HeroRestList::OnActivated() {
    scrollRect->ScrollToTop();
    Listen(Player::UpdatedHeroPlaceEvent, &HeroRestList::UpdateUI);
    UpdateUI();
}

void HeroRestList::UpdateUI() {
    ShowHeroes(Joined(SortedByGrade(Creature::Type::Rest), SortedByGrade(Creature::Type::Kingdom)),
               HeroListItem::ListType::LevelUp);
}
