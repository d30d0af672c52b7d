#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace server {

/// The server counts in whole seconds of UTC, as its dates are written.
using Time = std::chrono::sys_seconds;

/// "2024-03-01T09:05:07Z"
std::string ToText(Time time);

/// The seconds since 1970, as the tables keep a time.
inline int64_t Seconds(Time time) {
    return time.time_since_epoch().count();
}
inline Time TimeOfSeconds(int64_t seconds) {
    return Time(std::chrono::seconds(seconds));
}

}  // namespace server
