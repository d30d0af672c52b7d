// Every skill of the tables, used through the clips of a creature that has it, or for a passive, seen in a bout
// fought once with and once without it.
#include "engine/base/Random.h"
#include "model/DefinitionTables.h"
#include "support/battle/ArenaFixture.h"

namespace {

/// Far enough along the ground for every world boss to make its entrance.
constexpr float kEnemyX = 22;

class EverySkill : public ArenaFixture {
protected:
    /// What a fight shows of one stat: the stat as `Prepare` sets it in the unit's definition, and a figure that
    /// `Measure` takes from a bout between the unit and a plain enemy.
    struct PassiveCase {
        std::string ability;
        std::function<void(CreatureBase&)> Prepare;
        std::function<double(const Fighter& user, const Fighter& enemy)> Measure;
        bool grows;
    };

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

    /// A case for every ability that a passive skill of the tables raises.
    std::vector<PassiveCase> PassiveCases() {
        const auto dealt = [](const std::string& code) {
            return [code](const Fighter& user, const Fighter& enemy) {
                Hit(user, enemy, code);
                return Lost(enemy);
            };
        };
        const auto taken = [](const std::string& code) {
            return [code](const Fighter& user, const Fighter& enemy) {
                Hit(enemy, user, code);
                return user->creature->calAbility.hpMax - user->creature->hp;
            };
        };
        const auto find = [](const char* ability, Ability::Stat stat,
                             double (BattleField::*rate)(const BattleField::Heroes*) const) {
            return PassiveCase{ability, [stat](CreatureBase& base) { base.*stat = 1; },
                               [rate](const Fighter& user, const Fighter&) {
                                   const BattleField::Heroes party{user->creature};
                                   return (field().*rate)(&party);
                               },
                               true};
        };
        const auto nothing = [](CreatureBase&) {};
        // Below half a chance a hit of the fixture is never critical, above it always.
        return {
            find("goldFind", &Ability::goldFind, &BattleField::GetBattleGoldFind),
            find("equipFind", &Ability::equipFind, &BattleField::GetBattleEquipFind),
            find("materialFind", &Ability::materialFind, &BattleField::GetBattleMaterialFind),
            {"attack", nothing, dealt("Strike"), true},
            {"skillAttack", nothing, dealt("Meteor"), true},
            {"hpMax", nothing,
             [](const Fighter& user, const Fighter& enemy) {
                 Hit(enemy, user);
                 const Ability& stats = user->creature->calAbility;
                 return stats.hpMax / (stats.hpMax - user->creature->hp);
             },
             true},
            {"criDmg", [](CreatureBase& base) { base.criRate = 1; }, dealt("Strike"), true},
            {"criRate", [](CreatureBase& base) { base.criRate = 0.45; }, dealt("Strike"), true},
            {"criHeal",
             [](CreatureBase& base) {
                 base.criRate = 1;
                 base.criHeal = 0;
             },
             [](const Fighter& user, const Fighter& enemy) {
                 const double before = user->creature->hp /= 2;
                 Hit(user, enemy);
                 return user->creature->hp - before;
             },
             true},
            {"phyicsRes", [](CreatureBase& base) { base.phyicsRes = 300; }, taken("Strike"), false},
            {"magicRes", [](CreatureBase& base) { base.magicRes = 300; }, taken("FireBolt"), false},
            {"criDodge", [](CreatureBase& base) { base.criDodge = 10; },
             [taken](const Fighter& user, const Fighter& enemy) {
                 enemy->creature->calAbility.criRate = 0.52;
                 return taken("Strike")(user, enemy);
             },
             false},
            {"coolSpd", [](CreatureBase& base) { base.coolSpd = 1; },
             [this](const Fighter& user, const Fighter&) {
                 user->creature->FillCoolTime();
                 const float full = user->creature->remainCoolTime;
                 RunSeconds(2);
                 return full - user->creature->remainCoolTime;
             },
             true},
            // Long enough that the spread of the blows and the moment of the first hardly count.
            {"attackSpd", [](CreatureBase& base) { base.criRate = -1; },
             [this](const Fighter& user, const Fighter& enemy) {
                 user->StartAI(0);
                 RunSeconds(20);
                 return Lost(enemy);
             },
             true},
            {"moveSpd", nothing,
             [this](const Fighter& user, const Fighter& enemy) {
                 enemy->node().SetPosition({kEnemyX + 6, 0});
                 const float start = user->Position().x;
                 user->StartAI(0);
                 RunSeconds(1);
                 return user->Position().x - start;
             },
             true},
        };
    }

    /// The figure of a bout between a fresh knight prepared for the case and a plain enemy, with the passive skill
    /// `code` learnt or not.
    double PassiveBout(const PassiveCase& each, const std::string& code, bool learnt) {
        ClearUp();
        const Fighter user = Place("Knight", Side::Left, kEnemyX - 1.5f);
        const Fighter enemy = Place("M01", Side::Right, kEnemyX);
        enemy->creature->calAbility.moveSpd = 0;
        Creature& creature = *user->creature;
        const auto base = std::make_shared<CreatureBase>(*creature.creatureBase);
        each.Prepare(*base);
        creature.creatureBase = base;
        if (learnt) creature.AddPassiveSkills({code});
        creature.CalculateAbility();
        creature.hp = creature.calAbility.hpMax;
        creature.buffSkill = std::make_shared<SkillBase>();
        EXPECT_TRUE(RunUntil([&] { return creature.IsValid(); }));
        Random::Seed(1);
        return each.Measure(user, enemy);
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

TEST_F(EverySkill, EveryPassiveSkillChangesTheFight) {
    // Two long bouts differ by about half a per cent even without the skill, as they start at other moments of the
    // engine's steps, so a passive must move its figure by ten times that.
    constexpr double kNoise = 0.05;
    const std::vector<PassiveCase> cases = PassiveCases();
    int passives = 0;
    for (const auto& [code, skill] : DefinitionTables::skillBases) {
        if (skill->type != SkillBase::Type::Passive) continue;
        ++passives;
        SCOPED_TRACE(code);
        const auto each = std::ranges::find(cases, skill->abilityName, &PassiveCase::ability);
        ASSERT_NE(each, cases.end()) << "no case for " << skill->abilityName;
        const double without = PassiveBout(*each, code, false);
        const double with = PassiveBout(*each, code, true);
        if (each->grows) {
            EXPECT_GT(with, without * (1 + kNoise));
        } else {
            EXPECT_LT(with, without * (1 - kNoise));
        }
    }
    EXPECT_GT(passives, 0);
}

}  // namespace
