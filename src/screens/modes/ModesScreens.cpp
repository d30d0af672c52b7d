#include "screens/modes/ModesScreens.h"

#include "screens/modes/DungeonDetailPanel.h"
#include "screens/modes/PvpDetailPanel.h"

void ModesScreens::ShowDungeonDetailPanel(const std::shared_ptr<Stage>& stage) {
    if (const auto panel = PvpDetailPanel::Instance()) panel->Hide();
    if (const auto panel = DungeonDetailPanel::Instance()) panel->Show(stage);
}

void ModesScreens::ShowPvpDetailPanel(const std::shared_ptr<Stage>& stage) {
    if (const auto panel = DungeonDetailPanel::Instance()) panel->Hide();
    if (const auto panel = PvpDetailPanel::Instance()) panel->Show(stage);
}

void ModesScreens::HideDetailPanels() {
    if (const auto panel = DungeonDetailPanel::Instance()) panel->Hide();
    if (const auto panel = PvpDetailPanel::Instance()) panel->Hide();
}
