/*
 * Pins down whom a fighter may raise or copy, how many servants it keeps, and what becomes of them
 * when it dies or the stage is won. Raise takes a short cut: it kills a fresh monster and lands
 * the Revive hit on it directly, so no cast or search for a corpse is involved. CastNow goes
 * through the caster's own cast, which the twin's test needs.
 */
#include "player/stage/BattleLog.h"
#include "support/battle/ArenaFixture.h"

namespace {

class Servants : public ArenaFixture {
protected:
    void CastNow(const Fighter& caster) {
        // A skill still cooling down would not be cast, so the cool time goes first.
        caster->creature->RemoveCoolTime();
        caster->Cast(nullptr);
        RunSeconds(1.5);
    }
    static Fighter Raise(const Fighter& shaman, float x) {
        const Fighter monster = Place("M01", Side::Right, x);
        monster->Die();
        Hit(shaman, monster, "Revive");
        return monster;
    }
};

TEST_F(Servants, AShamanKeepsItsThreeNewestAndTheyDieWithIt) {
    const Fighter shaman = Place("Shaman", Side::Left, 2);
    std::vector<Fighter> raised;
    // Four raisings meet a limit of three, so the fourth, at x 6, pushes out the first, at x 3.
    for (float x : {3.f, 4.f, 5.f, 6.f}) raised.push_back(Raise(shaman, x));
    EXPECT_EQ(raised[0]->creature->status, Status::Remove);
    EXPECT_THAT(shaman->servants, testing::ElementsAre(raised[1], raised[2], raised[3]));
    EXPECT_EQ(raised[1]->creature->side, Side::Left);
    EXPECT_GT(raised[1]->creature->hp, 0);
    EXPECT_EQ(CountShown("ReviveEffect"), 3);

    shaman->Die();
    RunSeconds(1.2);
    EXPECT_EQ(shaman->creature->status, Status::Dead);
    for (const Fighter& servant : raised) {
        // Dying once more must not bring back a body or a status.
        servant->Die();
        EXPECT_EQ(servant->creature->status, Status::Remove);
        EXPECT_EQ(servant->GetBodyColor().a, 0);
    }
    EXPECT_EQ(CountShown("ReviveEffect"), 0);
}

TEST_F(Servants, AVictoryFreesThemAndRepaysTheirShareOfTheCoolTime) {
    const Fighter shaman = Place("Shaman", Side::Left, 2);
    const Fighter servant = Raise(shaman, 3);
    Raise(shaman, 4);
    Player::VictoryStageEvent(field().stageInfo);
    EXPECT_FALSE(servant->IsLive());
    // Two servants of a possible three leave a third: a cool time of 30 would stand at 10.
    EXPECT_NEAR(shaman->creature->remainCoolTime, shaman->creature->activeSkill->coolTime / 3, 0.01);
}

TEST_F(Servants, FallenFriendsComeFirstAndLargeMonstersNever) {
    const Fighter shaman = Place("Shaman", Side::Left, 2);
    const Fighter knight = Place("Knight", Side::Left, 3);
    const Fighter slime = Place("M01", Side::Right, 4);
    const Fighter giant = Place("M01", Side::Right, 5);
    // Both monsters are M01, so size alone sets them apart.
    giant->creature->hugeRate = 1.8f;
    for (const Fighter& each : {knight, slime, giant}) each->Die();
    shaman->targetEnemy = shaman;
    shaman->PerformSkill(shaman->creature->activeSkill);

    // Stopping at the first revival shows the order: the knight is up while the slime still lies.
    ASSERT_TRUE(RunUntil([&] { return knight->IsLive() || slime->IsLive(); }));
    EXPECT_FALSE(slime->IsLive());
    EXPECT_FALSE(knight->owner);
    RunSeconds(0.8);
    EXPECT_EQ(slime->owner, shaman);
    EXPECT_FALSE(giant->IsLive());
}

TEST_F(Servants, ATwinIsMadeOnceRefilledLaterAndFightsInItsOwnersName) {
    const Fighter seeker = Place("Seeker", Side::Left, 2);
    const Fighter slime = Place("M01", Side::Right, 3.5f);
    // The seeker's enemy side is turned during the cast to show that the twin does not inherit it.
    seeker->creature->enemySide = Side::Left;
    CastNow(seeker);
    seeker->creature->ResetEnemySide();
    seeker->ResetToIdle();
    ASSERT_EQ(seeker->servants.size(), 1u);
    const Fighter twin = seeker->servants.front();
    EXPECT_EQ(twin->creature->enemySide, Side::Right);
    EXPECT_FALSE(twin->skillCoolButton);
    EXPECT_TRUE(RunUntil([&] { return Lost(slime) > 0; }));
    EXPECT_EQ(twin->battleLog->dmg, 0);
    EXPECT_GT(seeker->battleLog->dmg, 0);

    twin->creature->hp = 1;
    CastNow(seeker);
    EXPECT_THAT(seeker->servants, testing::ElementsAre(twin));
    EXPECT_EQ(twin->creature->GetHpRate(), 1);
}

}  // namespace
