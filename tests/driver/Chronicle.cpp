/*
 * Listens to the player's events and prints those that pass its filters, one line each. The
 * handlers capture the object itself, so it must stay where it was built.
 */
#include "driver/Chronicle.h"

#include <fmt/format.h>

#include "player/Player.h"
#include "player/stage/Stage.h"

// The clock is held by reference and its start by value, so their difference is the time since
// construction: begun at 120 s, an event at 123.5 s prints 3.5.
Chronicle::Chronicle(const double& clockSeconds) : clockSeconds(clockSeconds), startSeconds(clockSeconds) {
    const auto listen = [this](auto& event, auto call) { subscriptions.push_back(event.Subscribe(call)); };
    // Side fights have stages of their own, which say nothing of the expedition's.
    listen(Player::VictoryStageEvent, [this](const auto& stage) {
        if (stage->IsFellowshipStage()) Note("won", stage->level);
    });
    listen(Player::DefeatStageEvent, [this](const auto& stage) {
        if (stage->IsFellowshipStage()) Note("lost", stage->level);
    });
    listen(Player::UpdatedHeroPlaceEvent, [this](const auto&) {
        Note("party", static_cast<double>(Player::main().GetHeroes(Creature::Type::Battle).size()));
    });
    listen(Player::AddedJewelEvent, [this](Jewel::Type type, const std::string&, double amount) {
        if (type != Jewel::Type::Gold && amount > 0) Note(EnumName(type), amount);
    });
}

void Chronicle::Note(std::string_view event, double value) const {
    fmt::print("{:.1f} {} {} {}\n", clockSeconds - startSeconds, Player::main().fellowshipCount, event, value);
}
