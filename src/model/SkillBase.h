#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "model/CreatureClassType.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

class Creature;

/// A skill: either the installed row, or one creature's copy of it with that creature's level and reach.
class SkillBase : public QZData {
public:
    enum class Type { Normal, Active, Passive, Buff };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Normal, Active, Passive, Buff)
    enum class AttackType { None, Melee, Range, Magic };
    BOOST_DESCRIBE_NESTED_ENUM(AttackType, None, Melee, Range, Magic)
    enum class TargetType { None, Specify, SpecifyRand, AreaAll, AreaDist, AreaRand };
    BOOST_DESCRIBE_NESTED_ENUM(TargetType, None, Specify, SpecifyRand, AreaAll, AreaDist, AreaRand)
    enum class BuffType {
        None,
        Stun,
        Knockback,
        ShieldUp,
        HealAll,
        Float,
        Judgment,
        Confuse,
        Revenge,
        Wound,
        Concentration,
        GraceOfGod,
        ElectricShock,
        MirrorOfDeath,
        DaggerOfCronos,
        HymnForHeroes,
        Endurance
    };
    BOOST_DESCRIBE_NESTED_ENUM(BuffType, None, Stun, Knockback, ShieldUp, HealAll, Float, Judgment, Confuse, Revenge,
                               Wound, Concentration, GraceOfGod, ElectricShock, MirrorOfDeath, DaggerOfCronos,
                               HymnForHeroes, Endurance)
    enum class BuffCycle { None, Attack, NormalAttack, ActiveAttack, Damaged };
    BOOST_DESCRIBE_NESTED_ENUM(BuffCycle, None, Attack, NormalAttack, ActiveAttack, Damaged)
    enum class EffectType { None, Throw, Floor, Mid, DropFloor, DropMid, Attach, AttachFloor, RandFloor };
    BOOST_DESCRIBE_NESTED_ENUM(EffectType, None, Throw, Floor, Mid, DropFloor, DropMid, Attach, AttachFloor, RandFloor)

    std::string code;
    /// Names the skill's art and effects.
    std::string rsCode;
    std::string name;
    std::string description;
    float coolTime = 0;
    Type type = Type::Normal;
    CreatureClassType owner = CreatureClassType::Hero;
    float range = 0;
    AttackType attackType = AttackType::None;
    TargetType targetType = TargetType::None;
    BuffType buffType = BuffType::None;
    BuffCycle buffCycle = BuffCycle::None;
    bool buffSelf = false;
    float buffValue = 0;
    float buffTime = 0;
    EffectType effectType = EffectType::None;
    float effectTime = 0;
    int effectCount = 0;
    float effectRange = 0;
    std::string abilityName;
    /// For an attack the share of attack power, negative to heal; for a passive 1 + the bonus; for a buff the gain
    /// per level.
    float abilityRate = 0;

    /// Set only in a creature's copy, and not saved.
    int level = 1;
    float rangeCalcurated = 0;
    float effectRangeCalcurated = 0;

    static void SetBases(const Rows<SkillBase>& bases);
    static std::shared_ptr<SkillBase> GetBase(const std::string& code);
    /// The skill as `target` uses it. Never null: an empty or unknown code gives a blank skill.
    static std::shared_ptr<SkillBase> CloneBaseByCreature(const std::string& code, const Creature& target,
                                                          int plusBuffLevel = 0);
    static std::shared_ptr<SkillBase> GetRandomPassiveSkillBase(const std::vector<std::string>& withoutSkillCodes,
                                                                CreatureClassType owner);
    static std::shared_ptr<SkillBase> GetRandomMonsterActiveSkillBase();

    /// The row that prices and caps this skill's next level.
    std::shared_ptr<UpgradeBase> CloneUpgradeBase() const;

    std::string GetName() const;
    std::string GetDescription() const { return ConvertString(description); }
    std::string GetTypeString() const;
    /// Fills the markers "[c]", "[SR]", "[R]", "[r]" and "[n]".
    std::string ConvertString(std::string text) const;

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    void TakeBuffLevel(const Creature& target, int plusBuffLevel);
    void TakeReach(const Creature& target);
};

}  // namespace Datas
