/*
 * Implements the stat block around one table, `kStats`, that ties each stat's key to its member,
 * label and types. Reading, merging, display, serialized fields and the record key all go through
 * that table, so they agree on which stats exist and in what order. Keys outside the table are
 * specials, kept in a map; some methods accept them and others log them as errors. The three
 * effect methods change the block in place, and since some add while others multiply, the order in
 * which they are called affects the totals.
 */
#include "model/Ability.h"

#include <algorithm>
#include <array>

#include "core/framework/CurrencyConverter.h"
#include "core/framework/NumberFormat.h"
#include "core/framework/TextFormat.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Log.h"
#include "model/EquipBase.h"

namespace {

const RecordType<Ability> kRecordType("Datas.Ability");

using Point = Ability::PointType;
using Weight = Ability::WeightType;

struct StatInfo {
    std::string_view key;
    Ability::Stat member;
    std::string_view displayName;
    Point pointType;
    Weight armWeightType;
};

// Every stat member needs a row. The row order is also the order of `GetKeys`, `Fields` and
// `StatValues`, so moving a row changes generated record keys, and a changed key changes the name
// under which its field is visited.
constexpr auto kStats = std::to_array<StatInfo>({
    {"attack", &Ability::attack, "공격력", Point::Attack, Weight::Light},
    {"skillAttack", &Ability::skillAttack, "스킬 피해", Point::Attack, Weight::Middle},
    {"hpMax", &Ability::hpMax, "체력", Point::Defence, Weight::Heavy},
    {"equipFind", &Ability::equipFind, "고급장비 발견", Point::Explore, Weight::Middle},
    {"goldFind", &Ability::goldFind, "골드 획득량", Point::Explore, Weight::Middle},
    {"materialFind", &Ability::materialFind, "고급재료 발견", Point::Explore, Weight::Middle},
    {"criDmg", &Ability::criDmg, "치명타 피해", Point::Attack, Weight::Middle},
    {"criRate", &Ability::criRate, "치명타 확률", Point::Attack, Weight::Middle},
    {"criHeal", &Ability::criHeal, "치명타 회복", Point::Defence, Weight::Middle},
    {"phyicsRes", &Ability::phyicsRes, "물리 저항", Point::Defence, Weight::Heavy},
    {"magicRes", &Ability::magicRes, "마법 저항", Point::Defence, Weight::Heavy},
    {"specialRes", &Ability::specialRes, "특수 저항", Point::Defence, Weight::Heavy},
    {"criDodge", &Ability::criDodge, "치명타 회피", Point::Defence, Weight::Middle},
    {"coolSpd", &Ability::coolSpd, "쿨타임 속도", Point::Attack, Weight::Light},
    {"attackSpd", &Ability::attackSpd, "공격 속도", Point::Attack, Weight::Light},
    {"moveSpd", &Ability::moveSpd, "이동 속도", Point::Explore, Weight::Light},
});

/// Followed by a grade, the special that disassembles drops of that grade.
constexpr std::string_view kAutoDisassembly = "autoDisEquip";
constexpr double kHalvingResistance = 300;

const StatInfo* FindStat(std::string_view key) {
    const auto found = std::ranges::find(kStats, key, &StatInfo::key);
    return found == kStats.end() ? nullptr : &*found;
}

// For callers that accept stats only; those that also take specials use `FindStat`, where a miss
// is normal.
const StatInfo* FindStatOrLog(std::string_view key) {
    const StatInfo* stat = FindStat(key);
    if (!stat) Log::Error("Ability Name Error With " + std::string(key));
    return stat;
}

// Dereferences the search result without a check, which relies on each `Stat` having its row in
// `kStats`.
std::string_view KeyOf(Ability::Stat member) {
    return std::ranges::find(kStats, member, &StatInfo::member)->key;
}

/// Each stat gains the other's, either as an amount or as a share of itself.
void Merge(Ability& into, const Ability& other, FunctionRef<bool(Ability::Stat)> isAmount) {
    for (const StatInfo& stat : kStats) {
        double& value = into.*stat.member;
        // As a share, 100 merged with 0.2 becomes 120; as an amount, 0.5 merged with 0.2 becomes
        // 0.7. A stat at 0 can only grow by amounts.
        value = isAmount(stat.member) ? value + other.*stat.member : value * (1 + other.*stat.member);
    }
}

// Gains shrink as resistance grows: 100 blocks 0.25, 300 blocks 0.5 and 900 blocks 0.75, so no
// positive value reaches 1.
double BlockedShare(double resistance) {
    return resistance / (resistance + kHalvingResistance);
}

}  // namespace

