/*
 * Writes a time as UTC text: second 0 gives "1970-01-01T00:00:00Z".
 */
#include "server/Time.h"

#include <fmt/chrono.h>

namespace server {

std::string ToText(Time time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time.time_since_epoch().count()));
}

}  // namespace server
