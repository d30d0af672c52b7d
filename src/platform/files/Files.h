#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// None when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file durably and in one step: after a crash it holds either the old or the new bytes.
/// Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
