/*
 * Checks the damage formula and the fighting state around it: buffs, potion, health, cool time and
 * copies. A knight strikes a dummy with known resistances, and the two random draws of a hit are
 * scripted, so each expected number can be worked out by hand. Fields, buffs and player state are
 * changed between strikes, and the same strike is repeated to show the effect of one change at a
 * time.
 */
#include "model/ModelFixture.h"

namespace {

using BuffType = SkillBase::BuffType;

class Fight : public ModelFixture {
protected:
    std::shared_ptr<Creature> knight = MakeCreature("Knight");
    /// Blocks half of physical damage, three quarters of magic, and half of the critical chance.
    std::shared_ptr<Creature> dummy = MakeCreature("DpsTarget");
    bool isCritical = false;

    // Scripts the draws in the order the formula takes them, critical first and spread second, and
    // fails if one is left over. With the defaults a draw of 1 misses the critical and 0.5 sits in
    // the middle of the spread. The result is rounded to hundredths so that it can be compared
    // exactly.
    double Hit(const Creature& attacker, const SkillBase& skill, float criticalDraw = 1, float spreadDraw = 0.5f) {
        const Random::Script draws{criticalDraw, spreadDraw};
        const double damage = dummy->CalDamage(attacker, skill, isCritical);
        EXPECT_EQ(draws.Remaining(), 0u);
        return std::round(damage * 100) / 100;
    }
    double Strike() { return Hit(*knight, *knight->normalSkill); }

    // Writes straight into the buff map, replacing a buff of the same type.
    static void Give(Creature& creature, BuffType type, double value) {
        creature.buffs[type] = std::make_shared<Buff>(type, value, 0, 1);
    }
};

TEST_F(Fight, DamageFollowsSkillResistanceAndLuck) {
    EXPECT_EQ(Strike(), 50);
    EXPECT_EQ(Hit(*knight, *knight->activeSkill), 150);
    // The dummy leaves a critical chance of 0.125, and a draw equal to it still counts. The spread
    // runs from 0.9 to 1.1 and a critical triples, so 50 × 0.9 = 45 and 50 × 1.1 × 3 = 165.
    EXPECT_EQ(Hit(*knight, *knight->normalSkill, 0.126f, 0), 45);
    EXPECT_FALSE(isCritical);
    EXPECT_EQ(Hit(*knight, *knight->normalSkill, 0.125f, 1), 165);
    EXPECT_TRUE(isCritical);

    const auto twinHanded = MakeCreature("Wizard");
    EXPECT_EQ(Hit(*twinHanded, *twinHanded->normalSkill), 12.5);
}

TEST_F(Fight, HealingIgnoresResistanceAndFloating) {
    dummy->status = Creature::Status::Float;
    EXPECT_EQ(Strike(), 75);
    // A negative rate turns damage into healing: the full 100 comes back with a minus sign,
    // without the halving or the half extra for a floating target.
    knight->normalSkill->abilityRate = -1;
    EXPECT_EQ(Strike(), -100);
}

TEST_F(Fight, BuffsAddBeforeTheyMultiply) {
    Give(*knight, BuffType::Judgment, 20);
    Give(*knight, BuffType::HymnForHeroes, 40);
    Give(*knight, BuffType::Revenge, 2);
    knight->AddHp(-250);
    Give(*dummy, BuffType::Wound, 0.75);
    // The 20 and the hymn's 40 join the attack of 100 first, so the strike starts from 160 and the
    // active skill from 120. Both are then raised by the same 2.4: 80 × 2.4 = 192 and 180 × 2.4 =
    // 432.
    EXPECT_EQ(Strike(), 192);
    EXPECT_EQ(Hit(*knight, *knight->activeSkill), 432) << "the hymn helps normal attacks only";

    Give(*knight, BuffType::Concentration, 0.75);
    Hit(*knight, *knight->normalSkill, 0.5f);
    EXPECT_TRUE(isCritical);
}

TEST_F(Fight, APotionHelpsThePartyMostOnTheExpedition) {
    player().powerUpRate = 2;
    EXPECT_EQ(Strike(), 50);
    player().superPotionRemainTime = 1;
    // While potion time remains, the rate of 2 doubles damage on the expedition. Elsewhere the
    // gain is a fifth, and the right side gets nothing.
    EXPECT_EQ(Strike(), 100);
    battle.isExpedition = false;
    EXPECT_EQ(Strike(), 60);
    knight->SetSide(Creature::Side::Right);
    EXPECT_EQ(Strike(), 50);
}

TEST_F(Fight, HealthReportsOnlyWhatTookEffect) {
    EXPECT_EQ(knight->AddHp(-20), -20);
    EXPECT_EQ(knight->AddHp(50), 20);
    EXPECT_EQ(knight->AddHp(-1e30), -1000);
    EXPECT_EQ(knight->hp, 0);
}

TEST_F(Fight, CoolTimeRunsAtLeastAtNormalSpeed) {
    // The full wait is 20 and the knight's speed is 2, so 10 seconds really remain and half a
    // second takes off 1. A speed of 0.1 counts as 1. That leaves 18, filling 0.75 of 20 leaves 3,
    // and the last call can take off no more than that.
    EXPECT_EQ(knight->GetRealRemainCoolTime(), 10);
    EXPECT_EQ(knight->ReduceSkillCoolTime(0.5f, false), 1);
    knight->coolSpdRate = 0.1f;
    EXPECT_EQ(knight->ReduceSkillCoolTime(1, false), 1);
    knight->FillCoolTime(0.75f);
    EXPECT_EQ(knight->ReduceSkillCoolTime(5, true), 3);
    EXPECT_EQ(knight->remainCoolTime, 0);
}

TEST_F(Fight, ACopyLeavesItsFightingSourceAlone) {
    Give(*knight, BuffType::ShieldUp, 5);
    knight->AddHp(-1);
    const int64_t lastId = Unit::lastCreatedId;
    const auto copy = knight->SimpleCopy();
    copy->TestEquipChange(nullptr, EquipBase::Type::Wpn);

    EXPECT_TRUE(copy->Equals(*knight));
    EXPECT_EQ(Unit::lastCreatedId, lastId);
    EXPECT_EQ(copy->GetHpRate(), 1);
    EXPECT_FALSE(copy->FindBuff(BuffType::ShieldUp));
    EXPECT_TRUE(knight->FindBuff(BuffType::ShieldUp));
}

}  // namespace
