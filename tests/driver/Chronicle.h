#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"

/// Prints what happens to the player for as long as it lives, one line an event: the seconds since it began, the
/// expedition's number, and `won STAGE` or `lost STAGE` on the expedition, `party SIZE`, a currency with the amount
/// earned, or the name of a side mode with 1 when the bot first uses it.
class Chronicle {
public:
    explicit Chronicle(const double& clockSeconds);

    void Note(std::string_view event, double value) const;

private:
    const double& clockSeconds;
    const double startSeconds;
    std::vector<Subscription> subscriptions;
};
