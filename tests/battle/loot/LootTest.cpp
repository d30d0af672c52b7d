/*
 * Drives battle loot from the moment it lands until the player holds it. Drops are laid with
 * DropTreasure or a TreasureBox, then either left to run with RunSeconds or settled at once by
 * RemoveDrop or the start of another stage. Jewel payments are collected one by one in `gains`
 * through AddedJewelEvent, while equipment, runes and scrap are read from the player as a
 * difference from a figure noted beforehand. That makes a lost payment and a double one equally
 * visible.
 */
#include "battle/loot/EquipDrop.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "core/ui/QZMsgBox.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "model/EquipDice.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "support/battle/BattleFixture.h"
#include "support/battle/SideStages.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kSpot{3, 0};

class Loot : public BattleFixture {
protected:
    // The subscription below is a member initialiser, so it is already listening while this body
    // runs. Stopping the units and hiding what stands under effectTransform keeps other loot out
    // of the counts.
    Loot() {
        for (const auto& unit : field().allSprites) unit->StopAI();
        for (const auto& effect : field().effectTransform->Children()) effect->SetActive(false);
        RunSeconds(1);
    }

    static std::shared_ptr<Jewel> Books(double count) { return std::make_shared<Jewel>(Jewel::Type::HeroBook, count); }
    static std::shared_ptr<EquipDice> Armour(int grade = 3) {
        return std::make_shared<EquipDice>(EquipDice::Type::Arm, grade, 1.f, 1, "");
    }
    // Ends because each axe takes up room until IsEquipSpace(1) turns false, so it leaves a bag
    // with no free place.
    static void FillBag() {
        while (player().IsEquipSpace(1)) GiveEquip("Wpn_Axe_Axe_G3");
    }
    // Pointer calls take canvas points, so a world position is converted with the main camera as
    // it stands at the call.
    static Vec2 OnCanvas(Vec2 world) { return Camera::Main()->WorldToCanvas(world); }

    // Must stay declared before `listening`: members are destroyed in reverse order, so the
    // callback that writes here is gone before the vector is.
    std::vector<double> gains;
    const Subscription listening =
        Player::AddedJewelEvent.Subscribe([this](auto, auto, double amount) { gains.push_back(amount); });
};

TEST_F(Loot, CurrenciesFallInPieces) {
    struct Case {
        Jewel::Type type;
        double count;
        int pieceCount;
        std::vector<double> pieces;
    };
    // Diamonds split into whole pieces with the remainder spread one by one: 10 in 3 gives 4, 3,
    // 3. A fraction is dropped and no empty piece falls, so 2.9 in 5 gives just 1, 1. A piece
    // count of 0 still pays a single piece. Gold is cut to round pieces: 370,370 / 3 is about
    // 123,456, which falls as 123,000, and the remaining 1,370 is not paid.
    for (const Case& each : std::vector<Case>{{Jewel::Type::Diamond, 10, 3, {4, 3, 3}},
                                              {Jewel::Type::Diamond, 9, 5, {2, 2, 2, 2, 1}},
                                              {Jewel::Type::Diamond, 2.9, 5, {1, 1}},
                                              {Jewel::Type::Diamond, 7, 0, {7}},
                                              {Jewel::Type::Diamond, 0.5, 1, {}},
                                              {Jewel::Type::Gold, 0, 3, {}},
                                              {Jewel::Type::Gold, 370'370, 3, {123'000, 123'000, 123'000}}}) {
        field().DropTreasure(std::make_shared<Jewel>(each.type, each.count), each.pieceCount, kSpot, 0, false);
        field().RemoveDrop(true);
        // The exchange empties `gains`, so that the next case starts from nothing.
        EXPECT_THAT(std::exchange(gains, {}), testing::UnorderedElementsAreArray(each.pieces)) << each.count;
    }
    // With 7 pieces, the range covers counts smaller than the number of pieces (1 to 6) as well as
    // uneven splits such as 60 = 7 * 8 + 4. The sum has to be exact each time.
    for (int count = 1; count <= 60; ++count) {
        const double before = player().heroBook;
        field().DropTreasure(Books(count), 7, kSpot, 0, false);
        field().RemoveDrop(true);
        EXPECT_EQ(player().heroBook - before, count);
    }
}

TEST_F(Loot, DropsFindTheirOwnWayToThePlayerOnce) {
    const size_t items = player().equips.size();
    field().DropTreasure(Books(1), 1, kSpot, 0, true);
    field().DropTreasure(Armour(), 1, kSpot, 0, true);
    field().DropTreasure(std::make_shared<RuneDice>(1, 1, 1.f, ""), 1, kSpot, 0, true);
    // After one second the drops are still on their way; after five in all they have to be in.
    RunSeconds(1);
    EXPECT_THAT(gains, IsEmpty());
    RunSeconds(4);
    const auto expectGranted = [&] {
        EXPECT_THAT(gains, ElementsAre(1));
        EXPECT_EQ(player().equips.size(), items + 1);
        EXPECT_EQ(player().newRunes.size(), 1u);
    };
    expectGranted();
    // Clearing the field after the drops have been collected must not grant them again, hence the
    // same expectations twice.
    field().RemoveDrop(false);
    expectGranted();
}

TEST_F(Loot, AFullBagLosesDropsExceptOnTheWayToTown) {
    FillBag();
    const size_t items = player().equips.size();
    // The order matters: the pass with the check loses its armour and leaves the bag as it was, so
    // `items` still holds as the starting figure for the pass without the check, which puts one
    // item in beyond the limit.
    for (const bool isCheckFull : {true, false}) {
        field().DropTreasure(Armour(), 1, kSpot, 0, false);
        field().RemoveDrop(isCheckFull);
        EXPECT_EQ(player().equips.size(), isCheckFull ? items : items + 1);
    }
}

