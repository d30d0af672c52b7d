/*
 * Finds the folders that the program reads from and writes to, and creates private ones.
 */
#include "platform/files/Folders.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace fs = std::filesystem;

fs::path FindProgramFolder(std::string_view name) {
    const fs::path start = fs::read_symlink("/proc/self/exe").parent_path();
    // For a program in /opt/game/bin this tries /opt/game/bin, /opt/game and /opt, but not the
    // root itself. A folder that cannot be examined counts as not having it.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code unreadable;
        if (fs::is_directory(folder / name, unreadable)) return folder / name;
    }
    throw std::runtime_error(fmt::format("The folder \"{}\" was not found in or above {}", name, start.string()));
}

fs::path DefaultDataFolder(std::string_view name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as it would depend on the working directory.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / name;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share" / name;
    throw std::runtime_error("There is no home folder to keep the data in; name one with --data-dir");
}

void CreatePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // True only when the folder was newly made, so one that already exists keeps its permissions.
    // Both calls report through the same `error`.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) {
        throw std::runtime_error(fmt::format("The folder {} cannot be created: {}", folder.string(), error.message()));
    }
}
