/*
 * Measures an object's goal against the server's world clock and derives the countdown text and
 * the just-finished test from that one difference. An unset goal is sorted out first, so it yields
 * no text and never counts as reached.
 */
#include "guild/kingdom/KdObject.h"

#include <cmath>

#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"

namespace {

constexpr double kLatestGoalSeconds = 120;

/// Times of the year 2000 and before stand for none.
bool IsSet(DateTime moment) {
    return moment >= std::chrono::sys_days{std::chrono::year{2001} / 1 / 1};
}

}  // namespace

std::string KdObject::ConvertSecondsToText(double seconds) {
    // Rounding up keeps a running countdown at 1 or more: 61 seconds give 2, 1 second gives 1, and
    // 0 or less gives the finished text.
    const int minutes = CeilToInt(static_cast<float>(seconds) / 60.f);
    if (minutes <= 0) return Localization::Format("완료중");
    return Localization::Format("{0}분", minutes);
}

std::string KdObject::TimeTextCharacters() {
    // The ten digits stand in for the number, so any minute count is covered.
    return Localization::Format("완료중") + Localization::Format("{0}분", "0123456789");
}

Color KdObject::GetFlagColor() const {
    return Color::FromHex("#" + flagColor + "FF").value_or(Color::White());
}

double KdObject::GetRemainSecondsToGoal() const {
    return SecondsBetween(QZHttpManager::WorldNow(), goal);
}

bool KdObject::IsValidGoal() const {
    return IsSet(goal);
}

bool KdObject::IsGoal(float gap) const {
    if (!IsValidGoal()) return false;
    const double remain = GetRemainSecondsToGoal();
    // With a gap of 3 this holds from 3 to 120 seconds after the goal; a gap above 120 never
    // matches.
    return remain >= -kLatestGoalSeconds && remain <= -gap;
}

std::string KdObject::GetTimeText() const {
    return IsValidGoal() ? ConvertSecondsToText(GetRemainSecondsToGoal()) : "";
}

void KdObject::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("guildId", guildId);
    visit("x", x);
    visit("y", y);
    visit("guildName", guildName);
    visit("flagColor", flagColor);
    visit("goal", goal);
}
