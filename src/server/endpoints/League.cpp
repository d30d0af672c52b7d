/*
 * Works out a league's season from the clock alone, counting whole season lengths from one fixed
 * Monday, and looks leagues up by name.
 */
#include "server/endpoints/League.h"

#include <algorithm>

namespace server {
namespace {

using namespace std::chrono;

constexpr sys_days kFirstMonday = 2018y / January / 1;

}  // namespace

Season League::SeasonAt(Time now) const {
    const weeks length(seasonWeeks);
    // The division drops the remainder: 30 days into a four-week league, 30 / 28 gives 1, so
    // season 2 runs from day 28 to day 56.
    const int seasonsPast = static_cast<int>((now - kFirstMonday) / length);
    const Time start = kFirstMonday + seasonsPast * length;
    return {seasonsPast + 1, start, start + length};
}

const League* League::Find(std::string_view name) {
    const auto league = std::ranges::find(kLeagues, name, &League::name);
    return league == std::end(kLeagues) ? nullptr : league;
}

}  // namespace server
