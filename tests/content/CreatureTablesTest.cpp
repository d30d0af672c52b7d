#include "content/ShippedTables.h"

namespace {

using CreatureTables = ShippedTables;
using AttackType = SkillBase::AttackType;

constexpr int kLastStage = 5000;

template <class Enum>
void ExpectEveryKindIsUsed(const Rows<SkillBase>& skills, Enum SkillBase::*member) {
    for (const auto& kind : Enumerators<Enum>()) {
        const auto isOfKind = [&](const auto& skill) { return (*skill).*member == kind.value; };
        EXPECT_TRUE(std::ranges::any_of(skills, isOfKind)) << kind.name;
    }
}

/// The sounds that the battle asks for when a creature uses the skill with a weapon of that group, if any.
std::vector<std::string> SoundsOf(const SkillBase& skill, const std::string& weaponGroup) {
    std::vector<std::string> sounds;
    const bool isActive = skill.type == SkillBase::Type::Active;
    if (isActive || skill.attackType == AttackType::Magic) sounds.push_back(skill.rsCode);
    // A skill without a target is never delivered, so it never lands.
    if (skill.targetType == SkillBase::TargetType::None) return sounds;
    if (skill.attackType == AttackType::Magic) {
        sounds.push_back(skill.rsCode + "Hit");
    } else if (!weaponGroup.empty()) {
        sounds.push_back(weaponGroup + EnumName(skill.attackType));
        if (skill.attackType == AttackType::Range) sounds.push_back(weaponGroup + "RangeHit");
    }
    return sounds;
}

TEST_F(CreatureTables, HoldEveryCodeThatTheGameAsksFor) {
    for (const auto& hero : Enumerators<Creature::HeroCode>()) {
        const auto base = CreatureBase::GetBase(EnumName(hero.value));
        ASSERT_TRUE(base);
        EXPECT_FALSE(base->activeSkillCode.empty() || base->buffSkillCode.empty()) << base->code;
    }
    for (const char* code : {"DpsTarget", "HellGateKeeper", "HellGoldDragon", "HellGolem"}) {
        EXPECT_TRUE(CreatureBase::GetBase(code)) << code;
    }
    for (const char* code :
         {"Strike",       "HealAll",      "ShieldUp",     "HymnForHeroes",   "HellCircle",  "Revive",
          "ShadowAttack", "HpMax",        "PhyicsRes",    "CoolSpd",         "BossAttack",  "BossAttackSpd",
          "BossMoveSpd",  "BossHpMax",    "BossCoolSpd",  "BossSkillAttack", "BossCriRate", "BossCriHeal",
          "BossCriDmg",   "BossMagicRes", "BossPhyicsRes"}) {
        EXPECT_TRUE(SkillBase::GetBase(code)) << code;
    }
    EXPECT_TRUE(SkillBase::GetRandomMonsterActiveSkillBase());
}

TEST_F(CreatureTables, EachSkillSlotNamesASkillOfItsType) {
    for (const auto& creature : creatures) {
        SCOPED_TRACE(creature->code);
        EXPECT_FALSE(creature->normalSkillCode.empty());
        for (const auto& [code, type] : {std::pair{creature->normalSkillCode, SkillBase::Type::Normal},
                                         {creature->activeSkillCode, SkillBase::Type::Active},
                                         {creature->buffSkillCode, SkillBase::Type::Buff}}) {
            if (code.empty()) continue;
            const auto skill = SkillBase::GetBase(code);
            EXPECT_TRUE(skill && skill->type == type) << code;
        }
    }
}

TEST_F(CreatureTables, SkillsCanBeUsedAndCoverEveryKind) {
    constexpr float kRangeThatWakesNoWorldBoss = 3.5f;
    for (const auto& skill : skills) {
        SCOPED_TRACE(skill->code);
        switch (skill->type) {
            case SkillBase::Type::Normal:
                EXPECT_LT(skill->range, kRangeThatWakesNoWorldBoss);
                EXPECT_GT(skill->effectCount, 0);
                break;
            case SkillBase::Type::Active:
                EXPECT_GT(skill->coolTime, 0);
                EXPECT_GT(skill->effectCount, 0);
                break;
            case SkillBase::Type::Passive:
                EXPECT_THAT(Ability::GetKeys(), testing::Contains(skill->abilityName));
                EXPECT_GT(skill->abilityRate, 1);
                break;
            case SkillBase::Type::Buff: EXPECT_NE(skill->buffCycle, SkillBase::BuffCycle::None); break;
        }
    }
    ExpectEveryKindIsUsed(skills, &SkillBase::attackType);
    ExpectEveryKindIsUsed(skills, &SkillBase::targetType);
    ExpectEveryKindIsUsed(skills, &SkillBase::buffType);
    ExpectEveryKindIsUsed(skills, &SkillBase::buffCycle);
    ExpectEveryKindIsUsed(skills, &SkillBase::effectType);
}

TEST_F(CreatureTables, EveryStageHasWhatItsDungeonsNeed) {
    constexpr int kFirstDungeon = 48, kPoolSize = 10;
    constexpr int kFirstPetDungeon = 500, kLastPetDungeon = 3600, kPetStages = 1000;
    EXPECT_EQ(DefinitionTables::monsterBases.at(0)->appear, 1);
    for (int stage = kFirstDungeon; stage <= kLastStage; ++stage) {
        std::set<AttackType> attackTypes;
        for (const auto& monster : CreatureBase::FindMonsterBases(stage, kPoolSize)) {
            attackTypes.insert(SkillBase::GetBase(monster->normalSkillCode)->attackType);
        }
        ASSERT_THAT(attackTypes, testing::SizeIs(3)) << stage;
    }
    for (int stage = kFirstPetDungeon; stage <= kLastPetDungeon; ++stage) {
        ASSERT_FALSE(CreatureBase::GetPets(stage, kPetStages).empty()) << stage;
    }
    for (const auto& pet : CreatureBase::GetCreatures(CreatureClassType::Pet)) {
        EXPECT_TRUE(EquipBase::GetPetBase(pet->code)) << pet->code;
    }
}

TEST_F(CreatureTables, EverySkillAndWeaponHasItsSounds) {
    std::vector<std::string> sounds = {"BlowHit", "MonsterEffect", "CoolTimeBall"};
    const auto add = [&](const std::vector<std::string>& more) {
        sounds.insert(sounds.end(), more.begin(), more.end());
    };
    for (const auto& skill : skills) add(SoundsOf(*skill, ""));
    for (const auto& hero : CreatureBase::GetCreatures(CreatureClassType::Hero)) {
        for (const auto& weapon : EquipBase::Find(EquipBase::Type::Wpn, hero->code, EquipBase::MinGrade)) {
            add(SoundsOf(*SkillBase::GetBase(hero->normalSkillCode), EnumName(weapon->group)));
        }
    }
    for (const auto& sound : sounds) {
        EXPECT_TRUE(exists(ProjectFolder() / "resources/Sounds/Battle" / (sound + ".ogg"))) << sound;
    }
}

}  // namespace
