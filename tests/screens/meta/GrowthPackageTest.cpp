/*
 * Drives the growth package board through its cells, first as a preview and then as a bought pack.
 * A claim is started on a cell and ends in the player's reward list, so the tests run the game
 * until that list or a message shows the result. Bag space is the one thing changed between the
 * rounds of claims.
 */
#include "core/ui/UIOver.h"
#include "engine/ui/Button.h"
#include "screens/meta/packs/GrowthPackageItem.h"
#include "screens/meta/packs/GrowthPackagePanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

class GrowthPackage : public ScreenFixture {
protected:
    // With purchased false the board is a preview: its cells still look open, but claiming them
    // must leave the player unchanged.
    static void ShowBoard(const char* code, bool purchased) {
        GrowthPackagePanel::Instance()->Show(UIOver::Instance()->popupContainer, code, purchased);
    }
    static std::vector<Handle<GrowthPackageItem>> Cells() { return Scene::Get().FindAll<GrowthPackageItem>(); }
};

TEST_F(GrowthPackage, APreviewGlowsButPaysNothing) {
    player().topClearStage = 1000;
    ShowBoard("GrowthPack1", false);
    EXPECT_TRUE(Named("dimObject").IsActive());
    ASSERT_EQ(Cells().size(), 25u);
    for (const auto& cell : Cells()) {
        EXPECT_TRUE(cell->IsReceiveRewrard());
        cell->OnReceiveRewrard();
    }
    EXPECT_TRUE(player().growthPack1Rewards.empty());
    EXPECT_EQ(player().diamond, 0);
}

TEST_F(GrowthPackage, EveryClearedMilestoneIsClaimedOnceAndAFullBagKeepsItsCellOpen) {
    player().topClearStage = 1500;
    Open("GradeBoxPanel");
    ShowBoard("GrowthPack2", true);
    player().equipMax = player().GetEquipCount();
    // Each claim is a paid step, and a full bag is told once the server has been reached.
    for (const auto& cell : Cells()) {
        cell->OnReceiveRewrard();
        // Most claims bring up no message, so the wait is bounded and its result is not checked. A
        // message that does come is answered before the next cell is claimed.
        RunUntil([] { return IsAsking(); }, 1);
        if (IsAsking()) Confirm();
    }
    // Stages 1050 to 1500 hold ten ordinary rewards and two special ones, of which the box and the item need room.
    EXPECT_THAT(player().growthPack2Rewards, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    // A claim refused for lack of room must not be recorded, or the reward would be lost. This
    // cell therefore still counts as open after the first round.
    EXPECT_TRUE(Named("GrowthPack2.022").Get<GrowthPackageItem>()->IsReceiveRewrard());

    // With ten free places the two refused rewards go through in a second round, which brings 10
    // recorded claims to 12.
    player().equipMax = player().GetEquipCount() + 10;
    for (const auto& cell : Cells()) cell->OnReceiveRewrard();
    RunUntil([] { return player().growthPack2Rewards.size() == 12; });
    EXPECT_EQ(player().growthPack2Rewards.size(), 12u);
    for (const auto& cell : Cells()) cell->OnReceiveRewrard();
    // Waits for something that must not happen: a third round over the same cells would show up
    // here as a thirteenth entry.
    RunUntil([] { return player().growthPack2Rewards.size() > 12; }, 2);
    EXPECT_EQ(player().growthPack2Rewards.size(), 12u);
}

}  // namespace
