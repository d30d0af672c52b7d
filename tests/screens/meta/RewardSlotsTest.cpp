/*
 * Tests reward slots of the notice events and the attendance board. Slots are built from reward
 * rows made up on the spot, whose code tells the event, a day or track, and a place in it. A slot
 * is judged twice, by whether its button can be pressed and by what a claim really pays, because
 * the two follow different checks. Claims are queued, so a test runs some time before it reads the
 * player's balance.
 */
#include "core/ui/UIOver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "model/RewardBase.h"
#include "screens/meta/events/NoticeEventListItem.h"
#include "screens/meta/events/NoticeEventPanel.h"
#include "screens/meta/quests/AttendenceListItem.h"
#include "support/screens/ScreenFixture.h"

namespace {

using EventType = NoticeEventListItem::EventType;

class RewardSlots : public ScreenFixture {
protected:
    RewardSlots() { NoticeEventPanel::OnCheckNextEventRewardOpen(); }

    static Handle<NoticeEventListItem> Slot(const std::string& code, const std::string& type, double value,
                                            EventType look = EventType::defaultEvent) {
        // The row is built here rather than taken from the tables, so a test can pair a code with
        // a type or value that suits its case, even a faulty one like half a diamond.
        auto row = std::make_shared<RewardBase>();
        row->code = code;
        row->rewardType = type;
        row->rewardValue = value;
        const auto slot = NoticeEventListItem::Create(look, row);
        slot->SetUI(UIOver::Instance()->popupContainer, nullptr);
        return slot;
    }
    /// By the button of the slot's look.
    static bool IsClaimable(const NoticeEventListItem& slot) {
        for (const auto& button : slot.node().GetAllInChildren<Button>()) {
            // A slot carries buttons for several looks, and the first active one decides. With no
            // active button the slot counts as not claimable.
            if (button->IsActive()) return button->IsInteractable();
        }
        return false;
    }
};

TEST_F(RewardSlots, AClaimGrantsOnceAndIsMarked) {
    player().eventComeBackDaily = 0;
    const auto slot = Slot("EventComeBack.000.000", "Diamond", 100);
    ASSERT_TRUE(IsClaimable(*slot));
    // The second tap queues a claim that finds it claimed.
    slot->OnReceiveRewrard();
    slot->OnReceiveRewrard();
    RunSeconds(1);
    // Two claims were queued for one reward of 100, so 200 here would mean that the second did not
    // look at the list of claimed rewards when its turn came.
    EXPECT_EQ(player().diamond, 100);
    EXPECT_THAT(player().eventGottenEventRewardList, testing::ElementsAre("EventComeBack.000.000"));
    slot->UpdateUI();
    EXPECT_FALSE(IsClaimable(*slot));
}

TEST_F(RewardSlots, EachEventOpensItsSlotsByItsOwnMeasure) {
    player().eventComeBackDaily = 1;
    // The middle number is compared with the count of days: slot 002 is shut at 1 and opens at 2.
    EXPECT_FALSE(IsClaimable(*Slot("EventComeBack.002.000", "Diamond", 1)));
    player().eventComeBackDaily = 2;
    EXPECT_TRUE(IsClaimable(*Slot("EventComeBack.002.001", "Diamond", 1)));

    // The last number counts from 0 in levels of 100 experience, so place 004 needs (4 + 1) * 100
    // = 500 and is still shut at 400.
    player().eventAdventureExprience = 400;
    EXPECT_FALSE(IsClaimable(*Slot("EventKingdom.000.004", "Diamond", 1, EventType::kingdomEvent)));
    player().eventAdventureExprience = 500;
    EXPECT_TRUE(IsClaimable(*Slot("EventKingdom.001.004", "Diamond", 1, EventType::kingdomEvent)));
}

TEST_F(RewardSlots, AShutKingdomTrackPaysNothingWhateverItsLook) {
    player().eventAdventureExprience = 500;
    // Its button would be live at 500 experience, but track 001 belongs to the second rank, which
    // the player lacks. The claim itself has to refuse it.
    const auto locked = Slot("EventKingdom.001.000", "Diamond", 50, EventType::kingdomEvent);
    locked->OnReceiveRewrard();
    // The track is open here, but place 007 needs 800 experience.
    const auto unearned = Slot("EventKingdom.000.007", "Diamond", 50, EventType::kingdomEvent);
    unearned->OnReceiveRewrard();
    RunSeconds(1);
    EXPECT_EQ(player().diamond, 0);

    // Owning the rank is the one change, and the same slot object now pays its 50.
    player().SetUpgradeValue("EventKingdomRank2", 1);
    locked->OnReceiveRewrard();
    RunSeconds(1);
    EXPECT_EQ(player().diamond, 50);
}

TEST_F(RewardSlots, ABoxWaitsForRoomAndHalfACurrencyIsNoReward) {
    player().eventComeBackDaily = 0;
    // Room for two items against a box of three, so the claim falls short by one place.
    player().equipMax = player().GetEquipCount() + 2;
    const auto box = Slot("EventComeBack.000.000", "GradeBox", 3);
    box->OnReceiveRewrard();
    EXPECT_THAT(MessageText(), testing::HasSubstr("3칸 이상"));
    AnswerMessage(true);
    EXPECT_TRUE(player().eventGottenEventRewardList.empty());
    // The refusal must leave the reward unmarked, so that it can be claimed once there is room.
    EXPECT_TRUE(IsClaimable(*box));

    // Half a diamond is reported when the slot is built and again when it is claimed. It must not
    // be marked as claimed, since nothing was paid.
    const auto half = Slot("EventComeBack.000.001", "Diamond", 0.5);
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("Unknown Treasure:Diamond value:0.5")));
    half->OnReceiveRewrard();
    RunSeconds(1);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Unknown AttendReward:Diamond")));
    EXPECT_TRUE(player().eventGottenEventRewardList.empty());
}

TEST_F(RewardSlots, TheBoardOpensTheNextDayOnlyAndChecksThosePast) {
    player().attendenceCurrentNumber = 3;
    Scene::Get().Instantiate("Prefabs/UI/Pages/QuestsPage", &Named("Pages"));
    Named("AttendanceTab").Get<Toggle>()->SetOn(true);
    RunFrames();
    const auto cells = Scene::Get().FindAll<AttendenceListItem>();
    ASSERT_EQ(cells.size(), 28u);
    // Cells count from 0 and the node names from 1, so with three days taken the next one is
    // cells[3], named Attendance004. Past days are faded to 0.1, later ones to 0.2.
    const auto alpha = [&](size_t day) { return cells[day]->node().Get<CanvasGroup>()->alpha; };
    EXPECT_FLOAT_EQ(alpha(2), 0.1f);
    EXPECT_FLOAT_EQ(alpha(3), 1);
    EXPECT_FLOAT_EQ(alpha(4), 0.2f);
    EXPECT_TRUE(Named("Attendance004").GetInChildren<Button>()->IsInteractable());
    EXPECT_FALSE(Named("Attendance005").GetInChildren<Button>()->IsInteractable());
    // Every seventh day, 7, 14, 21 and 28 in the counting of the names, shares one box picture
    // that differs from an ordinary day's.
    for (size_t day : {6u, 13u, 20u, 27u}) {
        EXPECT_EQ(Find("boxImage", &cells[day]->node())->Get<Image>()->GetSprite(),
                  Find("boxImage", &cells[6]->node())->Get<Image>()->GetSprite());
    }
    EXPECT_NE(Find("boxImage", &cells[5]->node())->Get<Image>()->GetSprite(),
              Find("boxImage", &cells[6]->node())->Get<Image>()->GetSprite());
}

}  // namespace
