/*
 * Reads whole files and replaces them by way of a draft that is renamed over the target.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A rename lasts through a power cut only once its folder is on disk. Failures are ignored, as the
// new file is already in place by then.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken gives a short read, and so none.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    // Beside the target, because a rename is a single step only within one file system.
    const std::string draft = file.string() + ".new";
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(draft.c_str(), "wbe"), std::fclose);
    // The bytes must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool isWritten = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!isWritten || std::rename(draft.c_str(), file.c_str()) != 0) {
        // Kept first, since `remove` may change `errno`.
        const int error = errno;
        std::remove(draft.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
    }
    SyncFolder(file.parent_path());
}
