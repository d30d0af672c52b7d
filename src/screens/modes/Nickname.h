#pragma once

#include <functional>

/// The nickname that other players see on rankings. A player without one chooses it, and the server, which keeps
/// every name unique, accepts or refuses it, before any mode that ranks players is entered.
namespace Nickname {

/// Runs `named` at once when the player has a nickname, else after the name popup has set one.
void EnsureThen(std::function<void()> named);

}  // namespace Nickname
