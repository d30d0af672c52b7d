/*
 * Checks what becomes of a hit between the attacker's blow and the victim's health: shields,
 * stored healing, criticals, mirrors and the end of a stage. A knight and a slime stand close
 * together, and Hit delivers single blows, optionally with a skill code and a multiplier. A plain
 * blow is worth 100, which the expected figures build on. Results are read as lost health, buff
 * values, aggro and the battle log.
 */
#include "player/stage/BattleLog.h"
#include "player/stage/Stage.h"
#include "support/battle/ArenaFixture.h"

namespace {

class Damage : public ArenaFixture {
protected:
    const Fighter knight = Place("Knight", Side::Left, 3);
    const Fighter slime = Place("M01", Side::Right, 3.6f);
};

TEST_F(Damage, AShieldTakesTheWholeOfTheHitThatBreaksIt) {
    // The first hit of 100 leaves 30 of the 130. The second breaks the shield, and its surplus of
    // 70 is swallowed instead of reaching the slime, which therefore shows no damage tint and
    // holds no aggro.
    slime->AddBuff(BuffType::ShieldUp, 130, 130, 10, false);
    Hit(knight, slime);
    EXPECT_NEAR(BuffValue(slime, BuffType::ShieldUp), 30, 0.01);
    Hit(knight, slime);
    EXPECT_FALSE(slime->creature->FindBuff(BuffType::ShieldUp));
    EXPECT_EQ(Lost(slime), 0);
    EXPECT_EQ(slime->GetBodyColor(), Color::White());
    EXPECT_EQ(slime->GetAggroPoint(*knight), 0);
}

TEST_F(Damage, AStabInTheBackAndClingingSkillsPassAShield) {
    slime->AddBuff(BuffType::ShieldUp, 5000, 5000, 10, false);
    for (const char* code : {"ShadowAttack", "PoisonCloud", "HellCircle"}) {
        // Losses add up over the loop, so each skill is measured against the loss before it.
        const double before = Lost(slime);
        Hit(knight, slime, code);
        EXPECT_GT(Lost(slime), before) << code;
    }
    EXPECT_EQ(BuffValue(slime, BuffType::ShieldUp), 5000);
}

TEST_F(Damage, HealingBeyondFullHealthSoaksUpLaterHitsAndDrains) {
    knight->creature->hp = kHealth - 200;
    // Healing skills have a negative abilityRate, hence the minus sign. The first 200 points fill
    // the missing health and the rest is stored in the HealAll buff.
    const double heal = -SkillOf(knight, "HealAll")->abilityRate * kAttack;
    Hit(knight, knight, "HealAll");
    EXPECT_EQ(Lost(knight), 0);
    EXPECT_NEAR(BuffValue(knight, BuffType::HealAll), heal - 200, 0.01);

    // Stored healing absorbs this hit, yet the body flashes as damaged, unlike behind a shield.
    Hit(slime, knight);
    EXPECT_EQ(Lost(knight), 0);
    EXPECT_EQ(knight->GetBodyColor(), CreatureSprite::damagedColor);
    // The two hits come to 100 + 1000. If 300 had been stored, the knight would lose 800.
    Hit(slime, knight, "Strike", 10);
    EXPECT_NEAR(Lost(knight), 1100 - (heal - 200), 0.01);
    EXPECT_FALSE(knight->creature->FindBuff(BuffType::HealAll));

    // However large the heal, the store is capped at full health. It then drains evenly: half is
    // left after 7.5 s and nothing after 15.1 s.
    Hit(knight, knight, "HealAll", 1000);
    EXPECT_EQ(BuffValue(knight, BuffType::HealAll), kHealth);
    RunSeconds(7.5);
    EXPECT_NEAR(BuffValue(knight, BuffType::HealAll), kHealth / 2, 50);
    RunSeconds(7.6);
    EXPECT_FALSE(knight->creature->FindBuff(BuffType::HealAll));
    EXPECT_EQ(knight->GetBodyColor(), Color::White());
}

TEST_F(Damage, ACriticalHitHealsAndUsesUpConcentration) {
    knight->creature->hp = 1000;
    knight->creature->calAbility.criRate = 0;
    knight->creature->calAbility.criHeal = 0.0499;
    // With criRate at 0 the critical can come from Concentration alone. The blow of 500 doubles to
    // 1000, and 0.0499 of that is 49.9, which is healed and logged as a whole 50.
    knight->AddBuff(BuffType::Concentration, 1, 1, 10, true);
    Hit(knight, slime, "Strike", 5);
    EXPECT_NEAR(Lost(slime), 1000, 0.01);
    EXPECT_EQ(knight->creature->hp, 1050);
    EXPECT_EQ(knight->battleLog->heal, 50);
    EXPECT_FALSE(knight->creature->FindBuff(BuffType::Concentration));
}

TEST_F(Damage, AMirrorThrowsBackAShareOfWhatWasReallyLost) {
    slime->AddBuff(BuffType::MirrorOfDeath, 0.5, 0, 10, false);
    // Both carry a mirror, so a reflection that was itself reflected would push the knight's loss
    // above 25. Half of 100 is 50, and at a hugeRate of 2 the knight loses 25 of it.
    knight->AddBuff(BuffType::MirrorOfDeath, 0.5, 0, 10, false);
    knight->creature->hugeRate = 2;
    Hit(knight, slime);
    EXPECT_NEAR(Lost(knight), 25, 0.01);

    knight->creature->hugeRate = 1;
    // With 80 health left, a blow of 100 takes just 80, so 40 comes back rather than 50.
    slime->creature->hp = 80;
    Hit(knight, slime);
    EXPECT_NEAR(Lost(knight), 25 + 40, 0.01);
    EXPECT_EQ(slime->creature->status, Status::Dead);
}

TEST_F(Damage, AnAttackerKilledByAMirrorGainsNothingFromItsHit) {
    slime->AddBuff(BuffType::MirrorOfDeath, 1, 0, 10, false);
    knight->creature->hp = 1;
    knight->creature->calAbility.criRate = 1;
    // The definition is cloned first, so that the raised criHeal stays out of the one it was taken
    // from.
    knight->creature->creatureBase = knight->creature->creatureBase->Clone<CreatureBase>();
    knight->creature->creatureBase->criHeal = 1;
    // The mirror returns the full blow to a knight with 1 health. His certain critical would heal
    // him, but he must stay dead at 0 and earn no aggro.
    Hit(knight, slime);
    EXPECT_EQ(knight->creature->status, Status::Dead);
    EXPECT_EQ(knight->creature->hp, 0);
    EXPECT_EQ(slime->GetAggroPoint(*knight), 0);
}

TEST_F(Damage, AfterTheEndOfAStageHitsAreCountedButDoNoHarm) {
    // Once the stage has ended, the blow still counts in the log although the slime loses nothing.
    field().stageInfo->isEndStage = true;
    Hit(knight, slime);
    EXPECT_EQ(Lost(slime), 0);
    EXPECT_NEAR(knight->battleLog->dmg, kAttack, 0.01);
}

}  // namespace
