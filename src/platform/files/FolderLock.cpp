/*
 * Holds an exclusive `flock` on a file named "lock" for as long as the object lives; the lock
 * counts, not the file's presence.
 */
#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "platform/files/Folders.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    CreatePrivateFolder(folder);
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot write to the data folder " + folder.string());
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(descriptor);
        throw std::runtime_error("Wendrel is already running on the data folder " + folder.string());
    }
}

FolderLock::~FolderLock() {
    // Closing releases the lock; the file stays.
    close(descriptor);
}
