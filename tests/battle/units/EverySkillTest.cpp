// Every skill of the tables, used through the clips of a creature that has it.
#include "support/battle/ArenaFixture.h"

namespace {

/// Far enough along the ground for every world boss to make its entrance.
constexpr float kEnemyX = 22;

class EverySkill : public ArenaFixture {
protected:
    struct Bout {
        Fighter user;
        Fighter ally;
        Fighter enemy;
    };

    /// Takes the fighters of the last case off the field.
    static void ClearUp() {
        const auto stage = field().stageInfo;
        field().StartStage(stage);
        Place("M01", Side::Left, -20);
        Place("M01", Side::Right, 36);
    }

    Bout SetUpFor(const std::string& userCode) {
        ClearUp();
        const Bout bout{Place(userCode, Side::Left, kEnemyX - 1.5f), Place("M02", Side::Left, kEnemyX - 2.5f),
                        Place("M01", Side::Right, kEnemyX)};
        bout.enemy->creature->calAbility.moveSpd = bout.ally->creature->calAbility.moveSpd = 0;
        EXPECT_TRUE(RunUntil([&] { return bout.user->creature->IsValid(); }));
        RunSeconds(1);
        bout.user->creature->FillCoolTime();
        return bout;
    }

    static Rows<CreatureBase> AllCreatures() {
        Rows<CreatureBase> all;
        for (const auto& type : Enumerators<CreatureClassType>()) {
            for (const auto& base : CreatureBase::GetCreatures(type.value)) {
                if (type.value != CreatureClassType::Common) all.push_back(base);
            }
        }
        return all;
    }

    /// Whether a buff of that type shows on the unit; not every type is stored.
    static bool Shows(const Fighter& unit, BuffType type) {
        if (type == BuffType::Float) return unit->creature->status == Status::Float;
        if (type == BuffType::Knockback) return unit->Position().x > kEnemyX + 0.4f;
        if (type == BuffType::GraceOfGod) return CountShown("CoolTimeBall") > 0;
        return type == BuffType::None || unit->creature->FindBuff(type);
    }

    void ExpectCastToWork(const Bout& bout) {
        const auto& [user, ally, enemy] = bout;
        const std::shared_ptr<const SkillBase> skill = user->creature->activeSkill;
        SCOPED_TRACE(user->creature->creatureCode + " casts " + skill->code);
        const bool helps = skill->abilityRate <= 0;
        if (skill->code == "Revive") ally->Die();
        user->creature->RemoveCoolTime();
        user->Cast(helps ? user : enemy);
        // Its normal attacks would hide a skill that does nothing.
        user->creature->normalSkill = std::make_shared<SkillBase>();
        const auto hasWorked = [&] {
            if (skill->code == "Twin") return bout.user->servants.size() == 1;
            if (skill->code == "Revive") return bout.ally->IsLive();
            if (helps) return Shows(bout.ally, skill->buffType);
            return Lost(bout.enemy) > 0 && Shows(bout.enemy, skill->buffType);
        };
        EXPECT_TRUE(RunUntil(hasWorked, 2));
        EXPECT_TRUE(RunUntil([&] { return CountShown(skill->rsCode) == 0; }, 9)) << "its delivery is never released";
        EXPECT_EQ(field().objectSpeed, 1);
    }
};

TEST_F(EverySkill, EveryCreatureLandsItsNormalAttack) {
    for (const auto& base : AllCreatures()) {
        const Bout bout = SetUpFor(base->code);
        bout.user->StartAI(0);
        EXPECT_TRUE(RunUntil([&] { return Lost(bout.enemy) > 0; }, 3)) << base->code;
    }
}

TEST_F(EverySkill, EveryActiveSkillTakesEffect) {
    for (const auto& base : AllCreatures()) {
        if (!base->activeSkillCode.empty()) ExpectCastToWork(SetUpFor(base->code));
    }
    // Any monster may lead a stage, with one of these.
    int monster = 0;
    for (const char* code : {"Quake", "Rockfall", "PoisonCloud", "Lightning", "Bewitch"}) {
        const Bout bout = SetUpFor("M0" + std::to_string(++monster));
        bout.user->creature->activeSkill = SkillOf(bout.user, code);
        ExpectCastToWork(bout);
    }
}

TEST_F(EverySkill, EveryHerosBuffSkillTakesEffectInAFight) {
    for (const auto& base : CreatureBase::GetCreatures(CreatureClassType::Hero)) {
        const Bout bout = SetUpFor(base->code);
        const auto skill = bout.user->creature->buffSkill = SkillOf(bout.user, base->buffSkillCode);
        bout.user->creature->hp = kHealth / 2;
        bout.enemy->creature->hp = bout.enemy->creature->calAbility.hpMax = 1e9;
        bout.user->StartAI(0);
        const bool isForFriends = skill->buffCycle == SkillBase::BuffCycle::ActiveAttack;
        const Fighter holder = skill->buffSelf ? bout.user : isForFriends ? bout.ally : bout.enemy;
        if (skill->buffCycle == SkillBase::BuffCycle::Damaged) Hit(bout.enemy, bout.user);
        if (isForFriends) {
            bout.user->creature->RemoveCoolTime();
            bout.user->Cast(bout.user);
        }
        EXPECT_TRUE(RunUntil([&] { return Shows(holder, skill->buffType); }, 120)) << base->buffSkillCode;
    }
}

}  // namespace
