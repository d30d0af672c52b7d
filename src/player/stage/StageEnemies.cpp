/*
 * Makes the creatures that a stage describes with codes, grades and levels. CreateServant draws
 * one servant at each call, while CreateBosses goes through the boss codes and picks a builder by
 * the class of the creature, not by the type of the stage. Level, skills and gear are put on first
 * and CalculateAbility comes last, so that the abilities are worked out with all of them. The
 * stage is only read, so it can be asked for more enemies at any time.
 */
#include <array>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"

namespace {

using PassiveType = Stage::PassiveType;
using StageType = Stage::StageType;

constexpr float kBossSize = 1.8f;
constexpr float kWorldBossSize = 1.1f;
constexpr float kLegendWorldBossSize = 1.3f;
constexpr float kSkyHeroSize = 1.5f;
/// On the expedition's scale.
constexpr int kWorldBossLevelsPerGrade = 30;
constexpr int kLevelsPerBossBuffLevel = 500;
constexpr int kLevelsPerHeroBuffLevel = 300;

// The order counts, because a creature with few boosts gets the first of the list. `None` gives an
// empty list.
std::vector<std::string> BoostCycle(PassiveType type, const CreatureBase& base) {
    // The higher of the two resistances is the one boosted; when they are equal it is the physical
    // one.
    const char* resistance = base.magicRes > base.phyicsRes ? "BossMagicRes" : "BossPhyicsRes";
    switch (type) {
        case PassiveType::Speed: return {"BossAttack", "BossAttackSpd", "BossMoveSpd", "BossHpMax", resistance};
        case PassiveType::Skill: return {"BossCoolSpd", "BossSkillAttack", "BossAttack", "BossHpMax", resistance};
        case PassiveType::Critical: return {"BossCriRate", "BossCriHeal", "BossCriDmg", "BossHpMax", resistance};
        case PassiveType::Offence:
            return {"BossCoolSpd", "BossAttackSpd", "BossSkillAttack", "BossCriRate", "BossCriDmg"};
        case PassiveType::Defence: return {"BossHpMax", "BossCriHeal", "BossMagicRes", "BossPhyicsRes", "BossCriRate"};
        default: return {};
    }
}

std::shared_ptr<Creature> MakeEnemy(const std::string& code, int level, int grade) {
    return std::make_shared<Creature>(code, Creature::Side::Right, Creature::Type::Enemy, level, grade);
}

void SetBuffLevel(Creature& creature, int level) {
    if (!creature.buffSkill->code.empty()) creature.skillLevels[creature.buffSkill->code] = level;
}

std::shared_ptr<Creature> MakeWorldBoss(const Stage& stage, const std::string& code) {
    // A world boss spends its grade on levels and is itself made at grade 1. Boss grade 3 gives 3
    // * 30 / 4 = 22 extra levels; multiplying first keeps the loss to the last division.
    const int bonusLevels = stage.bossGrade * kWorldBossLevelsPerGrade / Stage::DisplayLvMultiple;
    auto boss = MakeEnemy(code, stage.level + bonusLevels, 1);
    SetBuffLevel(*boss, stage.GetDisplayLevel() / kLevelsPerBossBuffLevel);
    boss->hugeRate = stage.grade == EquipBase::kLegendGrade ? kLegendWorldBossSize : kWorldBossSize;
    return boss;
}

std::shared_ptr<Creature> MakeBeastBoss(const Stage& stage, const std::string& code) {
    auto boss = MakeEnemy(code, stage.level, stage.bossGrade);
    boss->hugeRate = kBossSize;
    if (boss->creatureBase->classType == CreatureClassType::Pet) {
        SetBuffLevel(*boss, stage.GetDisplayLevel() / kLevelsPerBossBuffLevel);
    } else if (stage.stageType >= StageType::StageBoss) {
        if (const auto skill = SkillBase::GetRandomMonsterActiveSkillBase()) boss->activeSkill = skill;
    }
    // One boost for each grade above the first, so grade 3 gets two.
    Stage::SetPassiveSKills(*boss, stage.bossPassiveType, stage.bossGrade - 1);
    return boss;
}

/// Without a level the item is at its highest.
void Wear(Creature& hero, EquipBase::Type slot, int grade, std::optional<int> level, std::string_view line = {}) {
    const auto pointType = slot == EquipBase::Type::Wpn ? Ability::PointType::Attack : Ability::PointType::Defence;
    const auto base = EquipBase::GetRandomEquipBase(grade, slot, hero.creatureCode, pointType, line);
    // Without a fitting item the slot is left as it was.
    if (!base) return;
    // The test is whether a level was given, not whether it is above zero: the tower's skins are
    // worn at level 0.
    const int itemLevel = level ? *level : ToInt(base->levelUpUpgradeBase()->maxLevel);
    hero.EquipChange(std::make_shared<Equip>(*base, itemLevel, hero.level, Equip::kRoll, "", true, pointType), slot);
}

std::shared_ptr<Creature> MakeHeroBoss(const Stage& stage, const std::string& code) {
    // Heroes are made at the shown level, unlike the other bosses. A stage level of 75 gives a
    // hero of level 300, whose buff skill is then at level 1.
    auto boss = MakeEnemy(code, stage.GetDisplayLevel(), stage.bossGrade);
    SetBuffLevel(*boss, boss->level / kLevelsPerHeroBuffLevel);
    std::optional<int> gearLevel;
    if (stage.stageType == StageType::Sky) {
        boss->hugeRate = kSkyHeroSize;
        gearLevel = stage.bossEquipLevel;
        Wear(*boss, EquipBase::Type::Skin, EquipBase::kLegendGrade, 0,
             stage.playerRank->floor % 2 != 0 ? "Devil" : "Engel");
    }
    for (const auto slot : {EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc}) {
        // Outside the tower `gearLevel` is still empty here, so the gear is at its highest level.
        Wear(*boss, slot, boss->grade, gearLevel);
    }
    return boss;
}

std::shared_ptr<Creature> MakeBoss(const Stage& stage, const CreatureBase& base) {
    switch (base.classType) {
        case CreatureClassType::Custom: return MakeWorldBoss(stage, base.code);
        case CreatureClassType::Pet:
        case CreatureClassType::Monster: return MakeBeastBoss(stage, base.code);
        default: return MakeHeroBoss(stage, base.code);
    }
}

}  // namespace

