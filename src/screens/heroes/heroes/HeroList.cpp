/*
 * Keeps the tab captions and the rest tab's visibility in step with where the heroes are.
 */
#include "screens/heroes/heroes/HeroList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"

REGISTER_COMPONENT(HeroList);

void HeroList::OnActivated() {
    Listen(Player::UpdatedHeroPlaceEvent, &HeroList::UpdateUI);
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::Normal);
    UpdateUI();
}

void HeroList::UpdateUI() {
    Toggle& partyTab = *tabs[0];
    Toggle& restTab = *tabs[1];
    const size_t partyCount = Player::main().GetHeroes(Creature::Type::Battle).size();
    // Everyone outside the party counts here, whatever their type: 12 heroes with 5 in battle
    // leave 7.
    const size_t restCount = Player::main().heroes.size() - partyCount;
    SetCaption(partyTab, FormatText("{0}\n({1}/{2})", Localization::Format("원정"), partyCount, Player::HeroBattleMax));
    SetCaption(restTab, FormatText("{0}\n({1})", Localization::Format("휴식"), restCount));
    // Moves to the party tab before the rest tab is hidden, so the selected tab is not an
    // invisible one.
    if (restCount == 0 && restTab.IsOn()) partyTab.SetOn(true);
    restTab.SetVisible(restCount > 0);
}
