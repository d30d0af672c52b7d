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
        int timeValue = 0;
    };

    /// The popups that the buttons over the field open.
    enum class Popup { Notice, MailBox, EquipBook, Settings };

    /// The button of a popup that the game does not have is hidden.
    virtual bool Has(Popup) const { return false; }
    virtual void Show(Popup) {}
    virtual void Hide(Popup) {}
    /// Turns the store, which is already shown, to its diamonds.
    virtual void OpenCristalStore() {}

    /// Today's buff, if there is one.
    virtual std::optional<BuffData> buffdata() { return std::nullopt; }
    /// Moves the running events on when a day has begun since the player's `previousDateTime`.
    virtual void OnCheckNextEventRewardOpen() {}
    /// Counts progress towards the running events' quests.
    virtual void OnAddEventQuest(const std::string& /*code*/, int /*index*/) {}
    /// Whether an event has a reward waiting. The code "All" means any event, and the day -1 any day so far.
    virtual bool isAtiveAlarm(const std::string& /*code*/, int /*day*/) { return false; }
    /// Opens the one-time survey when it is due.
    virtual void CheckShowSurvey() {}
};
