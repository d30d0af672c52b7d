/*
 * Shows the party in sorted order and lets three toggles set the player's levelUpGap, which is
 * then announced so that rows can reprice.
 */
#include "screens/heroes/heroes/HeroBattleList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"

REGISTER_COMPONENT(HeroBattleList);

namespace {

constexpr std::array kGaps{1, 10, 100};

}  // namespace

void HeroBattleList::Bind(Binder& bind) {
    HeroRowList::Bind(bind);
    bind.Field("gapToggles", gapToggles);
}

void HeroBattleList::OnActivated() {
    scrollRect->ScrollToTop();
    Listen(Player::UpdatedHeroPlaceEvent, &HeroBattleList::UpdateUI);
    for (size_t i = 0; i < kGaps.size(); ++i) {
        // The first toggle is lit as a fallback before a later match. This is done silently and
        // before listening, so opening the page announces no change.
        if (i == 0 || kGaps[i] == Player::main().levelUpGap) gapToggles.at(i)->SetOnSilently(true);
        Listen(gapToggles.at(i)->Changed, [gap = kGaps[i]](bool isOn) {
            if (!isOn) return;
            Player::main().levelUpGap = gap;
            Player::UpdatedLevelUpGapEvent(gap);
        });
    }
    UpdateUI();
}

void HeroBattleList::UpdateUI() {
    ShowHeroes(SortedParty(), HeroListItem::ListType::LevelUp);
}
