#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Ability.h"
#include "model/EquipBase.h"
#include "model/SkillBase.h"

inline namespace Datas {

class Equip;

/// The definition of a hero class, monster, pet or special creature: base stats, skills and what it may wear.
class CreatureBase : public Ability {
public:
    enum class HandType { None, Right, Left, Both };
    BOOST_DESCRIBE_NESTED_ENUM(HandType, None, Right, Left, Both)
    enum class Gender { M, F };
    BOOST_DESCRIBE_NESTED_ENUM(Gender, M, F)
    using ClassType = CreatureClassType;

    HandType handType = HandType::None;
    /// Names of `EquipBase::Group` values with commas between them.
    std::string equipGroups;
    /// Built by `InitBase`, and not saved.
    std::vector<EquipBase::Group> equipGroupList;
    Gender gender = Gender::M;
    ClassType classType = ClassType::Hero;
    std::string id;
    std::string code;
    std::string name;
    /// The first stage on which it can be met.
    int appear = 0;
    std::string activeSkillCode;
    std::string normalSkillCode;
    std::string buffSkillCode;
    float scale = 0;

    static void SetBases(const Rows<CreatureBase>& bases);
    static std::shared_ptr<CreatureBase> GetBase(const std::string& code);
    void InitBase();
    bool CanEquip(const Equip& equip) const;
    bool CanEquip(EquipBase::Group group) const;

    static Rows<CreatureBase> GetCreatures(ClassType classType);
    static Rows<CreatureBase> GetCreatures(ClassType classType, SkillBase::AttackType normalAttackType);
    static std::shared_ptr<CreatureBase> GetRandomCreature(ClassType classType, SkillBase::AttackType normalAttackType);
    /// The pets that appear in the last `limitLevel` stages up to `stageLevel`.
    static Rows<CreatureBase> GetPets(int stageLevel, int limitLevel);
    /// The last `limitCount` monsters to have appeared by a stage; all of them when none has.
    static Rows<CreatureBase> FindMonsterBases(int appearLvMax, int limitCount);
    /// Distinct monsters drawn from those; all of them, undrawn, when none has the attack type.
    static Rows<CreatureBase> FindRandomMonsters(SkillBase::AttackType normalAttackType, int appearLvMax,
                                                 int limitCount, int resultCount);

    /// The first run of digits, or 0.
    static int IntCodeFromCode(std::string_view code);
    /// 1, 2 or 3.
    static int GetMonsterGradeFromCode(std::string_view code);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    bool HasNormalAttack(SkillBase::AttackType attackType) const;
};

}  // namespace Datas
