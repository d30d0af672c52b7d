#pragma once

#include <chrono>
#include <string_view>

#include "server/Time.h"

namespace server {

struct Season {
    int number;
    Time start;
    Time end;
};

/// A ranked competition. Its seasons follow one another without a gap, each from a Monday at midnight UTC.
struct League {
    std::string_view name;
    int heroMax;
    int seasonWeeks;
    /// A player fights in one of the arena's leagues each season; the others are open to all.
    bool isArena;

    Season SeasonAt(Time now) const;
    /// Null when there is none.
    static const League* Find(std::string_view name);
};

inline constexpr League kLeagues[] = {
    {"Master", 4, 1, true}, {"Wendrel", 4, 1, true}, {"Beginner", 4, 1, true},
    {"TwoTwo", 2, 1, true}, {"Sky", 4, 4, false},    {"Kingdom", 4, 4, false},
};

}  // namespace server
