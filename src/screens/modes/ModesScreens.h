#pragma once

#include "battle/ModesLink.h"

/// Shows the side modes' panels that the battle field asks for.
class ModesScreens : public ModesLink {
public:
    void ShowDungeonDetailPanel(const std::shared_ptr<Stage>& stage) override;
    void ShowPvpDetailPanel(const std::shared_ptr<Stage>& stage) override;
    void HideDetailPanels() override;
};