PassiveType Stage::GetRandomPassiveType() {
    constexpr std::array kTypes{PassiveType::Speed, PassiveType::Critical, PassiveType::Skill};
    return kTypes[Random::Index(kTypes.size())];
}

void Stage::SetPassiveSKills(Creature& creature, PassiveType monsterType, int count) {
    // Clearing comes before the check for an empty set, so `None` still strips the creature of its
    // passive skills.
    creature.ClearPassiveSkills();
    const std::vector<std::string> cycle = BoostCycle(monsterType, *creature.creatureBase);
    if (cycle.empty()) return;
    std::vector<std::string> codes;
    // A count beyond the five entries starts over: seven boosts are the whole set and its first
    // two again. A count of zero or less adds none.
    for (int index = 0; index < count; ++index) codes.push_back(cycle[index % cycle.size()]);
    creature.AddPassiveSkills(codes);
}

std::shared_ptr<Creature> Stage::CreateServant() const {
    auto servant = MakeEnemy(servantCodes.at(Random::Index(servantCodes.size())), level, servantGrade);
    SetPassiveSKills(*servant, servantPassiveType, servantGrade - 1);
    servant->CalculateAbility();
    return servant;
}

std::vector<std::shared_ptr<Creature>> Stage::CreateBosses() const {
    std::vector<std::shared_ptr<Creature>> bosses;
    for (const std::string& code : bossCodes) {
        // A code that the tables do not know is passed over, so the result can be shorter than
        // `bossCodes` and its positions need not match.
        if (const auto base = CreatureBase::GetBase(code))
            bosses.emplace_back(MakeBoss(*this, *base))->CalculateAbility();
    }
    return bosses;
}
