#pragma once

#include <memory>
#include <string>

#include "model/Treasure.h"

inline namespace Datas {

/// The item that a reward row, a mail or an attendance day hands out: "Notice" is an empty item, a currency needs an
/// amount of at least 1, an equipment drop a grade of at least 2, and "GradeBox", "RuneBox" and, where `takesRuneDice`,
/// "RuneDice" (runes of the grade given as the value) stand for themselves. Anything else is logged and gives null.
std::shared_ptr<Treasure> MakeRewardTreasure(const std::string& rewardType, double rewardValue, double subValue,
                                             const std::string& log, bool takesRuneDice = false);

}  // namespace Datas
