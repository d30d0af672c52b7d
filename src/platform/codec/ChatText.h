#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The texts on the hosted chat service's channels, which the game and its server both write and read:
/// "time|kind|text|id", the kind being "Chat" or "Cmd" and the id a stored line's, 0 for a command.
namespace chattext {

inline constexpr size_t kFieldCount = 4;

/// The separators in `text` become blanks, so that it stays one field.
std::string Join(std::string_view time, std::string_view kind, std::string text, int64_t id);
/// The fields between the separators; a text without one is a single field.
std::vector<std::string> Fields(std::string_view text);

}  // namespace chattext
