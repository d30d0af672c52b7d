#pragma once

/// The arena's rules that the game tells the player of and the server keeps.
namespace protocol {

/// Fights that a player may start in 24 hours, over all the leagues of the arena; the sky tower has no such limit.
inline constexpr int kArenaDailyStarts = 100;

}  // namespace protocol
