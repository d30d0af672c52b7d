/*
 * Builds a creature from its code and changes its saved progress: level, grade, stat points,
 * skills, name and worn items. `Init` has to come first, because it links the definition and
 * skills that later steps read. The progress methods change fields of the record's key inside
 * `VerifyAction`, and several then call `CalculateAbility` so that `calAbility` catches up.
 * Equipment changes and added stat points are also announced through `Player`, after the
 * recalculation, so listeners find the new stats.
 */
#include "model/Creature.h"

#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "model/NameBase.h"
#include "model/Ordering.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

const RecordType<Creature> kRecordType("Datas.Creature");

/// From this grade on, selling a hero gives back a fifth of the books of its last promotion.
constexpr int kRefundGrade = 5;
// A double, so the division keeps its fraction until `ToInt`.
constexpr double kRefundDivisor = 5;

// The class is Common so that `IsHero` is false, and the scale is set because its default is 0.
std::shared_ptr<CreatureBase> MakeStandIn(const std::string& code) {
    auto standIn = std::make_shared<CreatureBase>();
    standIn->code = standIn->name = code;
    standIn->classType = CreatureBase::ClassType::Common;
    standIn->scale = 1;
    return standIn;
}

}  // namespace

// The order matters: `RefreshState` copies the maximum health that `CalculateAbility` has just
// worked out, and `FillCoolTime` reads the active skill linked by `Init`. `TakeName` sets two
// fields of the key, so it runs before the lock.
Creature::Creature(std::string code, Side side, Type type, int level, int grade, Status status)
    : type(type), creatureCode(std::move(code)), side(side), level(level), grade(grade), status(status) {
    Init();
    CalculateAbility();
    RefreshState();
    FillCoolTime();
    if (IsHero()) TakeName();
    LockProperties();
}

// When no name is drawn, the hero takes its definition's name, with code 0.
void Creature::TakeName() {
    const auto name = Player::main().MakeName(creatureBase->gender);
    userName = name ? name->name : creatureBase->name;
    userNameCode = name ? name->code : 0;
}

void Creature::Init() {
    creatureBase = creatureCode.empty() ? nullptr : CreatureBase::GetBase(creatureCode);
    hasDefinition = creatureBase != nullptr;
    if (!hasDefinition) creatureBase = MakeStandIn(creatureCode);
    ResetEnemySide();
    ReloadSkills();
    if (hasDefinition) skillLevels.try_emplace(creatureBase->buffSkillCode, 0);
    equipDictionarys = {};
}

void Creature::ReloadSkills() {
    normalSkill = SkillBase::CloneBaseByCreature(creatureBase->normalSkillCode, *this);
    // An active skill that a stage has given to a boss must survive.
    activeSkill =
        SkillBase::CloneBaseByCreature(activeSkill ? activeSkill->code : creatureBase->activeSkillCode, *this);
    buffSkill = SkillBase::CloneBaseByCreature(creatureBase->buffSkillCode, *this);
}

void Creature::SetFellowshipMode(bool mode) {
    isFellowshipMode = mode;
    CalculateAbility();
}

void Creature::LevelUp(double heroScroll) {
    VerifyAction([&] {
        stackedHeroScroll += heroScroll;
        ++level;
    });
    CalculateAbility();
}

double Creature::UpStatAtk(int count) {
    return UpStat(atkStat, count, &Ability::attack);
}

double Creature::UpStatVit(int count) {
    return UpStat(vitStat, count, &Ability::hpMax);
}

// `points` is the saved counter and `stat` picks the figure to compare. Adding points leaves
// `calAbility` as it was, so `before` still holds the old value until the recalculation.
double Creature::UpStat(int& points, int count, Ability::Stat stat) {
    VerifyAction([&] { points += count; });
    const double before = calAbility.*stat;
    CalculateAbility();
    Player::UpdatedHeroEvent(shared_from_this());
    return calAbility.*stat - before;
}

void Creature::ResetStat() {
    VerifyAction([&] { atkStat = vitStat = 0; });
}

// At the top grade nothing changes, not even the passive skills.
void Creature::UpGrade() {
    if (grade >= kMaxGrade) return;
    VerifyAction([&] {
        ++grade;
        AddRandomPassiveSkill(1);
    });
    CalculateAbility();
}

void Creature::OverLevelUp() {
    VerifyAction([&] { ++overLevel; });
}

void Creature::LevelUpSkill(const std::string& code) {
    VerifyAction([&] { ++skillLevels[code]; });
    CalculateAbility();
}

void Creature::ChangeName(int code, const std::string& name) {
    VerifyAction([&] {
        userNameCode = code;
        userName = name;
    });
}

void Creature::ClearPassiveSkills() {
    VerifyAction([&] { passiveSkillCodes.clear(); });
}

void Creature::AddPassiveSkills(const std::vector<std::string>& codes) {
    VerifyAction([&] { passiveSkillCodes.insert(passiveSkillCodes.end(), codes.begin(), codes.end()); });
}

