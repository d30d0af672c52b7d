#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"

/// Prints what happens to the player for as long as it lives, one line an event: the seconds since it began, the
/// expedition's number, and `won STAGE`, `lost STAGE`, `party SIZE` or a currency with the amount earned.
class Chronicle {
public:
    explicit Chronicle(const double& clockSeconds);

private:
    void Note(std::string_view event, double value) const;

    const double& clockSeconds;
    const double startSeconds;
    std::vector<Subscription> subscriptions;
};
