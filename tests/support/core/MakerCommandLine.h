#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The command line of a program that remakes files of the project: the one folder that it writes into, and --help.
struct MakerCommandLine {
    std::filesystem::path folder;

    /// The exit code when the program is to stop at once, after --help or a line that it cannot use.
    std::optional<int> Parse(int argc, char** argv, const std::string& name, const std::string& about,
                             const std::string& folderHint);
};
