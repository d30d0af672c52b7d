#pragma once

#include <string>

#include "engine/base/Link.h"

/// What the rules ask of the battle field and its HUD. Without a field nothing is found and nothing is shown.
class BattleLink : public Link<BattleLink> {
public:
    /// The find rates of the party that is fighting; 0 is no bonus.
    virtual double GetBattleGoldFind() { return 0; }
    virtual double GetBattleEquipFind() { return 0; }
    virtual double GetBattleMaterialFind() { return 0; }

    /// Whether the stage being fought belongs to the expedition.
    virtual bool IsFellowshipStage() { return true; }

    /// Queues a toast.
    virtual void AddNotificationText(const std::string& /*text*/) {}
};
