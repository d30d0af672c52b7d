#pragma once

#include <chrono>
#include <string>

namespace server {

/// The server counts in whole seconds of UTC, as its dates are written.
using Time = std::chrono::sys_seconds;

/// "2024-03-01T09:05:07Z"
std::string ToText(Time time);

}  // namespace server
