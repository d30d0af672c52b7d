/*
 * Picks the sprite of a reward by casting it to one kind after another. Jewels and grade boxes are
 * told apart by their own type or grade, while the rune back takes its number from rewardValue,
 * and rewardType serves the error log alone.
 */
#include "screens/meta/RewardIcon.h"

#include "core/app/ResourceManager.h"
#include "core/framework/NumberFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/RuneBox.h"
#include "model/RuneDice.h"

namespace {

/// The box that stands for an equipment reward.
constexpr int kEquipRewardBoxGrade = 6;

}  // namespace

Sprite RewardIcon(const std::shared_ptr<Treasure>& treasure, const std::string& code, const std::string& rewardType,
                  double rewardValue) {
    // Goes through an int because to_string of a double prints decimals: 3.0 has to become 3 to
    // pick BackG3, not 3.000000.
    const std::string value = std::to_string(ToInt(rewardValue));
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure)) {
        return ResourceManager::GetJewelSprite(jewel->type, code);
    }
    if (std::dynamic_pointer_cast<EquipDice>(treasure)) return ResourceManager::gradeBoxSprites(kEquipRewardBoxGrade);
    // The box's own grade, which stops at the highest that the store sells.
    if (const auto box = std::dynamic_pointer_cast<GradeBox>(treasure)) {
        // A box of grade 2 looks up Store_Grade2Box, the icon that its store row uses too.
        return ResourceManager::menuIcons.GetSprite("Store_Grade" + std::to_string(box->grade) + "Box");
    }
    if (std::dynamic_pointer_cast<RuneBox>(treasure)) return ResourceManager::menuIcons.GetSprite("Store_RuneBox");
    if (std::dynamic_pointer_cast<RuneDice>(treasure)) return ResourceManager::runes.GetSprite("BackG" + value);
    Log::Error("Unknown AttendReward:" + rewardType + " value:" + FormatNumber(rewardValue));
    return {};
}
