/*
 * Checks the rune picker, the combine buttons, the rune box and the trade of materials. Runes and
 * Materials are two names for the same fixture. The tests set the player's stock directly, work
 * the screen, then compare the stock or what was picked.
 */
#include "core/ui/SimpleInfoPopup.h"
#include "core/ui/UIOver.h"
#include "model/RuneDice.h"
#include "screens/heroes/runes/RuneBoxPanel.h"
#include "screens/heroes/runes/RunePanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::ElementsAre;

using Runes = ScreenFixture;

TEST_F(Runes, OnlyAQuickTapOnAnOwnedAndListedRunePicksIt) {
    // The player owns runes 1 and 2 while the picker lists 1 and 3, so only rune 1 is both owned
    // and listed.
    player().runes = {{"Rune01", 1}, {"Rune02", 1}};
    std::vector<int> picked;
    RunePanel::Instance()->Show(UIOver::Instance()->popupContainer,
                                Rows<RuneBase>{RuneBase::GetBase(1), RuneBase::GetBase(3)},
                                [&](const auto& rune) { picked.push_back(rune->level); });
    const auto icons = Scene::Get().FindAll<RuneItem>();
    RunSeconds(1);

    Press(icons[0]->box().CanvasRect().Center());
    // Held this long, the press shows the info popup and must not count as a pick on release;
    // otherwise the final list would hold 1 twice.
    RunSeconds(0.3);
    EXPECT_TRUE(SimpleInfoPopup::Instance()->IsVisible());
    Release();
    RunSeconds(1);
    for (const int place : {0, 1, 2}) Tap(*icons[place]);
    EXPECT_THAT(picked, ElementsAre(1));
}

TEST_F(Runes, TheTopLevelCannotBeCombined) {
    // Two of each, so that a missing button cannot be blamed on too few runes.
    player().runes = {{"Rune23", 2}, {"Rune24", 2}};
    RunePanel::Instance()->Show(UIOver::Instance()->popupContainer);
    EXPECT_TRUE(Find("Level23")->Find("Combine")->IsActive());
    EXPECT_FALSE(Find("Level24")->Find("Combine")->IsActive());
}

TEST_F(Runes, ABoxCountsItsFailuresUntilATopRuneEndsTheBonus) {
    Open("RuneBoxPanel");
    const auto isTop = [](const auto& dice) { return dice->GetGrade() == RuneBase::MaxGrade; };
    const auto openBox = [&] {
        // Emptied first, so that the six runes counted below come from this box alone.
        player().newRunes.clear();
        RuneBoxPanel::Instance()->Show(nullptr);
        RunSeconds(1);
        // The button stays disabled while the box is being revealed: not usable after one second,
        // usable after two.
        EXPECT_FALSE(IsUsable("openAllButton"));
        RunSeconds(1);
        EXPECT_TRUE(IsUsable("openAllButton"));
        EXPECT_EQ(player().newRunes.size(), 6u);
        return std::ranges::count_if(player().newRunes, isTop);
    };

    player().runeBoxFailCount = 3;
    ASSERT_EQ(openBox(), 0);
    EXPECT_EQ(player().runeBoxFailCount, 4);

    // So many failures make a top rune certain. Exactly one of the six is expected, so the bonus
    // has to end inside the box and not just after it.
    player().runeBoxFailCount = 100'000'000;
    EXPECT_EQ(openBox(), 1);
    EXPECT_EQ(player().runeBoxFailCount, 0);
}

using Materials = ScreenFixture;

TEST_F(Materials, ATradeGivesFourOtherKindsAndAsksOnlyOnce) {
    Open("Pages/DungeonPage");
    Click("MaterialTab");
    const auto trade = Find("Material07")->Find("Column2")->GetInChildren<Button>();
    for (int round = 0; round < 20; ++round) {
        player().materials.clear();
        player().AddMaterial("07_G5", 5, "");
        trade->Click();
        // The second click must not queue another question: after one confirmation none may be
        // left.
        trade->Click();
        Confirm();
        ASSERT_FALSE(IsAsking());
        EXPECT_EQ(player().GetMaterial("07_G5"), 0);
        // Four entries with a stock of 1 mean four different kinds; a kind given twice would hold
        // 2 and lower the count.
        EXPECT_EQ(std::ranges::count_if(player().materials, [](const auto& stock) { return stock.second == 1; }), 4);
    }
}

}  // namespace
