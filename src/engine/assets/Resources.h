#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A resource that is missing or malformed; the message begins with its file and line.
class ResourceError : public std::runtime_error {
public:
    /// Line 0 stands for the file as a whole.
    ResourceError(std::string_view file, int line, std::string_view problem);
};

/// The folder of files that the game loads by path.
class Resources {
public:
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();
    /// Adds a folder that is searched when the main one lacks a file, until the next `SetFolder`.
    static void AddFolder(std::filesystem::path folder);
    /// Changes with each of those two calls, so that what remembers a folder's contents can tell.
    static int Revision();

    /// The file at `path` (with its extension), if there is one. A path cannot leave the folder.
    static std::optional<std::filesystem::path> Locate(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    /// The sorted paths, without `extension` (".xml"), of such files in and below a folder.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};
