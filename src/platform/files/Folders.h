#pragma once

#include <filesystem>
#include <string_view>

/// A folder that ships with the program, such as "resources" or "content": the nearest one beside or above the
/// executable, whatever the working directory. Throws `std::runtime_error` with a line fit to show the player.
std::filesystem::path FindProgramFolder(std::string_view name);

/// `name` within the user's XDG data folder. It is not created.
std::filesystem::path DefaultDataFolder(std::string_view name);

/// Creates the folder, readable by its owner only, unless it exists.
void CreatePrivateFolder(const std::filesystem::path& folder);
