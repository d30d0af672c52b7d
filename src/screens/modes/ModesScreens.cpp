/*
 * Keeps at most one of the two detail panels in view by hiding the other before it shows one,
 * without creating a panel merely to hide it.
 */
#include "screens/modes/ModesScreens.h"

#include "screens/modes/DungeonDetailPanel.h"
#include "screens/modes/PvpDetailPanel.h"

namespace {

/// A panel that was never looked for has never been shown either.
template <class Panel>
void HideIfShown() {
    if (Panel::IsInstanced()) Panel::Instance()->Hide();
}

}  // namespace

void ModesScreens::ShowDungeonDetailPanel(const std::shared_ptr<Stage>& stage) {
    HideIfShown<PvpDetailPanel>();
    // If no panel can be had, the request is dropped, though the other panel is already hidden.
    if (const auto panel = DungeonDetailPanel::Instance()) panel->Show(stage);
}

void ModesScreens::ShowPvpDetailPanel(const std::shared_ptr<Stage>& stage) {
    HideIfShown<DungeonDetailPanel>();
    if (const auto panel = PvpDetailPanel::Instance()) panel->Show(stage);
}

void ModesScreens::HideDetailPanels() {
    HideIfShown<DungeonDetailPanel>();
    HideIfShown<PvpDetailPanel>();
}
