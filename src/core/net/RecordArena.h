#pragma once

#include <cstddef>
#include <new>

/// Room for the records that one read makes. Their blocks are carved in turn out of a few large ones, so that the
/// hundreds of records of a save take a few calls of the allocator to make, and to free with the next save, instead
/// of two each. A large block goes back when the last record carved from it is freed, whatever thread frees it, so a
/// record kept after its read holds at most the block that it lies in, and no block outlives its records.
///
/// While one lives, the records that `RecordType` makes on its thread come from it; an inner one serves until it
/// ends. Without one, each record is a block of its own.
class RecordArena {
public:
    /// A read of a shorter text makes its records blocks of their own: one of its few records kept would hold a
    /// whole block of the arena, where a long document's many records mostly live and go together.
    static constexpr size_t kShortestText = 16 * 1024;

    RecordArena();
    ~RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    /// From this thread's arena if it has one. Aligned as `new` aligns.
    static void* Allocate(size_t bytes);
    /// Takes back what `Allocate` gave, with the same size.
    static void Free(void* block, size_t bytes) noexcept;

private:
    struct Chunk;

    void* Carve(size_t size);
    void LetGoOfChunk() noexcept;
    static void Release(Chunk* chunk) noexcept;

    Chunk* chunk = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    size_t nextChunkBytes;
    RecordArena* outer;
};

/// Puts a record made by `std::allocate_shared`, and its counts, in the arena.
template <class Value>
struct RecordArenaAllocator {
    using value_type = Value;

    RecordArenaAllocator() = default;
    template <class Other>
    explicit(false) RecordArenaAllocator(const RecordArenaAllocator<Other>&) {}

    Value* allocate(size_t count) {
        static_assert(alignof(Value) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<Value*>(RecordArena::Allocate(count * sizeof(Value)));
    }
    void deallocate(Value* block, size_t count) noexcept { RecordArena::Free(block, count * sizeof(Value)); }

    template <class Other>
    bool operator==(const RecordArenaAllocator<Other>&) const {
        return true;
    }
};
