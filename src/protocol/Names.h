#pragma once

/// The rule of the names that players choose for others to see, a nickname and a guild's name alike: both sides
/// judge them with `unicode::CheckName`, which counts Korean, Japanese and Chinese characters two wide.
namespace protocol {

inline constexpr int kNarrowestName = 3;
inline constexpr int kWidestName = 16;

/// The first rule that a name breaks, in the order in which they are checked.
enum class NameFault { None, TooShort, TooLong, NotLettersOrDigits, OnlyDigits };

/// What the player is told of the fault, untranslated: the game's hint while it is typed, the server's refusal of
/// a name that got past it. Null for `None`.
const char* HintOf(NameFault fault);

}  // namespace protocol