std::optional<double> Ability::operator[](std::string_view key) const {
    const StatInfo* stat = FindStatOrLog(key);
    return stat ? std::optional(this->*stat->member) : std::nullopt;
}

void Ability::Set(std::string_view key, double value) {
    if (const StatInfo* stat = FindStatOrLog(key)) this->*stat->member = value;
}

// Asking for a missing special creates it in the map, so the reference can be written to at once.
// `Multiple` on such a key leaves an entry of 0.
double& Ability::StatOrSpecial(std::string_view key) {
    const StatInfo* stat = FindStat(key);
    return stat ? this->*stat->member : specials[std::string(key)];
}

void Ability::Add(std::string_view key, double value) {
    StatOrSpecial(key) += value;
}

void Ability::Multiple(std::string_view key, double value) {
    StatOrSpecial(key) *= value;
}

void Ability::AddSpecials(const Ability& other) {
    for (const auto& [key, value] : other.specials) specials[key] += value;
}

// A special that this block lacks starts at 0 and stays 0, so only specials it already holds are
// scaled.
void Ability::MultipleSpecials(const Ability& other) {
    for (const auto& [key, value] : other.specials) specials[key] *= value;
}

// Attack and health grow by a share, all other stats by an amount: attack 200 with 0.1 becomes
// 220, while criDmg 0.5 with 0.1 becomes 0.6.
void Ability::EquipEffect(const Ability& other) {
    Merge(*this, other, [](Stat stat) { return stat != &Ability::attack && stat != &Ability::hpMax; });
    AddSpecials(other);
}

// The reverse of `EquipEffect` for most stats: only criRate and criHeal are added, the others are
// scaled. With criDmg at 0.5, an item's 0.1 followed by a passive 0.2 gives 0.72; the other way
// round gives 0.7.
void Ability::PassiveEffect(const Ability& other) {
    Merge(*this, other, [](Stat stat) { return stat == &Ability::criRate || stat == &Ability::criHeal; });
    MultipleSpecials(other);
}

void Ability::SkinEffect(const Ability& other) {
    Merge(*this, other, [](Stat) { return false; });
    MultipleSpecials(other);
}

// The result is a plain `Ability` even when called on a derived object. Specials are copied along
// with the stats, through `Add`.
Ability Ability::Copy() const {
    Ability copy;
    for (const StatInfo& stat : kStats) copy.*stat.member = this->*stat.member;
    for (const auto& [key, value] : specials) copy.Add(key, value);
    return copy;
}

// `multiple` scales the resistance, not the share: 300 doubled blocks 600 / 900 = 0.67, not 1. The
// three methods below work alike.
double Ability::GetPhyicsResPercent(double multiple) const {
    return BlockedShare(phyicsRes * multiple);
}

double Ability::GetMagicResPercent(double multiple) const {
    return BlockedShare(magicRes * multiple);
}

double Ability::GetSpecialResPercent(double multiple) const {
    return BlockedShare(specialRes * multiple);
}

double Ability::GetCriDodgePercent(double multiple) const {
    return BlockedShare(criDodge * multiple);
}

// Half of the attack speed above 1 carries over: 1.5 gives 1.25. The cast rounds the result to
// float precision.
double Ability::GetCastSpeed() const {
    return static_cast<float>((attackSpd - 1) * 0.5) + 1.f;
}

