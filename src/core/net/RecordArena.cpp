#include "core/net/RecordArena.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include <sanitizer/asan_interface.h>

struct RecordArena::Chunk {
    /// The records carved from it that are not yet freed, and one while an arena still carves from it.
    std::atomic<size_t> live = 1;
    /// Its whole size, its own header included.
    size_t bytes;
};

namespace {

constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Before each block, the chunk that it lies in, or null for a block of its own.
constexpr size_t kHeader = kAlign;
/// Before a chunk's first block, its `Chunk`.
constexpr size_t kChunkHeader = kAlign;
/// A read's first chunk is small, so that a text just long enough to be carved leaves little of it unused; each next
/// one doubles, up to the largest, which stays below the size at which the allocator maps memory of its own.
constexpr size_t kFirstChunk = 8 * 1024;
constexpr size_t kLargestChunk = 64 * 1024;
/// A record larger than this is a block of its own, so that a chunk is never mostly one record.
constexpr size_t kLargestCarved = kFirstChunk / 4;

thread_local RecordArena* current = nullptr;

constexpr size_t RoundUp(size_t bytes) {
    return (bytes + kAlign - 1) / kAlign * kAlign;
}

}  // namespace

RecordArena::RecordArena() : nextChunkBytes(kFirstChunk), outer(std::exchange(current, this)) {}

RecordArena::~RecordArena() {
    LetGoOfChunk();
    current = outer;
}

void* RecordArena::Allocate(size_t bytes) {
    const size_t size = kHeader + RoundUp(bytes);
    if (current && bytes <= kLargestCarved) return current->Carve(size);
    char* const block = static_cast<char*>(::operator new(size));
    *reinterpret_cast<Chunk**>(block) = nullptr;
    return block + kHeader;
}

void* RecordArena::Carve(size_t size) {
    static_assert(sizeof(Chunk) <= kChunkHeader);
    if (size > static_cast<size_t>(end - next)) {
        LetGoOfChunk();
        char* const bytes = static_cast<char*>(::operator new(nextChunkBytes));
        chunk = new (bytes) Chunk{.bytes = nextChunkBytes};
        // Under the address sanitizer only the blocks handed out can be touched, so that an overrun into a block's
        // header or the room not yet carved is caught, and so is a use of a freed record.
        ASAN_POISON_MEMORY_REGION(bytes + kChunkHeader, nextChunkBytes - kChunkHeader);
        next = bytes + kChunkHeader;
        end = bytes + nextChunkBytes;
        nextChunkBytes = std::min(nextChunkBytes * 2, kLargestChunk);
    }
    chunk->live.fetch_add(1, std::memory_order_relaxed);
    char* const block = next;
    next += size;
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    *reinterpret_cast<Chunk**>(block) = chunk;
    ASAN_POISON_MEMORY_REGION(block, kHeader);
    return block + kHeader;
}

void RecordArena::Free(void* block, size_t bytes) noexcept {
    char* const start = static_cast<char*>(block) - kHeader;
    ASAN_UNPOISON_MEMORY_REGION(start, kHeader);
    Chunk* const owner = *reinterpret_cast<Chunk**>(start);
    if (!owner) return ::operator delete(start);
    ASAN_POISON_MEMORY_REGION(start, kHeader + RoundUp(bytes));
    Release(owner);
}

void RecordArena::Release(Chunk* chunk) noexcept {
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        const size_t bytes = chunk->bytes;
        chunk->~Chunk();
        ASAN_UNPOISON_MEMORY_REGION(chunk, bytes);
        ::operator delete(chunk);
    }
}

void RecordArena::LetGoOfChunk() noexcept {
    if (!chunk) return;
    // The arena's own count, so that a chunk whose records are all freed goes back now.
    Release(chunk);
    chunk = nullptr;
    next = end = nullptr;
}
