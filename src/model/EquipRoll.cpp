// The random draws that make an item, and the hidden levels that stages ask for.

#include <algorithm>
#include <numeric>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/Equip.h"

namespace {

/// Each socket comes with this chance, and as much again for every socket that the definition allows.
constexpr float kSocketChance = 0.12f;

// Only gear has sockets. A wanted count of 0 or more is taken up to the definition's limit, and a
// negative one asks for a roll.
int SocketCountFor(const EquipBase& base, int wanted) {
    if (!base.IsGear()) return 0;
    if (wanted >= 0) return std::min(wanted, base.socket);
    // A definition with three sockets gives 3 * 0.12 + 0.12 = 0.48 for each. The first failure
    // ends the count, so all three come with about 0.48 * 0.48 * 0.48 = 0.11.
    const float chance = static_cast<float>(base.socket) * kSocketChance + kSocketChance;
    int count = 0;
    while (count < base.socket && Random::Value() <= chance) ++count;
    return count;
}

// Matches parts of the line's name, so one entry rules out each line whose name contains it.
bool SuitsLine(std::string_view option, const std::string& line) {
    return std::ranges::none_of(Equip::GetIncompatibleLines(option),
                                [&](std::string_view piece) { return line.find(piece) != line.npos; });
}

}  // namespace

void Equip::ThrowDiceWithBase(const EquipBase& newEquipBase, int initLevel, int initHiddenLv, int initSocket,
                              Ability::PointType pointType) {
    const int lowest = HiddenLvMins.at(newEquipBase.grade);
    const int highest = HiddenLvMaxs.at(newEquipBase.grade);
    // Zero or less asks for a random hidden level. A positive one is clamped further down, which
    // lets a promotion pass the old grade's value.
    if (initHiddenLv <= 0) initHiddenLv = Random::Range(lowest, highest);
    const int socketCount = SocketCountFor(newEquipBase, initSocket);
    const int optionCount = newEquipBase.OptionCount();

    VerifyAction([&] {
        code = newEquipBase.GetCode();
        Init();
        level = initLevel;
        // Must be set before the lines are drawn, because the range of their quality is shifted by
        // it.
        hiddenLv = std::clamp(initHiddenLv, lowest, highest);
        ver = CURRENT_VER;
        // Blanked so that the check for keys on other lines sees only what this roll has drawn,
        // and not the item's former options.
        abilityKeys.assign(optionCount, "");
        abilityValues.assign(optionCount, 0);
        sockets.clear();
        ResetSocket(socketCount);
        for (int index = 0; index < optionCount; ++index) ThrowDiceOption(index, false, pointType);
    });
    CalculateAbility();
}

std::vector<std::string_view> Equip::GetIncompatibleLines(std::string_view option) {
    if (option == "moveSpd") return {"Gloves", "Helm"};
    if (option == "attackSpd") return {"Boots", "Body"};
    return {};
}

// A line fixed by the definition offers its one key. A random line offers the type's options, less
// those the definition names, those on other lines and those unsuited to the item. Its own present
// key stays in, so a new draw may repeat it.
std::vector<std::string> Equip::GetDiceOptionKeys(int optionIndex) const {
    const EquipBase& base = *equipBase();
    if (std::string fixed = base.GetOptionKey(optionIndex); fixed != Ability::kRandomKey) return {std::move(fixed)};

    const auto isOnAnotherLine = [&](std::string_view key) {
        for (int index = 0; index < GetBaseAbilityCount(); ++index) {
            if (index != optionIndex && abilityKeys[index] == key) return true;
        }
        return false;
    };
    std::vector<std::string> keys;
    for (const auto& [key, seed] : GetOptions(base.type)) {
        if (!base.ContainsOption(key) && !isOnAnotherLine(key) && SuitsLine(key, base.line)) keys.emplace_back(key);
    }
    return keys;
}

void Equip::ThrowDiceOption(int optionIndex, bool isGloval, Ability::PointType pointType) {
    auto keys = GetDiceOptionKeys(optionIndex);
    const auto isOffType = [&](const std::string& key) { return !Ability::IsPointTypeOrNull(key, pointType); };
    // The point type narrows the choice only if at least one key fits. Otherwise the full list
    // stays, so the wish cannot leave the line without an option.
    if (pointType != Ability::PointType::None && !std::ranges::all_of(keys, isOffType)) std::erase_if(keys, isOffType);
    if (!keys.empty()) ThrowDiceOption(optionIndex, keys[Random::Index(keys.size())], isGloval);
}

void Equip::ThrowDiceOption(int optionIndex, const std::string& optionKey, bool isGloval) {
    const double value = ThrowDiceOptionValue(optionIndex, optionKey, GetOptionRangeDice(isGloval));
    // A value of 0 leaves the line as it was.
    if (value != 0) SetLine(optionIndex, optionKey, value);
}

// Writes the stored line only. The calculated values are out of date until the caller runs
// CalculateAbility.
void Equip::SetLine(int index, const std::string& key, double value) {
    VerifyAction([&] {
        abilityKeys.at(index) = key;
        abilityValues.at(index) = value;
    });
}

float Equip::GetOptionRangeDice(bool isGloval) const {
    return Random::Range(GetOptionRangeMin(isGloval), GetOptionRangeMax(isGloval));
}

// Works from a grade without needing an item. The rate is capped at 1 but not at the lower end.
float Equip::GetRateOfHiddenLv(int grade, float hiddenLv) {
    const auto lowest = static_cast<float>(HiddenLvMins.at(grade));
    return std::min((hiddenLv - lowest) / (static_cast<float>(HiddenLvMaxs.at(grade)) - lowest), 1.f);
}

// Splits the grade's range into indexCount slices and draws from one. For a range of 0 to 100 in
// four slices, index 1 draws between 25 and 49 and index 3 between 75 and 100. All but the last
// stop one short, so neighbours share no value.
int Equip::GetHiddenLvDice(int grade, int index, int indexCount) {
    const int lowest = HiddenLvMins.at(grade);
    const auto span = static_cast<float>(HiddenLvMaxs.at(grade) - lowest);
    const auto startOf = [&](int slice) {
        return lowest + ToInt(static_cast<float>(slice) / static_cast<float>(indexCount) * span);
    };
    const bool isLast = index + 1 == indexCount;
    return Random::Range(startOf(index), startOf(index + 1) - (isLast ? 0 : 1));
}

// Spreads the rate over the levels of all grades laid end to end. With maximum levels of 10, 20
// and 30, a rate of 0.5 gives 30 of 60: the first grade takes 10, and the other 20 fit the second,
// so grade is set to that one and 20 is returned.
int Equip::LevelByRate(float rate, int& grade) {
    const ByGrade maxLevels = baseSeedByGrade();
    const int total = std::accumulate(maxLevels.begin(), maxLevels.end(), 0);
    int level = RoundToInt(std::clamp(rate, 0.f, 1.f) * static_cast<float>(total));
    for (grade = 0; grade < EquipBase::MaxGrade; ++grade) {
        // Slots without levels are passed over, so a rate of 0 ends at the first real grade and
        // not at slot 0.
        if (maxLevels[grade] != 0 && maxLevels[grade] >= level) break;
        level -= maxLevels[grade];
    }
    return level;
}
