#pragma once

#include <functional>
#include <memory>
#include <string>

inline namespace Datas {
class Treasure;
}

/// What became of a reward that a slot, a day or a cell hands over.
enum class GrantResult { Given, Refused, Unknown };

/// Hands a reward item to the player. `mark` records the claim: at once for what goes straight into the player, and
/// in the save that stores its items for a box, so that a quit cannot keep the one without the other. Nothing is
/// marked when the bag lacks room (the player is told), a rune roll gives nothing, or the item is of no known kind.
/// `jewelCode` names the pet of pet pieces.
GrantResult GrantReward(const std::shared_ptr<Treasure>& prize, const std::string& jewelCode,
                        const std::function<void()>& mark);

/// Runs `claim`, which grants `prize` and marks it: at once for a box, whose panel stores the mark with its items, and
/// for anything else in a paid step of its own, so that a quit cannot show a claim that the server never stored.
/// `claim` checks again that the claim is still open, for a second tap may queue another. `shown` follows it.
void ClaimStored(const std::shared_ptr<Treasure>& prize, std::function<void()> claim, std::function<void()> shown = {});
