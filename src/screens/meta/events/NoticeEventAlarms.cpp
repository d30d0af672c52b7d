// What the events have waiting: the red dots, the kingdom support level and the weekday buff.

#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "engine/base/Numbers.h"
#include "model/NoticeBase.h"
#include "model/RewardBase.h"
#include "model/UpgradeBase.h"
#include "player/Calendar.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/events/NoticeEventPanel.h"

namespace {

// Asks about the days reached so far and the all-clear reward, in place of one given day.
constexpr int kAnyDay = -1;
constexpr int kEventDays = 7;
constexpr int kKingdomLevels = 30;
constexpr int kRemainExprienceMax = 100;
constexpr const char* kAllClear = "NewUserEventAllClear";

// Counts the parts between dots: `EventKingdom.000.005` has 3, a code without a dot has 1.
size_t CodePartCount(const std::string& code) {
    return static_cast<size_t>(std::ranges::count(code, '.')) + 1;
}

// Bought means level 1 exactly; a code without an upgrade row reads as not bought.
bool IsPaidTrack(const std::string& code) {
    const auto row = ValueOr(DataManager::upgradeBases, code);
    return row && row->currentLevel() == 1;
}

// The `contains` test keeps a quest whose counter has not been made yet from passing as earned.
bool IsEarned(const RewardBase& row) {
    return Player::main().eventUserEventQuestList.contains(row.code) &&
           row.condition <= NoticeEventPanel::CounterOf(row.code);
}

/// The levels that the experience covers, up to `most`, and what is left over.
std::pair<int, int> WalkKingdomLevels(size_t most) {
    int experience = Player::main().eventAdventureExprience;
    int levels = 0;
    // A row's condition is the price of that one level, not a running total: with conditions 10,
    // 20 and 30, an experience of 35 covers two levels and leaves 5. The rows must therefore come
    // in the order of the levels.
    for (const auto& row : NoticeEventPanel::kingdomRewardBases()) {
        if (static_cast<size_t>(levels) >= most || experience - ToInt(row->condition) < 0) break;
        experience -= ToInt(row->condition);
        ++levels;
    }
    return {levels, experience};
}

}  // namespace

// `All` asks the events in turn and stops at the first with something waiting; an unknown code
// answers false. Only the new-user event looks at `day`.
bool NoticeEventPanel::isAtiveAlarm(const std::string& noticeCode, int day) {
    const bool isAll = noticeCode == "All";
    if ((isAll || noticeCode == "EventNewUser") && HasNewUserAlarm(day)) return true;
    if ((isAll || noticeCode == "EventComeBack") && HasComeBackAlarm()) return true;
    return (isAll || noticeCode == "EventKingdom") && HasKingdomAlarm();
}

bool NoticeEventPanel::HasNewUserAlarm(int day) {
    const Player& player = Player::main();
    if (ElapsedDays(player.eventNewUserFirstTime) > kEventDays) return false;
    for (const auto& row : RewardBase::GetSearchBases("EventNewUser")) {
        if (!IsEarned(*row) || IsGotten(row->code)) continue;
        const int rowDay = NoticeEventPanel::CodeNumber(row->code, 2);
        // For kAnyDay, rows of days that the player has not reached yet stay quiet even when they
        // are earned.
        if (day == kAnyDay ? rowDay <= player.eventNewUserDaily : rowDay == day) return true;
    }
    // The all-clear reward belongs to no single day, so a question about one day ends here.
    if (day != kAnyDay) return false;
    const auto [done, total] = NewUserProgress();
    return total == done && !IsGotten(kAllClear);
}

std::pair<int, int> NoticeEventPanel::NewUserProgress() {
    int total = 0;
    int done = 0;
    // The map also holds the kingdom quests' counters, which are passed over. A counter without a
    // reward row raises the total but is never done.
    for (const auto& [code, counter] : Player::main().eventUserEventQuestList) {
        if (code.find("EventNewUser") == std::string::npos) continue;
        ++total;
        const auto row = ValueOr(DataManager::rewardBases, code);
        if (row && row->condition <= counter) ++done;
    }
    return {done, total};
}

bool NoticeEventPanel::HasComeBackAlarm() {
    const Player& player = Player::main();
    if (ElapsedDays(player.eventComeBackFirstTime) > kEventDays) return false;
    for (const auto& row : RewardBase::GetSearchBases("EventComeBack")) {
        // The condition is a day here: at day counter 2, rows with conditions 0, 1 and 2 can be
        // taken.
        if (row->condition <= player.eventComeBackDaily && !IsGotten(row->code)) return true;
    }
    return false;
}

