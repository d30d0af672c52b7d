/*
 * Maps a whole file read-only until destruction; a failure at any step leaves the object empty.
 */
#include "engine/assets/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::MappedFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    // mmap rejects a length of zero.
    if (fstat(file, &status) == 0 && status.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
        if (mapped != MAP_FAILED) {
            data = mapped;
            size = static_cast<size_t>(status.st_size);
        }
    }
    // The mapping holds its own reference to the file, so it outlives the descriptor.
    close(file);
}

void MappedFile::ForgetPages() const {
    if (data) madvise(data, size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    if (data) munmap(data, size);
}