Ability::PointType Ability::GetPointType(std::string_view key) {
    const StatInfo* stat = FindStat(key);
    return stat ? stat->pointType : PointType::None;
}

// Specials and unknown keys have no type of their own and so pass for any `type`.
bool Ability::IsPointTypeOrNull(std::string_view key, PointType type) {
    const PointType own = GetPointType(key);
    return own == PointType::None || own == type;
}

Ability::WeightType Ability::GetArmWeightType(std::string_view key) {
    const StatInfo* stat = FindStat(key);
    return stat ? stat->armWeightType : WeightType::Middle;
}

// Lists stats only, in table order; specials never appear.
std::vector<std::string> Ability::GetKeys(const std::vector<std::string>& withoutKeys) {
    std::vector<std::string> keys;
    for (const StatInfo& stat : kStats) {
        if (std::ranges::count(withoutKeys, stat.key) == 0) keys.emplace_back(stat.key);
    }
    return keys;
}

std::string Ability::GetDisplayName(std::string_view key) {
    if (const StatInfo* stat = FindStat(key)) return Localization::Format(stat->displayName);
    // The grade is the key's last digit, so "autoDisEquip3" asks for the title of grade 3. Any
    // other key that is not a stat, `kRandomKey` included, gets the general label below.
    if (key == "autoDisEquip2" || key == "autoDisEquip3" || key == "autoDisEquip4") {
        return Localization::Format("{0}장비분해술", EquipBase::GetGradeTitle(key.back() - '0'));
    }
    return Localization::Format("무작위 속성");
}

std::string Ability::GetDisplayName(Stat stat) {
    return GetDisplayName(KeyOf(stat));
}

// The order of the tests matters. A skin's factor is formatted before the negative check, and the
// keys without a value have to be caught before the last line would give them a percentage.
std::string Ability::GetDisplayValue(std::string_view key, double value, bool isHero, bool isSkin) {
    if (isSkin) return FormatText("x{0}", FormatNumber(value, "0.0%"));
    if (value < 0) return "";
    // The match is case-sensitive, so "skillAttack" does not count as "attack" and is shown as a
    // percentage for heroes too.
    const bool isHeroTotal = isHero && (key.ends_with("attack") || key.ends_with("hpMax"));
    if (key.ends_with("Res") || key.ends_with("Dodge") || isHeroTotal) {
        return CurrencyConverter::ToExtensionCurrencyString(value);
    }
    if (key.ends_with("criRate") || key.ends_with("criHeal")) return (isHero ? "" : "+") + FormatNumber(value, "0.0%");
    // An item's attack speed does not stop here and falls through to the percentage at the end.
    if (key.ends_with("attackSpd") && isHero) return FormatNumber(value, "0.0");
    if (key == kRandomKey || key.starts_with(kAutoDisassembly)) return "";
    return "+" + FormatNumber(value, "0%");
}

std::string Ability::GetDisplayText(std::string_view key, double value, bool isHero, bool isSkin) {
    return GetDisplayName(key) + " " + GetDisplayValue(key, value, isHero, isSkin);
}

std::string Ability::GetDisplayText(Stat stat, double value, bool isHero, bool isSkin) {
    return GetDisplayText(KeyOf(stat), value, isHero, isSkin);
}

void Ability::Fields(FieldVisitor& visit) {
    // The base class's fields are visited first, then the stats in table order, then the specials.
    QZData::Fields(visit);
    for (const StatInfo& stat : kStats) visit(stat.key, this->*stat.member);
    visit("specials", specials);
}

std::vector<double> Ability::StatValues() const {
    std::vector<double> values;
    for (const StatInfo& stat : kStats) values.push_back(this->*stat.member);
    return values;
}

// Built from the sixteen stats alone, so blocks that differ only in their specials get the same
// key.
std::string Ability::GenerateKey() const {
    return RecordKey::Of(StatValues());
}
