/*
 * Tests the kingdom pass inside the notice event panel: its level bar, the order in which its
 * ranks are sold, and the look of a rank already owned. The fixture opens the pass as a player
 * would, and the tests then change the player's data and raise the matching player event to have
 * the open panel redraw.
 */
#include "model/UpgradeBase.h"
#include "screens/meta/events/NoticeEventPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

class KingdomPass : public ScreenFixture {
protected:
    KingdomPass() {
        NoticeEventPanel::OnCheckNextEventRewardOpen();
        Open("Event/NoticeEventPanel");
        NoticeEventPanel::Instance()->Show();
        Click("openButton", &*Find("EventKingdom"));
        RunFrames();
    }
};

TEST_F(KingdomPass, TheBarShowsTheLevelAndWhatTheNextOneNeeds) {
    // A level takes 100 experience, so 500 is exactly level 5 with 0 of the next 100 gathered.
    player().eventAdventureExprience = 500;
    Player::UpdatedNoticePanelEvent("", 0);
    EXPECT_EQ(TextOf("currentLvText"), "5");
    EXPECT_EQ(TextOf("nextLvText"), "6");
    EXPECT_EQ(TextOf("experienceText"), "0/100");

    // 3000 is the end of the track at level 30. The bar then reads full instead of falling back to
    // 0/100, as the remainder alone would give.
    player().eventAdventureExprience = 3000;
    Player::UpdatedNoticePanelEvent("", 0);
    EXPECT_EQ(TextOf("currentLvText"), "30");
    EXPECT_EQ(TextOf("nextLvText"), "Max");
    EXPECT_EQ(TextOf("experienceText"), "100/100");
}

TEST_F(KingdomPass, TheThirdRankWaitsForTheSecondAndTheSecondCostsDiamonds) {
    Click("storeButton", &*Find("Rank3Button"));
    EXPECT_THAT(MessageText(), testing::HasSubstr("랭크2를 먼저"));
    AnswerMessage(true);

    // Exactly the price of the second rank, so the balance of 0 below proves both that the
    // purchase went through and what it cost.
    player().AddJewel(1500, Jewel::Type::Diamond, "", "Test");
    Click("buyButton", &*Find("Rank2Button"));
    Confirm();
    EXPECT_EQ(player().diamond, 0);
    EXPECT_FALSE(Named("lockObject", &Named("Rank2Button")).IsActive());
    EXPECT_EQ(UpgradeBase::Require("EventKingdomRank2")->currentLevel(), 1);
}

TEST_F(KingdomPass, TheThirdRankOnceBoughtIsNoOfferAnyMore) {
    // The reference is kept over the purchase, so the test also relies on the panel updating this
    // button in place instead of building a new one.
    Node& offer = Named("storeButton", &*Find("Rank3Button"));
    EXPECT_EQ(TextOf("Text", &offer), "랭크3 개방");
    player().SetUpgradeValue("kingdomrank3", 1);
    Player::UpdatedUpgardeLevelEvent("kingdomrank3", 1);
    EXPECT_EQ(TextOf("Text", &offer), "구매완료");
    EXPECT_FALSE(offer.Get<Button>()->IsInteractable());
}

}  // namespace
