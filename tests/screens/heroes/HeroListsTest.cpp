/*
 * Checks the lists of heroes: hiring on the heroes page, and the picker that enters heroes in a
 * ranked season or lends them to the kingdom. The picker tests share one path: OpenPicker installs
 * a season and shows the panel with a rank made from it, taps on rows edit that rank's heroList,
 * and the test reads the same rank afterwards. Rows come from a pool shared between lists, which
 * the first test relies on.
 */
#include "core/ui/UIOver.h"
#include "player/records/Rank.h"
#include "screens/heroes/heroes/HeroListItem.h"
#include "screens/heroes/heroes/HeroSelectionPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::ElementsAre;

class HeroLists : public ScreenFixture {
protected:
    static Handle<Node> layer() { return UIOver::Instance()->popupContainer; }
    static std::vector<Handle<HeroListItem>> rows() { return Scene::Get().FindAll<HeroListItem>(); }

    static std::shared_ptr<Rank> OpenPicker(RankInfo::Type type, int heroMax, std::function<void()> completed = {}) {
        // Replaces the season of this type in the game data, so the limit is known. The returned
        // rank is the object that the panel edits.
        const auto season = data().rankInfos[type] = std::make_shared<RankInfo>();
        season->type = type;
        season->heroMax = heroMax;
        const auto rank = Rank::CreateAndVerify(*season);
        HeroSelectionPanel::Instance()->Show(layer(), rank, std::move(completed));
        return rank;
    }
    static Node& RowOf(const std::shared_ptr<Creature>& hero) {
        for (const auto& row : rows()) {
            // Compares ids, since a row may hold a different object for the same hero.
            if (row->creature->id == hero->id) return row->node();
        }
        throw std::out_of_range("the hero has no row");
    }
    static std::string CaptionOf(const std::shared_ptr<Creature>& hero) {
        return TextOf("selectionText", &RowOf(hero));
    }
};

TEST_F(HeroLists, TheStoreDoesNotTakeBackARowThatAnotherListHasReused) {
    const auto page = Open("Pages/HeroesPage");
    player().AddJewel(1000, Jewel::Type::HeroBook, "", "");
    Click("HireTab");
    // Kept before the purchase, because the row may be given up or show another hero afterwards.
    const auto hired = rows().front()->creature;
    Click("buyButton", &rows().front()->node());
    Confirm();
    ASSERT_EQ(rows().size(), player().heroesInStore.size());

    // Takes a row from the pool for another list while the page is still open. When the page then
    // closes and gives up its rows, this one must stay.
    const auto reused = HeroListItem::PopItemInPool();
    reused->SetHero(hired, layer(), HeroListItem::ListType::LevelUp);
    page->SetActive(false);
    EXPECT_THAT(rows(), ElementsAre(reused));
}

TEST_F(HeroLists, NobodyIsHiredOrChargedAtTheLimit) {
    while (std::ssize(player().heroes) < player().GetHeroMaxCount()) GiveHero("Knight");
    player().AddJewel(1000, Jewel::Type::HeroBook, "", "");
    // The stock is ample, so the full roster is what stops the hire.
    const double books = player().heroBook;
    Open("Pages/HeroesPage");
    Click("HireTab");
    Click("buyButton", &rows().front()->node());
    Confirm();
    EXPECT_EQ(std::ssize(player().heroes), player().GetHeroMaxCount());
    EXPECT_EQ(player().heroBook, books);
}

TEST_F(HeroLists, ALeagueEntryKeepsOneHeroAndStopsAtItsLimit) {
    const auto first = player().heroes[0];
    const auto second = player().heroes[1];
    const auto rank = OpenPicker(RankInfo::Type::Master, 1);
    // The one place is already filled, so the first tap tries to withdraw the last hero and the
    // second to exceed the limit. Both raise a message and change nothing.
    rank->heroList = {first->SimpleCopy()};
    for (const auto& hero : {first, second}) {
        Click("selectionButton", &RowOf(hero));
        EXPECT_TRUE(IsAsking());
        Confirm();
    }
    ASSERT_EQ(rank->heroList.size(), 1);
    EXPECT_EQ(rank->heroList[0]->id, first->id);
}

TEST_F(HeroLists, ASeasonWithoutALimitTakesEveryHero) {
    // Adds enough heroes to pass HeroBattleMax, as a heroMax of 0 must not fall back to some other
    // limit.
    for (int i = 0; i < Player::HeroBattleMax; ++i) GiveHero("Knight");
    const auto rank = OpenPicker(RankInfo::Type::Master, 0);
    for (const auto& hero : player().heroes) {
        // Heroes who are already entered are not tapped, as their button now withdraws them.
        if (!rank->GetHeroById(hero->id)) Click("selectionButton", &RowOf(hero));
        EXPECT_EQ(CaptionOf(hero), "출전 취소");
    }
    EXPECT_EQ(rank->heroList.size(), player().heroes.size());
}

TEST_F(HeroLists, TheKingdomBorrowsOnlyRestingHeroesAndGivesBackTheLast) {
    const auto marching = player().heroes[0];
    const auto resting = GiveHero("Bard");
    player().MoveHero(resting, Creature::Type::Rest);
    const auto rank = OpenPicker(RankInfo::Type::Kingdom, 3);
    EXPECT_EQ(CaptionOf(marching), "원정중");
    Click("selectionButton", &RowOf(marching));
    Click("selectionButton", &RowOf(resting));
    // Only the resting hero gets in, and the entry is the player's own hero object rather than a
    // copy.
    EXPECT_THAT(rank->heroList, ElementsAre(resting));
    // Unlike the league above, the kingdom lets the last hero be withdrawn and the list become
    // empty.
    Click("selectionButton", &RowOf(resting));
    EXPECT_TRUE(rank->heroList.empty());
}

TEST_F(HeroLists, TheBackKeyCompletesThePicker) {
    int completions = 0;
    OpenPicker(RankInfo::Type::Master, 4, [&] { ++completions; });
    PressBack();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(HeroSelectionPanel::IsInstanced());
}

}  // namespace
