/*
 * Turns the type name and numbers of a reward into the item to hand out. The cases are tried in
 * turn, and one whose minimum value is not met falls through to the later ones, so that a bad row
 * ends at the common error log and null.
 */
#include "model/RewardTreasure.h"

#include <algorithm>

#include "core/framework/NumberFormat.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/Jewel.h"
#include "model/RuneBox.h"
#include "model/RuneDice.h"

namespace {

/// From the lowest to the highest level of the grade, or null when the grade has no runes.
std::shared_ptr<Treasure> MakeRuneDice(int grade, const std::string& log) {
    // This is a list of its own, so erasing from it leaves the rune table intact.
    Rows<RuneBase> runes = RuneBase::GetAllBases();
    std::erase_if(runes, [grade](const auto& rune) { return rune->grade != grade; });
    // `minmax` needs at least one element.
    if (runes.empty()) return nullptr;
    const auto [lowest, highest] = std::ranges::minmax(runes, {}, [](const auto& rune) { return rune->level; });
    return std::make_shared<RuneDice>(lowest->level, highest->level, 1.f, log);
}

}  // namespace

std::shared_ptr<Treasure> Datas::MakeRewardTreasure(const std::string& rewardType, double rewardValue, double subValue,
                                                    const std::string& log, bool takesRuneDice) {
    if (rewardType == "Notice") return std::make_shared<Treasure>();
    // An amount of 0.5 fails here even when the currency exists.
    if (const auto currency = ParseExactEnum<Jewel::Type>(rewardType); currency && rewardValue >= 1) {
        return std::make_shared<Jewel>(*currency, rewardValue, log);
    }
    if (const auto kind = ParseExactEnum<EquipDice::Type>(rewardType); kind && rewardValue >= EquipBase::MinGrade) {
        return std::make_shared<EquipDice>(*kind, ToInt(rewardValue), 1.f, ToInt(subValue), log);
    }
    if (rewardType == "GradeBox") return std::make_shared<GradeBox>(ToInt(rewardValue));
    if (rewardType == "RuneBox") return std::make_shared<RuneBox>();
    if (takesRuneDice && rewardType == "RuneDice") {
        // A grade without runes gives null and goes on to the error below.
        if (auto dice = MakeRuneDice(ToInt(rewardValue), log)) return dice;
    }
    Log::Error("Unknown Treasure:" + rewardType + " value:" + FormatNumber(rewardValue));
    return nullptr;
}
