// Where an upgrade row's level lives, and how it is bought and ticked.

#include <algorithm>
#include <cmath>

#include "core/app/GameManager.h"
#include "engine/base/Numbers.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

/// The fraction that marks a timer as just started.
constexpr float kFirstTick = 0.0001f;

}  // namespace

int UpgradeBase::currentLevel() const {
    return ToInt(currentDoubleLevel());
}

// A level of zero or more in `individualLevel` is the row's own; a negative one sends the lookup
// to the player's `upgradeLevels` under `code`. `PerformLevelUp` writes by the same test, so the
// two must agree.
double UpgradeBase::currentDoubleLevel() const {
    return individualLevel >= 0 ? individualLevel : ValueOr(Player::main().upgradeLevels, code);
}

bool UpgradeBase::IsProgress() const {
    const double level = currentDoubleLevel();
    return level != std::trunc(level);
}

bool UpgradeBase::isMaxLevel(int level) const {
    // A negative `maxLevel` means no cap.
    return maxLevel >= 0 && maxLevel <= (level == kCurrentLevel ? currentLevel() : level);
}

bool UpgradeBase::CanLevelUp(int addValue) const {
    // An idle row of this type passes before cap and price are looked at.
    if (type == Type::ProgressPaid && !IsProgress()) return true;
    if (type == Type::Progress && IsProgress()) return false;
    if (type == Type::ProgressMax ? currentLevel() == 0 : isMaxLevel()) return false;
    const double price = GetLvUpPrice(kCurrentLevel, addValue);
    return price == 0 || jewelType == Jewel::Type::Money || price <= Player::main().GetJewel(jewelType, jewelCode);
}

bool UpgradeBase::LevelUp(int addValue, bool isFree) {
    if (!isFree) {
        // Charging comes before raising because the price is asked for at the current level.
        if (!CanLevelUp(addValue)) return false;
        Charge(addValue);
    }
    PerformLevelUp(addValue, false);
    return true;
}

void UpgradeBase::StartLevelUpProgress(bool isFree) {
    // Neither cap nor purse is checked here; that is left to the caller.
    if (!isFree) Charge(1);
    // The tiny fraction is what `IsProgress` recognises: 3 becomes 3.0001, and `AddProgress` then
    // carries it on.
    PerformLevelUp(kFirstTick, true);
}

void UpgradeBase::AddProgress(double timeDelta) {
    if (isMaxLevel() || (type != Type::ProgressMax && !IsProgress())) return;
    // `GetCustomValue` is the time one level takes: 30 out of 120 adds 0.25.
    PerformLevelUp(timeDelta / GetCustomValue(), true);
}

void UpgradeBase::PerformLevelUp(double addValue, bool isTickValue) {
    const double from = currentDoubleLevel();
    const double to = SettleLevel(from, from + addValue, isTickValue);
    if (individualLevel >= 0) {
        individualLevel = to;
    } else {
        Player::main().SetUpgradeValue(code, to);
    }
    // A tick from 3.2 to 3.7 is stored but ends here, unannounced.
    if (std::trunc(from) == std::trunc(to)) return;

    if (jewelType != Jewel::Type::Gold && jewelType != Jewel::Type::HeroScroll) {
        GameManager::LogEvent("Buy", code, EnumName(jewelType), ToInt64(GetLvUpPrice()));
    }
    Player::UpdatedUpgardeLevelEvent(code, to);
}

void UpgradeBase::Charge(int levelCount) const {
    Player::main().AddJewel(-GetLvUpPrice(kCurrentLevel, levelCount), jewelType, jewelCode, code, true);
}

double UpgradeBase::SettleLevel(double from, double to, bool isTickValue) const {
    // A tick stops at the next whole level: 3.9 plus 0.25 gives 4, not 4.15, and being whole it
    // ends the timer.
    if (IsTimed()) return isTickValue ? std::min(to, std::trunc(from) + 1) : to;
    if (type == Type::ProgressMax) return std::max(std::min(to, maxLevel), 0.0);
    return std::trunc(to);
}
