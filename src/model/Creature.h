#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/TextMap.h"
#include "model/Buff.h"
#include "model/CreatureBase.h"
#include "model/EnumArray.h"
#include "model/Unit.h"

inline namespace Datas {

/// A hero, monster, pet or boss: its saved progress, the stats that follow from it, and its state in a fight.
/// Always held by a shared pointer. The operations that raise its progress take no payment.
class Creature : public Unit, public std::enable_shared_from_this<Creature> {
public:
    enum class Status { None, Idle, Walk, Attack, Cast, Stun, Float, Dead, Remove };
    BOOST_DESCRIBE_NESTED_ENUM(Status, None, Idle, Walk, Attack, Cast, Stun, Float, Dead, Remove)
    /// The player's party stands on the left.
    enum class Side { Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(Side, Left, Right)
    enum class Type { Battle, Rest, Kingdom, Enemy };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Battle, Rest, Kingdom, Enemy)
    /// The codes of the hero definitions.
    enum class HeroCode { Berserker, Knight, Crusader, Hunter, Thief, Healer, Wizard, Shaman, Seeker, Bard };
    BOOST_DESCRIBE_NESTED_ENUM(HeroCode, Berserker, Knight, Crusader, Hunter, Thief, Healer, Wizard, Shaman, Seeker,
                               Bard)

    static constexpr int kMaxGrade = 6;

    // Saved.
    CompactMap<std::string, int> skillLevels;
    Type type = Type::Battle;
    int userNameCode = 0;
    std::string userName;
    std::string creatureCode;
    /// Change it with `SetSide`.
    Side side = Side::Left;
    int level = 0;
    int grade = 0;
    int overLevel = 0;
    int atkStat = 0;
    int vitStat = 0;
    double stackedHeroScroll = 0;
    std::vector<std::string> passiveSkillCodes;

    // Rebuilt at run time. After `Init` the definition and the three skills are never null.
    std::shared_ptr<CreatureBase> creatureBase;
    std::shared_ptr<SkillBase> activeSkill;
    std::shared_ptr<SkillBase> normalSkill;
    std::shared_ptr<SkillBase> buffSkill;
    /// The item in each slot, or null.
    EnumArray<EquipBase::Type, std::shared_ptr<Equip>> equipDictionarys;
    /// The weapon worn, else the class's default one; null when it has none.
    std::shared_ptr<EquipBase> currentWpnEquipBase;
    Ability calAbility;
    /// Stat points count only in this mode, which is the expedition's.
    bool isFellowshipMode = true;
    float hugeRate = 1;
    float battleBonus = 0;
    double offensivePoint = 0;
    double defencePoint = 0;
    double explorePoint = 0;

    // The state of a fight.
    Status status = Status::None;
    /// Its own side while it is confused.
    Side enemySide = Side::Right;
    double hp = 0;
    CompactMap<SkillBase::BuffType, std::shared_ptr<Buff>> buffs;
    double specialResRate = 1;
    float remainCoolTime = 0;
    float coolSpdRate = 1;

    /// For the reader; the owner then calls `Init` and `ResetEquipsFromBag`.
    Creature() = default;
    Creature(std::string code, Side side, Type type, int level, int grade, Status status = Status::Idle);

    /// The dummy that heroes are rated against.
    static const Creature& DpsTarget();

    /// Links the definition and skills, and empties the slots. An unknown code gets a definition with no stats, so
    /// that the creature can still be listed and saved.
    void Init();
    bool HasDefinition() const { return hasDefinition; }
    void ReloadSkills();
    void CalculateAbility();
    void SetFellowshipMode(bool mode);

    void LevelUp(double heroScroll);
    /// These two return the attack, or the maximum health, gained.
    double UpStatAtk(int count);
    double UpStatVit(int count);
    void UpGrade();
    void LevelUpSkill(const std::string& code);
    void ChangePassiveSkill(int index, const std::string& code);
    int GetSellHeroBookCount() const;
    // These leave the recalculation to the caller.
    void ResetStat();
    void OverLevelUp();
    void ChangeName(int code, const std::string& name);
    void ClearPassiveSkills();
    void AddPassiveSkills(const std::vector<std::string>& codes);
    void AddRandomPassiveSkill(int count);

    /// Null empties the slot. It does not take the item out of another creature's slot.
    void EquipChange(std::shared_ptr<Equip> targetEquip, EquipBase::Type slot);
    /// For previews: no change of owner, and no events.
    void TestEquipChange(std::shared_ptr<Equip> targetEquip, EquipBase::Type slot);
    void TestRemoveAllEquip();
    void ResetEquipsFromBag(const std::vector<std::shared_ptr<Equip>>& equipsInBag);

    std::string GetSpriteCode() const;
    bool IsTwinWpnHero() const { return creatureBase->handType == CreatureBase::HandType::Both; }
    std::string GetFullName() const;

    /// Damage per second against a target; `criDps` is the share of it that critical hits deal.
    void CalDps(const Creature& targetCreature, bool averageRes, double& dps, double& criDps) const;
    void CalPoints(const Creature* targetCreature = nullptr);

    void SetSide(Side value);
    void ResetEnemySide() { enemySide = side == Side::Left ? Side::Right : Side::Left; }
    /// Idle, at full health and without buffs.
    void RefreshState();
    /// A fresh fighter with the same id and items.
    std::shared_ptr<Creature> SimpleCopy() const;
    bool IsLive() const { return status != Status::Dead && status != Status::Remove; }
    bool IsValid() const { return IsLive() && status != Status::None; }
    /// Null when it has no such buff.
    Buff* FindBuff(SkillBase::BuffType buffType) const;
    double GetHpRate() const;
    /// Returns the change that took effect.
    double AddHp(double value);
    /// Starts the active skill's whole cool time.
    void FillCoolTime();
    /// Takes a share of the whole cool time off what remains.
    void FillCoolTime(float rate);
    /// Returns the seconds taken off.
    float ReduceSkillCoolTime(float time, bool ignoreCoolSpd);
    float GetRealRemainCoolTime() const;
    void RemoveCoolTime() { remainCoolTime = 0; }
    /// What the attacker's skill does to this creature; negative heals. Always takes two random draws.
    double CalDamage(const Creature& attacker, const SkillBase& skill, bool& isCritical) const;

    /// For `SortRecords`.
    int CompareTo(const Creature& other) const;
    static int NormalCompare(const Creature& c1, const Creature& c2);
    static int GradeCompare(const Creature& c1, const Creature& c2);

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

private:
    bool IsHero() const { return creatureBase->classType == CreatureBase::ClassType::Hero; }
    bool HasActiveSkill() const { return activeSkill->attackType != SkillBase::AttackType::None; }
    void TakeName();
    double UpStat(int& points, int count, Ability::Stat stat);
    void AnnounceEquipChange();
    void ApplyGradeAndSize();
    void ApplyLevelCurves();
    Ability SumPassiveSkills() const;
    /// The damage of a skill before the critical roll and the target's defences.
    double StrikePower(const SkillBase& skill) const;
    double Defend(double damage, SkillBase::AttackType attackType) const;

    bool hasDefinition = false;
};

}  // namespace Datas
