// The days of the events: the rollover of the world's tick, the starts of the new-user and comeback events, and the
// progress of the event quests.

#include <algorithm>

#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "engine/base/Numbers.h"
#include "model/RewardBase.h"
#include "model/UpgradeBase.h"
#include "player/Calendar.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/events/NoticeEventPanel.h"

namespace {

// Days between two ticks from which the comeback event starts anew.
constexpr int kComeBackAbsenceDays = 30;
constexpr const char* kKingdomQuest = "EventKingdomQuest";
constexpr const char* kNewUser = "EventNewUser";

// `key` is looked for anywhere in a mission's code; `upgradeCode` names the store row whose level
// it follows.
struct LevelledMission {
    const char* key;
    const char* upgradeCode;
};

/// Missions that count the levels of a store row, and once that row is full, stand at its last level.
constexpr LevelledMission kLevelledMissions[] = {{"MonsterGold", "MonsterGold1"}, {"ReturnBonus", "ReturnBonus"}};

/// The full row's last level, or none while the row is not full.
std::optional<int> FullLevelOf(const std::string& code) {
    for (const LevelledMission& mission : kLevelledMissions) {
        if (code.find(mission.key) == std::string::npos) continue;
        const auto row = ValueOr(DataManager::upgradeBases, mission.upgradeCode);
        if (row && row->isMaxLevel()) return ToInt(row->maxLevel);
        return std::nullopt;
    }
    return std::nullopt;
}

// Makes the banners and the comeback page's day rows read the player's state again.
void RaiseRefresh() {
    Player::UpdatedNoticePanelEvent("", 0);
}

// Compares local calendar dates, not hours: a last tick at 23:50 and one at 00:10 are one step
// apart. A clock that went back gives a negative number, which the caller treats as no new day.
int DaySteps(const Player& player) {
    const DateTime today = DateOf(player.LocalNow());
    const DateTime lastTick = DateOf(player.ToLocal(player.previousDateTime));
    return static_cast<int>(std::chrono::floor<std::chrono::days>(today - lastTick).count());
}

}  // namespace

// Counts full 24-hour spans from the start, unlike DaySteps: 23 hours later is still 0. A text
// that is no date counts from kLongAgo, so its event reads as long over.
int NoticeEventPanel::ElapsedDays(const std::string& startTime) {
    const Player& player = Player::main();
    const DateTime start = ParseDate(startTime).value_or(kLongAgo);
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(player.LocalNow() - player.ToLocal(start)).count());
}

int NoticeEventPanel::CounterOf(const std::string& code) {
    return ValueOr(Player::main().eventUserEventQuestList, code);
}

bool NoticeEventPanel::IsGotten(const std::string& code) {
    return std::ranges::count(Player::main().eventGottenEventRewardList, code) > 0;
}

void NoticeEventPanel::OnCheckNextEventRewardOpen() {
    Player& player = Player::main();
    // Rests on `previousDateTime`, which this method does not move; a second call before it moves
    // would add another day.
    const int steps = DaySteps(player);
    if (steps >= 1) {
        // One step however long the absence: an event's day follows the days played.
        if (player.eventComeBackDaily != -1) {
            ++player.eventComeBackDaily;
            RaiseRefresh();
        }
        if (player.eventNewUserDaily != -1) {
            ++player.eventNewUserDaily;
            RaiseRefresh();
        }
        // The buff hangs on the weekday, so the kept one is out of date now.
        _buffdata = SetData();
        Player::UpdatedMailEvent();
    }
    // These starts come after the step above, so an event begun by this tick stays at day 0. The
    // mark -1 means not begun: the new-user event and the kingdom quests start once, the comeback
    // event after each long absence.
    if (player.eventNewUserDaily == -1) StartNewUserEvent();
    if (steps >= kComeBackAbsenceDays) RestartComeBackEvent();
    if (player.eventAdventureExprience == -1) CreateKingdomQuests();
}

void NoticeEventPanel::StartNewUserEvent() {
    Player& player = Player::main();
    for (const auto& row : RewardBase::GetSearchBases("NewUser")) {
        // A store row that is already full has no more levels to report, so its mission begins at
        // the last level; the others begin at 0.
        player.eventUserEventQuestList[row->code] = FullLevelOf(row->code).value_or(0);
    }
    // Kept in server time; ElapsedDays does the change to local time.
    player.eventNewUserFirstTime = DateText(QZHttpManager::ServerNow());
    player.eventNewUserDaily = 0;
    RaiseRefresh();
    OnRenewBannerAtive();
}

void NoticeEventPanel::RestartComeBackEvent() {
    Player& player = Player::main();
    player.eventComeBackDaily = 0;
    RaiseRefresh();
    player.eventComeBackFirstTime = DateText(QZHttpManager::ServerNow());
    // Rewards taken in an earlier round are forgotten, or IsGotten would keep them shut in this
    // one.
    std::erase_if(player.eventGottenEventRewardList,
                  [](const std::string& code) { return code.find("EventComeBack") != std::string::npos; });
    OnRenewBannerAtive();
}

void NoticeEventPanel::CreateKingdomQuests() {
    Player& player = Player::main();
    // OnAddEventQuest counts only for codes that have a counter, so each quest needs its 0 here.
    for (const auto& row : RewardBase::GetSearchBases(kKingdomQuest)) player.eventUserEventQuestList[row->code] = 0;
    // Leaving -1 also keeps the next tick from resetting the quests.
    player.eventAdventureExprience = 0;
}

void NoticeEventPanel::OnAddEventQuest(const std::string& key, int addValue) {
    Player& player = Player::main();
    TextMap<int>& counters = player.eventUserEventQuestList;
    // A key whose counter has not been made yet, or whose row the tables lack, counts nothing.
    if (key.find(kKingdomQuest) != std::string::npos) {
        const auto row = ValueOr(DataManager::rewardBases, key);
        if (!row || !counters.contains(key)) return;
        int& counter = counters[key];
        counter += addValue;
        // Pays at most once a call and carries the rest: with condition 10 and counter 8, adding 5
        // makes 13, pays the experience and leaves 3.
        if (row->condition <= counter) {
            counter -= ToInt(row->condition);
            player.eventAdventureExprience += ToInt(row->rewardValue);
        }
    } else if (key.find(kNewUser) != std::string::npos) {
        // Here the key is a search text that may fit several rows, while a kingdom key must be one
        // row's full code.
        for (const auto& row : RewardBase::GetSearchBases(key)) {
            if (!counters.contains(row->code)) continue;
            int& counter = counters[row->code];
            // A full store row sets the counter outright instead of adding, so repeated calls do
            // not push it past the last level.
            counter = FullLevelOf(key).value_or(counter + addValue);
        }
    }
}
