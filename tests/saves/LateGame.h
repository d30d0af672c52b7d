#pragma once

/// Turns the live player's new game into one at stage 1500: a dozen heroes, 500 items, runes, materials and plenty of
/// every currency.
void AdvanceToLateGame();
