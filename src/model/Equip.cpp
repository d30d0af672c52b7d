/*
 * Ties an owned item to its definition and supplies its line counts, level limits, sort orders and
 * saved form. The definition is looked up by `code` on first need and then kept, and the level
 * limits and quality comparisons go through it. The public comparisons are built from two shared
 * pieces, worn state and quality, and differ in which comes first and whether the id settles ties.
 */
#include "model/Equip.h"

#include <algorithm>

#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "model/Creature.h"
#include "model/Ordering.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/UnitLists.h"

namespace {

const RecordType<Equip> kRecordType("Datas.Equip");

constexpr float kHiddenLvPerShownLevel = 10;

// The unknown code serves as the name, so it shows in lists. As an accessory of the lowest grade
// it counts as gear and gets an ordinary upgrade row such as EquipLevelUp2. It is never entered in
// the tables.
std::shared_ptr<EquipBase> MakeStandIn(const std::string& code) {
    auto standIn = std::make_shared<EquipBase>();
    standIn->name = code;
    standIn->type = EquipBase::Type::Acc;
    standIn->grade = EquipBase::MinGrade;
    standIn->weight = 1;
    standIn->material = 1;
    return standIn;
}

// Grade outweighs level: a grade 6 item at level 1 comes before a grade 5 item at level 10. Names
// are compared only when all the numbers tie.
int CompareQuality(const Equip& c1, const Equip& c2) {
    const EquipBase& base1 = *c1.equipBase();
    const EquipBase& base2 = *c2.equipBase();
    const int order = FirstDifference(
        {Descending(base1.grade, base2.grade), Descending(c1.level, c2.level), Ascending(base1.type, base2.type)});
    return order != 0 ? order : CompareText(base1.name, base2.name);
}

// Items that nobody wears come first.
int CompareWorn(const Equip& c1, const Equip& c2) {
    return Ascending(c1.equipHeroId != 0, c2.equipHeroId != 0);
}

}  // namespace

Equip::Equip() = default;

Equip::Equip(const EquipBase& equipBase, int level, int hiddenLv, int socket, std::string log, bool isOpen,
             Ability::PointType pointType)
    : isOpen(isOpen), log(std::move(log)) {
    LockProperties();
    ThrowDiceWithBase(equipBase, level, hiddenLv, socket, pointType);
}

const std::shared_ptr<EquipBase>& Equip::equipBase() const {
    if (!_equipBase) {
        _equipBase = EquipBase::GetBase(code);
        isStandIn = !_equipBase;
        if (isStandIn) _equipBase = MakeStandIn(code);
    }
    return _equipBase;
}

bool Equip::HasDefinition() const {
    // The call is needed for its side effect: isStandIn means nothing until the lookup has run.
    equipBase();
    return !isStandIn;
}

std::shared_ptr<Creature> Equip::equipHero() const {
    return FindById(Player::main().heroes, equipHeroId);
}

int Equip::GetBaseAbilityCount() const {
    // Signed sizes matter here: six lines with two sockets give 4, while fewer lines than sockets
    // give 0 instead of wrapping to a huge number.
    return static_cast<int>(std::max<std::ptrdiff_t>(std::ssize(abilityKeys) - std::ssize(sockets), 0));
}

// A key can occur on several lines, socket lines included, and all of them count.
double Equip::GetCalculatedValueSum(std::string_view key) const {
    double sum = 0;
    for (size_t line = 0; line < std::min(abilityKeys.size(), calculatedAbilityValues.size()); ++line) {
        if (abilityKeys[line] == key) sum += calculatedAbilityValues[line];
    }
    return sum;
}

int Equip::GetDisplayHiddenLv() const {
    // Rounds up, so 1000 shows as 100 and 1001 as 101.
    return CeilToInt(static_cast<float>(hiddenLv) / kHiddenLvPerShownLevel);
}

bool Equip::IsMaxLevel() const {
    return equipBase()->levelUpUpgradeBase()->maxLevel <= level;
}

int Equip::GetMaxLevel() const {
    return ToInt(equipBase()->levelUpUpgradeBase()->maxLevel);
}

int Equip::EquipManageCompare(const Equip& c1, const Equip& c2) {
    return FirstDifference({Ascending(c1.isOpen, c2.isOpen), CompareWorn(c1, c2), CompareQuality(c1, c2)});
}

int Equip::SelectionCompare(const Equip& c1, const Equip& c2) {
    return FirstDifference({CompareWorn(c1, c2), GradeCompare(c1, c2)});
}

// The id settles what quality leaves equal, so two items with different ids never tie.
int Equip::GradeCompare(const Equip& c1, const Equip& c2) {
    return FirstDifference({CompareQuality(c1, c2), Ascending(c1.id, c2.id)});
}

void Equip::Fields(FieldVisitor& visit) {
    Unit::Fields(visit);
    visit("isOpen", isOpen);
    visit("equipHeroId", equipHeroId);
    visit("code", code);
    visit("level", level);
    visit("hiddenLv", hiddenLv);
    visit("ver", ver);
    visit("enchantCount", enchantCount);
    visit("enchantIndex", enchantIndex);
    visit("log", log);
    visit("abilityKeys", abilityKeys);
    visit("abilityValues", abilityValues);
    visit("sockets", sockets);
}

// Changes to the hidden level, the enchant fields or the log alone leave the key as it was.
std::string Equip::GenerateKey() const {
    return RecordKey::Of(id, code, equipHeroId, level, isOpen, abilityKeys, abilityValues, sockets);
}
