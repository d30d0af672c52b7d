#pragma once

#include <filesystem>

/// Keeps other processes out of a data folder. The system releases it however the process ends.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `std::runtime_error` with a line fit to show the player when the folder
    /// is in use or cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};