// An index out of range changes no skill, but the stats are still recalculated.
void Creature::ChangePassiveSkill(int index, const std::string& code) {
    if (index >= 0 && index < std::ssize(passiveSkillCodes)) VerifyAction([&] { passiveSkillCodes[index] = code; });
    CalculateAbility();
}

// Each draw is given the codes held so far, including those just added. A draw that finds nothing
// adds nothing, so fewer than `count` may be gained.
void Creature::AddRandomPassiveSkill(int count) {
    VerifyAction([&] {
        for (; count > 0; --count) {
            const auto skill = SkillBase::GetRandomPassiveSkillBase(passiveSkillCodes, creatureBase->classType);
            if (skill) passiveSkillCodes.push_back(skill->code);
        }
    });
}

// The row is named after the grade before the promotion: a grade 5 hero reads "HeroGradeUp4", and
// a price of 100 there gives back 20 books.
int Creature::GetSellHeroBookCount() const {
    if (grade < kRefundGrade) return 0;
    return ToInt(UpgradeBase::Require("HeroGradeUp" + std::to_string(grade - 1))->GetLvUpPrice() / kRefundDivisor);
}

// The worn item is released before the new one is claimed. If both are the same item, the reverse
// order would leave it in the slot with owner 0.
void Creature::EquipChange(std::shared_ptr<Equip> targetEquip, EquipBase::Type slot) {
    if (const auto& worn = equipDictionarys[slot]) {
        worn->isKingdom = false;
        worn->ChangeHeroId(0);
    }
    if (targetEquip) {
        targetEquip->isKingdom = type == Type::Kingdom;
        targetEquip->ChangeHeroId(id);
    }
    equipDictionarys[slot] = std::move(targetEquip);
    AnnounceEquipChange();
}

// The items keep their `equipHeroId`, so `ResetEquipsFromBag` can undo a preview.
void Creature::TestEquipChange(std::shared_ptr<Equip> targetEquip, EquipBase::Type slot) {
    equipDictionarys[slot] = std::move(targetEquip);
    CalculateAbility();
}

void Creature::TestRemoveAllEquip() {
    equipDictionarys = {};
    CalculateAbility();
}

// Ownership is read from the items, not from the old slots. If two owned items have the same type,
// the later one in the bag takes the slot. An item without a definition is passed over, since its
// type could not be read.
void Creature::ResetEquipsFromBag(const std::vector<std::shared_ptr<Equip>>& equipsInBag) {
    equipDictionarys = {};
    for (const auto& equip : equipsInBag) {
        if (equip->equipHeroId == id && equip->HasDefinition()) equipDictionarys[equip->equipBase()->type] = equip;
    }
    AnnounceEquipChange();
}

void Creature::AnnounceEquipChange() {
    CalculateAbility();
    const auto self = shared_from_this();
    Player::UpdatedHeroEvent(self);
    Player::UpdatedHeroEquipEvent(self);
}

std::string Creature::GetSpriteCode() const {
    const auto& skin = equipDictionarys[EquipBase::Type::Skin];
    return skin ? skin->equipBase()->GetSkinCode() : creatureBase->code;
}

std::string Creature::GetFullName() const {
    return "[" + creatureBase->name + "] " + userName;
}

int Creature::CompareTo(const Creature& other) const {
    return Descending(grade, other.grade);
}

// All the comparisons are evaluated before the first difference is picked, so both creatures need
// their normal skill even when their types differ.
int Creature::NormalCompare(const Creature& c1, const Creature& c2) {
    return FirstDifference({Ascending(c1.type, c2.type), Ascending(c1.normalSkill->range, c2.normalSkill->range),
                            CompareText(c1.creatureCode, c2.creatureCode), Descending(c1.grade, c2.grade),
                            Descending(c1.level, c2.level)});
}

// Grade outweighs level: a grade 5 hero at level 1 comes before a grade 4 hero at level 90.
int Creature::GradeCompare(const Creature& c1, const Creature& c2) {
    return FirstDifference({Descending(c1.grade, c2.grade), Descending(c1.level, c2.level), Ascending(c1.type, c2.type),
                            CompareText(c1.creatureCode, c2.creatureCode)});
}

// The definition, skills, worn items, health and buffs are not visited, which is why a loaded
// creature needs `Init` and its items linked again.
void Creature::Fields(FieldVisitor& visit) {
    Unit::Fields(visit);
    visit("skillLevels", skillLevels);
    visit("type", type);
    visit("userNameCode", userNameCode);
    visit("userName", userName);
    visit("creatureCode", creatureCode);
    visit("side", side);
    visit("level", level);
    visit("grade", grade);
    visit("overLevel", overLevel);
    visit("atkStat", atkStat);
    visit("vitStat", vitStat);
    visit("stackedHeroScroll", stackedHeroScroll);
    visit("passiveSkillCodes", passiveSkillCodes);
}

// A field listed here should be changed inside `VerifyAction` once the constructor has locked the
// record, as the methods above do.
std::string Creature::GenerateKey() const {
    return RecordKey::Of(id, type, creatureCode, level, userNameCode, userName, grade, atkStat, vitStat,
                         stackedHeroScroll, passiveSkillCodes);
}