bool NoticeEventPanel::HasKingdomAlarm() {
    // A table without the kingdom notice has no kingdom event to wait for.
    const auto notice = ValueOr(DataManager::noticeBases, "EventKingdom");
    const auto end = notice ? ParseDate(notice->endTime) : std::nullopt;
    if (!end) return false;
    // The cast cuts toward zero, so an end that passed less than a day ago gives 0 and still
    // counts as running.
    const auto daysLeft = std::chrono::duration_cast<std::chrono::days>(*end - Player::main().LocalNow());
    if (daysLeft.count() < 0) return false;
    const int level = currentKingdomLevel();
    for (const auto& row : RewardBase::GetSearchBases("EventKingdom")) {
        if (CodePartCount(row->code) < 3) continue;
        const int track = NoticeEventPanel::CodeNumber(row->code, 1);
        // Level numbers in the codes start at 0: at level 5, `EventKingdom.001.004` is reached and
        // `EventKingdom.001.005` is not.
        if (NoticeEventPanel::IsKingdomTrackOpen(track) && NoticeEventPanel::CodeNumber(row->code, 2) < level &&
            !IsGotten(row->code))
            return true;
    }
    return false;
}

const Rows<RewardBase>& NoticeEventPanel::kingdomRewardBases() {
    // Looked up at the first call and kept. The rows of track 0 serve as the ladder of levels for
    // all the tracks.
    if (!_kingdomRewardBases) _kingdomRewardBases = RewardBase::GetSearchBases("EventKingdom.000");
    return *_kingdomRewardBases;
}

int NoticeEventPanel::currentKingdomLevel() {
    // Covers the -1 from before the quests were made as well as 0.
    if (Player::main().eventAdventureExprience <= 0) return 0;
    return WalkKingdomLevels(kingdomRewardBases().size()).first;
}

int NoticeEventPanel::remainExprience() {
    if (Player::main().eventAdventureExprience == 0) return 0;
    // At 30 levels the answer is the fixed maximum; below that it is the rest toward the next
    // level, cut to 100 (a rest of 140 gives 100).
    const auto [levels, leftOver] = WalkKingdomLevels(kKingdomLevels);
    if (levels == kKingdomLevels) return kRemainExprienceMax;
    return std::min(leftOver, kRemainExprienceMax);
}

NoticeEventPanel::BuffData NoticeEventPanel::SetData() {
    BuffData buff;
    buff.buffValue = 3;
    switch (DayOfWeekOf(Player::main().LocalNow())) {
        case DayOfWeek::Tuesday:
        case DayOfWeek::Friday:
            buff.BuffType = WeekBuffType::EquipFind;
            buff.title = "고급장비 발견(+300%)";
            break;
        case DayOfWeek::Wednesday:
        case DayOfWeek::Saturday:
            buff.BuffType = WeekBuffType::MaterialFind;
            buff.title = "고급재료 발견(+300%)";
            break;
        // Sunday, Monday and Thursday end up here.
        default: buff.BuffType = WeekBuffType::GoidFind; buff.title = "골드획득(+300%)";
    }
    return buff;
}

const NoticeEventPanel::BuffData& NoticeEventPanel::buffdata() {
    // Made at first need; OnCheckNextEventRewardOpen replaces it when the day turns, or the old
    // weekday's buff would stay.
    if (!_buffdata) _buffdata = SetData();
    return *_buffdata;
}

// For `EventKingdom.001.004`, index 1 gives 1 and index 2 gives 4. A missing part and one that is
// no number both give 0, so callers cannot tell them from a real 0.
int NoticeEventPanel::CodeNumber(const std::string& code, size_t index) {
    size_t start = 0;
    for (size_t part = 0; part < index; ++part) {
        start = code.find('.', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    // For the last part `find` answers npos, and the huge length that results makes `substr` take
    // all that remains.
    const std::string_view text = std::string_view(code).substr(start, code.find('.', start) - start);
    return static_cast<int>(ParseInteger(text).value_or(0));
}

// Track 0 is open to everyone. The other two hang on separate upgrade rows, so 2 can be open while
// 1 is shut.
bool NoticeEventPanel::IsKingdomTrackOpen(int track) {
    return track == 0 || (track == 1 && IsPaidTrack("EventKingdomRank2")) ||
           (track == 2 && IsPaidTrack("kingdomrank3"));
}
