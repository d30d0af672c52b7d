/*
 * Decides when daily content starts afresh, by comparing calendar dates in the player's local
 * time. Moments are stored in server time and shifted by localHours only for the comparison, so a
 * stored value must not be shifted beforehand.
 */
#include "core/net/QZHttpManager.h"
#include "player/Player.h"
#include "player/ScreensLink.h"

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kAttendenceBoardDays = 28;
constexpr std::chrono::minutes kDebugAttendenceDay{1};

}  // namespace

DateTime Player::ToLocal(DateTime moment) const {
    return moment + std::chrono::hours{localHours};
}

DateTime Player::LocalNow() const {
    return ToLocal(QZHttpManager::ServerNow());
}

// Dates count, not 24 hours: with localHours at 9, server times 14:30 and 15:10 become 23:30 and
// 00:10, a new day after 40 minutes.
bool Player::IsNewDaySince(DateTime moment) const {
    return DateOf(LocalNow()) > DateOf(ToLocal(moment));
}

// Counts how often a weekday occurs from start to end, both included if their times of day match.
// For Mondays up to a Wednesday, sinceLast is 2; a span of 9 days gives 1 full week plus 1, so 2.
int Player::CountDays(DayOfWeek day, DateTime start, DateTime end) {
    const int span = static_cast<int>(std::chrono::floor<std::chrono::days>(end - start).count());
    if (span < 0) return 0;
    const int sinceLast = (static_cast<int>(DayOfWeekOf(end)) - static_cast<int>(day) + kDaysPerWeek) % kDaysPerWeek;
    return span / kDaysPerWeek + (span % kDaysPerWeek < sinceLast ? 0 : 1);
}

void Player::CheckForResetTimeContents() {
    CheckForResetAttendenceValues();
    CheckForResetQuestValues();
    CheckForResetWeekDungeon();
}

void Player::CheckForResetWeekDungeon() {
    if (!IsNewDaySince(weekDungeonDateTime)) return;
    weekDungeonDateTime = QZHttpManager::ServerNow();
    weekDungeonSelectedDayOfWeek = DayOfWeekOf(LocalNow());
    weekDungeonRewards.clear();
    weekDungeonTry = -1;
}

void Player::CheckForResetAttendenceValues() {
    if (IsOnAttendenceEvent()) UpdatedAttenceEvent();
}

// Not a mere query: when a new day is due, a full board of 28 goes back to 0. Until then it stays
// full.
bool Player::IsOnAttendenceEvent() {
    const bool isDue = ScreensLink::Get().IsAttendenceDebugMode()
                           ? QZHttpManager::ServerNow() >= attendenceLastTime + kDebugAttendenceDay
                           : IsNewDaySince(attendenceLastTime);
    if (isDue && attendenceCurrentNumber >= kAttendenceBoardDays) attendenceCurrentNumber = 0;
    return isDue;
}

// Does not test whether a day is due, so IsOnAttendenceEvent has to come first.
void Player::OnSaveAttendenceData() {
    attendenceLastTime = QZHttpManager::ServerNow();
    ++attendenceCurrentNumber;
    UpdatedAttenceEvent();
}
