/*
 * Counts quest progress, pays the rewards and clears the counts when a new day or week begins.
 * Adding to a count runs the reset first, so fresh progress is not wiped together with the old
 * day's total. Rewarding a daily quest feeds the weekly counters through the same adding path.
 */
#include "core/net/QZHttpManager.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"

namespace {

constexpr std::string_view kDailyPrefix = "QuestDay";
constexpr std::string_view kWeeklyPrefix = "QuestWeek";
/// The weekly quests that count the daily quests rewarded.
constexpr const char* kDailyQuestCounters[] = {"QuestWeekDayQ10", "QuestWeekDayQ20", "QuestWeekDayQ30",
                                               "QuestWeekDayQ40", "QuestWeekDayQ50", "QuestWeekDayQ60"};

double DailyRewardFactor() {
    const auto event = ValueOr(DataManager::Instance()->mailEvents, "QuestEvent");
    return event ? event->rewardValue : 1;
}

}  // namespace

void Player::AddQuestValue(const std::string& questKey, double addValue) {
    CheckForResetQuestValues();
    const auto quest = UpgradeBase::GetBase(questKey);
    if (!quest || quest->isMaxLevel()) return;
    VerifyAction([&] { questValues[questKey] += addValue; });
    UpdatedQuestEvent(questKey);
}

bool Player::IsNeedRewardQuest(const std::string& questKey) const {
    const auto quest = UpgradeBase::GetBase(questKey);
    return quest && !quest->isMaxLevel() && ValueOr(questValues, questKey) >= quest->GetValue();
}

void Player::RewardQuest(const std::string& questKey) {
    if (!IsNeedRewardQuest(questKey)) return;
    const auto quest = UpgradeBase::Require(questKey);
    const bool isDaily = questKey.starts_with(kDailyPrefix);
    // The price is read before LevelUp, while the quest is still at the level just completed.
    AddJewel(quest->GetLvUpPrice() * (isDaily ? DailyRewardFactor() : 1), quest->jewelType, quest->jewelCode, questKey);
    quest->LevelUp(1, true);
    if (isDaily) {
        // The counter codes start with "QuestWeek", so rewarding one of them does not enter this
        // loop again.
        for (const char* counter : kDailyQuestCounters) AddQuestValue(counter, 1);
    }
    UpdatedQuestEvent(quest->code);
}

void Player::CheckForResetQuestValues() {
    if (!IsNewDaySince(questDateTime)) return;
    const DateTime yesterday = DateOf(LocalNow()) - std::chrono::days{1};
    // Sundays count only up to yesterday, so a week ends once its Sunday is over: from Saturday to
    // Sunday there is none, from Friday to the next Tuesday there is one.
    const bool isNewWeek = CountDays(DayOfWeek::Sunday, DateOf(ToLocal(questDateTime)), yesterday) > 0;
    VerifyAction([&] {
        upgradeLevels["StoreFreeDiamond"] = 0;
        for (const auto& [code, row] : DataManager::upgradeBases) {
            if (!code.starts_with(kDailyPrefix) && !(isNewWeek && code.starts_with(kWeeklyPrefix))) continue;
            questValues[code] = 0;
            upgradeLevels[code] = 0;
        }
        // With the new stamp, further calls on the same day return at the first check.
        questDateTime = QZHttpManager::ServerNow();
    });
}
