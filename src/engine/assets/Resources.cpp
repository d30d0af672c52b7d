/*
 * Looks files up by relative path in an ordered list of folders, the main one at the front. The
 * folders and a revision that rises with each call that sets or adds one are shared by the whole
 * process.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Starts with one empty path, so there is a front before SetFolder runs, and lookups then go to
// the working directory.
std::vector<fs::path> folders(1);
int revision = 0;

// Compares whole components, so "a..b" passes while "a/../b" does not.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

ResourceError::ResourceError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)) {}

void Resources::SetFolder(fs::path folder) {
    folders = {std::move(folder)};
    ++revision;
}

const fs::path& Resources::Folder() {
    return folders.front();
}

void Resources::AddFolder(fs::path folder) {
    if (std::ranges::find(folders, folder) == folders.end()) folders.push_back(std::move(folder));
    ++revision;
}

int Resources::Revision() {
    return revision;
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        // With an error code, an entry that cannot be examined counts as absent instead of
        // throwing.
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    for (const fs::path& base : folders) {
        std::error_code ignored;
        // A folder that is missing under this base gives an empty range.
        for (const auto& entry : fs::recursive_directory_iterator(base / folder, ignored)) {
            if (entry.path().extension() != extension) continue;
            paths.push_back(entry.path().lexically_relative(base).replace_extension().generic_string());
        }
    }
    // Directories come in no fixed order.
    std::ranges::sort(paths);
    return paths;
}
