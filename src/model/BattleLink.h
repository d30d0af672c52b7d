#pragma once

#include <string>

#include "engine/base/Link.h"
#include "engine/scene/Handle.h"

class CreatureSprite;

/// What the rules ask of the battle field and its HUD. Without a field nothing is found and nothing is shown.
class BattleLink : public Link<BattleLink> {
public:
    /// The find rates of the party that is fighting; 0 is no bonus.
    virtual double GetBattleGoldFind() { return 0; }
    virtual double GetBattleEquipFind() { return 0; }
    virtual double GetBattleMaterialFind() { return 0; }

    /// Whether the stage being fought belongs to the expedition.
    virtual bool IsFellowshipStage() { return true; }
    /// Whether the unit is a boss of the kind that has music of its own.
    virtual bool IsKingBoss(const Handle<CreatureSprite>& /*unit*/) { return false; }

    /// The share of its health that the stage's first boss has left.
    virtual double GetFirstBossHpRate() { return 1; }

    virtual bool IsActivePotion(bool /*isSuper*/) { return false; }
    virtual void AddSuperPotion(float /*time*/, bool /*isSuper*/) {}

    // Reports to the game services, read from the live player.
    virtual void UpdateStackStageLeaderboard() {}
    virtual void UpdateTopStageLeaderboard() {}
    virtual void UpdateTopStageArchivement() {}
    virtual void UpdateEquipGradeCountArchivement() {}
    virtual void UpdateHeroGradeCountArchivement() {}

    /// Queues a toast.
    virtual void AddNotificationText(const std::string& /*text*/) {}
};
