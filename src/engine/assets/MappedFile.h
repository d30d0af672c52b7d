#pragma once

#include <cstddef>
#include <string>

/// A file that is read as memory. Only the pages that are read take room, and reading them calls the system no more.
class MappedFile {
public:
    /// Empty when the file cannot be read.
    explicit MappedFile(const std::string& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const void* Data() const { return data; }
    size_t Size() const { return size; }
    bool IsEmpty() const { return size == 0; }
    /// Lets the pages read so far go from the process's memory. The system still caches them, so reading them again
    /// is a matter of microseconds.
    void ForgetPages() const;

private:
    void* data = nullptr;
    size_t size = 0;
};
