/*
 * Shows the heroes that may be picked for an entry and reports back when the player closes the
 * panel. Show keeps the completion action, opens the panel and builds a row for each of the
 * player's heroes; the rows then edit the entry directly. The close button and the back key share
 * one path.
 */
#include "screens/heroes/heroes/HeroSelectionPanel.h"

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Ordering.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "screens/heroes/heroes/HeroListItem.h"

REGISTER_COMPONENT(HeroSelectionPanel);

void HeroSelectionPanel::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("descriptionText", descriptionText);
    bind.Field("scrollRect", scrollRect);
    bind.Handler("TouchedCloseButton", &HeroSelectionPanel::TouchedCloseButton);
}

void HeroSelectionPanel::Show(const Handle<Node>& parent, const std::shared_ptr<Rank>& rank,
                              std::function<void()> completedAction) {
    CompletedAction = std::move(completedAction);
    title->SetText(Localization::Format("{0} 출전용사", RankInfo::GetName(rank->type)));
    descriptionText->SetVisible(rank->type == RankInfo::Type::Kingdom);
    Show(parent);
    ListHeroes(rank);
    scrollRect->ScrollToTop();
}

void HeroSelectionPanel::ListHeroes(const std::shared_ptr<Rank>& rank) {
    Node& content = scrollRect->Content().node();
    content.DestroyChildren();
    // Sorts the player's own list in place, so its order changes for other readers too.
    SortRecords(Player::main().heroes, Creature::GradeCompare);
    for (std::shared_ptr<Creature> hero : Player::main().heroes) {
        // The kingdom borrows the heroes themselves; a league fights with copies that lack the expedition's bonuses.
        if (rank->type != RankInfo::Type::Kingdom) {
            // The loop variable is a pointer by value, so putting a copy in it leaves the player's
            // list alone.
            hero = hero->SimpleCopy();
            hero->SetFellowshipMode(false);
        }
        HeroListItem::Create()->SetHero(hero, &content, HeroListItem::ListType::Selection, rank);
    }
}

bool HeroSelectionPanel::OnPressedBackKey() {
    TouchedCloseButton();
    return true;
}

void HeroSelectionPanel::TouchedCloseButton() {
    // The action is moved out before it runs, so a second close can't run it again. It may also
    // destroy the panel, hence the test before hiding.
    if (const auto completed = std::exchange(CompletedAction, {})) completed();
    if (IsAlive()) Hide();
}
