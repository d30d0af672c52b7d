#pragma once

#include <memory>

#include "engine/base/Link.h"

inline namespace Datas {
class Stage;
}

/// What the battle needs of the side modes' screens above it.
class ModesLink : public Link<ModesLink> {
public:
    /// The panel shown during a dungeon, world boss or sky tower fight.
    virtual void ShowDungeonDetailPanel(const std::shared_ptr<Stage>& /*stage*/) {}
    /// The panel shown during a fight against another player's party.
    virtual void ShowPvpDetailPanel(const std::shared_ptr<Stage>& /*stage*/) {}
    virtual void HideDetailPanels() {}
};
