#pragma once

#include <optional>
#include <string>

#include "engine/base/Link.h"

/// What the battle needs of the event, store and account screens above it.
class MetaLink : public Link<MetaLink> {
public:
    /// A find rate that is raised for everybody on some days of the week.
    struct BuffData {
        enum class WeekBuffType { GoidFind, EquipFind, MaterialFind };

        WeekBuffType BuffType = WeekBuffType::GoidFind;
        std::string title;
        float buffValue = 0;
    };

    /// Today's buff, if there is one.
    virtual std::optional<BuffData> buffdata() { return std::nullopt; }
    /// Moves the running events on when a day has begun since the player's `previousDateTime`.
    virtual void OnCheckNextEventRewardOpen() {}
    /// Opens the one-time survey when it is due.
    virtual void CheckShowSurvey() {}
};
