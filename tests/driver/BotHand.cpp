/*
 * Finds a named target on the screen, taps it and lets game time pass so that the next look sees
 * the result. The modes used are kept as bits in the game's state, so they outlast a single hand.
 */
#include "driver/BotHand.h"

#include <algorithm>

#include "battle/world/WorldManager.h"
#include "driver/Game.h"
#include "driver/Screen.h"

namespace {

constexpr double kSettleSeconds = 0.5;
/// How long a tap waits for the next of a row of buttons of one name.
constexpr double kNextPatience = 0.5;
constexpr int kMostBackPresses = 6;

/// In the order of the bits in `RunState::botModesUsed`.
constexpr std::string_view kModes[] = {"dungeon", "hidden", "arena", "tower", "boss",    "guild",
                                       "quest",   "attend", "mail",  "event", "gattend", "gcollect",
                                       "donate",  "kmove",  "kloot", "kbuild"};

}  // namespace

bool BotHand::TryTap(std::string_view target, double patience) {
    Screen::Aim aim;
    // Each check aims afresh, and the aim that ends the wait is the one tapped.
    if (!game.WaitUntil([&] { return (aim = Screen().AimAt(target, true)).point.has_value(); }, patience)) {
        return false;
    }
    game.Tap(*aim.point);
    game.Wait(kSettleSeconds);
    return true;
}

int BotHand::TapEach(std::string_view target, int most) {
    int taps = 0;
    while (taps < most && TryTap(target, kNextPatience)) ++taps;
    return taps;
}

void BotHand::ClosePopups() {
    // A popup that outlasts six presses stays open, rather than holding the bot here.
    for (int presses = 0; presses < kMostBackPresses && WorldManager::CheckExistPopup(); ++presses) {
        game.PressBack();
        game.Wait(kSettleSeconds);
    }
}

void BotHand::Note(std::string_view mode) {
    const auto index = std::ranges::find(kModes, mode) - std::begin(kModes);
    if (index == std::ssize(kModes)) throw std::logic_error("the bot uses a mode that it does not know");
    // "arena" has index 2, so its bit is 4; reordering the names would change what bits already
    // set mean.
    const auto bit = 1u << index;
    if ((game.state.botModesUsed & bit) == 0 && game.chronicle) game.chronicle->Note(mode, 1);
    game.state.botModesUsed |= bit;
}