TEST_F(Loot, AnAbilityTakesFindsOfItsGradeApart) {
    // The key is for grade 3, so of the two drops the grade 3 armour becomes equipment pieces and
    // the grade 4 one reaches the bag, which makes one new item.
    field().passiveAbility.Add(EquipDrop::AutoDisassemblyKey(3), 1);
    const size_t items = player().equips.size();
    const double pieces = player().equipPiece;
    for (const int grade : {3, 4}) field().DropTreasure(Armour(grade), 1, kSpot, 0, false);
    field().RemoveDrop(true);
    EXPECT_EQ(player().equips.size(), items + 1);
    EXPECT_GT(player().equipPiece, pieces);
}

TEST_F(Loot, AChestThatIsCutShortStillPaysEverythingOnce) {
    int openings = 0;
    TreasureBox::Create({Books(1), Books(1), Books(1), Books(1)}, kSpot, true, false, 1, [&] { ++openings; });
    // Waits just until the opening callback has run, so that the new stage cuts in while the chest
    // is paying out. Whatever was already paid, the total must come to four single books.
    ASSERT_TRUE(RunUntil([&] { return openings > 0; }));
    field().StartFellowshipStage();
    field().RemoveDrop(false);
    EXPECT_THAT(gains, ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(openings, 1);
}

TEST_F(Loot, AChestThatWasNeverOpenedPaysNothing) {
    // The callback fails the test if the chest opens at all.
    TreasureBox::Create({Books(1)}, kSpot, true, false, 0, [] { ADD_FAILURE(); });
    field().StartFellowshipStage();
    EXPECT_THAT(gains, IsEmpty());
}

TEST_F(Loot, AnAdChestAsksFirstAndPaysEvenIfTheStageEndsAtOnce) {
    TreasureBox::Create({Books(1)}, kSpot, false, true, 0, nullptr);
    // Taps the chest, checks that time stands still while the question is up, and clicks the named
    // button. at(0) throws if no message box appeared, so a tap that asks nothing cannot pass
    // unnoticed.
    const auto answer = [&](const char* button) {
        Tap(OnCanvas(kSpot));
        EXPECT_EQ(Time::Scale(), 0);
        Scene::Get().FindAll<QZMsgBox>().at(0)->node().Find(button)->Get<Button>()->Click();
        EXPECT_EQ(Time::Scale(), 1);
    };
    // Refusing leaves the chest standing, which the second tap relies on.
    answer("cancelButton");
    RunSeconds(5);
    EXPECT_THAT(gains, IsEmpty());

    answer("okButton");
    // No frame runs between the consent and the new stage, so the payment may not depend on the
    // chest finishing its opening.
    field().StartFellowshipStage();
    EXPECT_THAT(gains, ElementsAre(1));
    EXPECT_TRUE(UpgradeBase::Require(TreasureBox::kAdsUpgradeCode)->IsProgress());
}

TEST_F(Loot, ADragOpensNoChest) {
    const auto box = TreasureBox::Create({Books(1)}, kSpot, false, false, 0, nullptr);
    Press(OnCanvas(kSpot));
    // Moving 25 canvas units between press and release makes this a drag rather than a tap.
    MovePointer(OnCanvas(kSpot) + Vec2{0, 25});
    Release();
    RunSeconds(2);
    EXPECT_FALSE(box->isOpenCompleted);
}

TEST_F(Loot, ANewBossChestWaitsForRoomInTheBag) {
    const auto stage = player().GetStage(FirstLevelOf(Stage::StageType::StageBoss));
    // Replacing the rewards with a single armour means that one free place is enough to let the
    // chest open later.
    stage->rewardTreasures = {Armour()};
    field().StartStage(stage);
    FillBag();
    KillAll(Creature::Side::Right);
    RunSeconds(10);
    ASSERT_TRUE(field().IsExistRewardBox());

    // Taking one item apart makes the room that the chest was waiting for; the tap then opens it
    // and the player moves on to a later stage.
    player().DisassemblyEquip(player().equips.back(), 1);
    Tap(OnCanvas({Camera::Main()->node().Position().x, 0}));
    EXPECT_TRUE(RunUntil([&] { return player().stage > stage->level; }));
}

}  // namespace

TEST_F(Loot, ARoadsideChestStandsInFrontOfThePartyAndOpensAtATap) {
    Handle<TreasureBox> chest;
    // A stage start need not bring a suitable chest, so stages are restarted, up to 100 times,
    // until an active one that needs no video turns up.
    for (int stage = 0; !chest && stage < 100; ++stage) {
        field().StartFellowshipStage();
        for (const auto& box : field().effectTransform->GetAllInChildren<TreasureBox>()) {
            if (box->IsActive() && !box->NeedsVideo()) chest = box;
        }
    }
    ASSERT_TRUE(chest);
    // Nearer the viewer than any hero, so that none of them covers it as the party passes.
    for (const auto& hero : BattleField::Sprites(field().leftSideSprites)) {
        EXPECT_LT(chest->node().Position().y, hero->Position().y);
    }
    Tap(OnCanvas(chest->node().Position() + Vec2{0, 0.4f}));
    EXPECT_TRUE(RunUntil([&] { return chest->isOpenCompleted; }));
}
