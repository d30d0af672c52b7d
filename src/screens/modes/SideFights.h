#pragma once

/// What the panels under the field share about leaving a side fight.
namespace SideFights {

/// Back to the expedition from a fight that has ended, once its chest has been opened; otherwise says to open it.
void LeaveEndedFight();

}  // namespace SideFights
