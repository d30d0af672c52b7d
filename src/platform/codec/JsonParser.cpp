#include "platform/codec/JsonParser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
using simdjson::dom::element_type;

/// A parser that has read a large text gives its memory back, rather than keeping it for the life of the thread.
constexpr size_t kKeptCapacity = 1 << 20;

using Limits = UntrustedJsonLimits;

// simdjson's tape: one word a value, whose top byte tells its kind; a number takes a second word, and the word that
// opens a container holds its count (saturated) and where it ends.
constexpr uint64_t kCountMask = simdjson::internal::JSON_COUNT_MASK;

uint64_t KindOf(uint64_t word) {
    return word >> 56;
}

/// The entries of the container that opens at `at`, counted one by one where the tape's count is saturated.
size_t EntriesOf(const simdjson::dom::document& document, size_t at) {
    const uint64_t* tape = document.tape.get();
    const size_t count = (tape[at] >> 32) & kCountMask;
    if (count < kCountMask) return count;
    const size_t close = static_cast<uint32_t>(tape[at]) - 1;
    size_t counted = 0;
    for (size_t entry = at + 1; entry < close; ++counted) {
        // An object's member is its key and then its value.
        if (KindOf(tape[at]) == '{') ++entry;
        entry = NextOnTape(TapeRef(&document, entry));
    }
    return counted;
}

/// What a word of each kind tells the count of the work, one bit each.
enum WordTraits : uint8_t { kNumber = 1, kContainer = 2, kObject = 4 };

constexpr std::array<uint8_t, 256> kWordTraits = [] {
    std::array<uint8_t, 256> traits{};
    traits['l'] = traits['u'] = traits['d'] = kNumber;
    traits['['] = kContainer;
    traits['{'] = kContainer | kObject;
    return traits;
}();

constexpr size_t kBlock = 64;
constexpr uint64_t kEvenBits = 0x5555555555555555;

/// Of the words of a block of the tape, one bit each: those that might be a number's first word, those that might
/// open a container, and those that might open an object. A number's second word can look like any of them.
struct BlockKinds {
    uint64_t numbers = 0;
    uint64_t containers = 0;
    uint64_t objects = 0;
};

/// One bit of each of eight bytes, gathered into the low byte.
uint64_t GatherBits(uint64_t bytes, int bit) {
    constexpr uint64_t kLowBits = 0x0101010101010101;
    constexpr uint64_t kGather = 0x0102040810204080;
    return (((bytes >> bit) & kLowBits) * kGather) >> 56;
}

/// For any block, up to `kBlock` words.
BlockKinds KindsOf(const uint64_t* words, size_t size) {
    std::array<uint8_t, kBlock> traits{};
    for (size_t word = 0; word < size; ++word) traits[word] = kWordTraits[KindOf(words[word])];
    BlockKinds kinds;
    for (size_t eight = 0; eight < kBlock; eight += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, &traits[eight], sizeof bytes);
        kinds.numbers |= GatherBits(bytes, 0) << eight;
        kinds.containers |= GatherBits(bytes, 1) << eight;
        kinds.objects |= GatherBits(bytes, 2) << eight;
    }
    return kinds;
}

#if defined(__x86_64__)
/// The kinds of two runs of four words, those of the first in the low halves of the four lanes.
[[gnu::target("avx2")]] __m256i PairedKinds(const uint64_t* low, const uint64_t* high) {
    const __m256i lows = _mm256_srli_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(low)), 56);
    const __m256i highs = _mm256_srli_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(high)), 56);
    return _mm256_or_si256(lows, _mm256_slli_epi64(highs, 32));
}

/// The kinds of 32 words, a byte each and in their order: the top bytes are packed two, four and then eight to a
/// lane, which leaves them in an order that the last two moves undo.
[[gnu::target("avx2")]] __m256i KindBytesOf(const uint64_t* words) {
    const __m256i first = _mm256_packus_epi32(PairedKinds(words, words + 4), PairedKinds(words + 8, words + 12));
    const __m256i second =
        _mm256_packus_epi32(PairedKinds(words + 16, words + 20), PairedKinds(words + 24, words + 28));
    const __m256i mixed = _mm256_permute4x64_epi64(_mm256_packus_epi16(first, second), 0b11'01'10'00);
    const __m256i order = _mm256_setr_epi8(0, 2, 8, 10, 1, 3, 9, 11, 4, 6, 12, 14, 5, 7, 13, 15,  //
                                           0, 2, 8, 10, 1, 3, 9, 11, 4, 6, 12, 14, 5, 7, 13, 15);
    return _mm256_shuffle_epi8(mixed, order);
}

[[gnu::target("avx2")]] uint64_t BitsOf(__m256i bytes, char kind) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(kind))));
}

/// As `KindsOf` for a whole block, with no load that waits on a table.
[[gnu::target("avx2")]] BlockKinds KindsOfWholeBlock(const uint64_t* words) {
    BlockKinds kinds;
    for (size_t half = 0; half < kBlock; half += 32) {
        const __m256i bytes = KindBytesOf(words + half);
        const uint64_t objects = BitsOf(bytes, '{');
        kinds.numbers |= (BitsOf(bytes, 'l') | BitsOf(bytes, 'u') | BitsOf(bytes, 'd')) << half;
        kinds.containers |= (BitsOf(bytes, '[') | objects) << half;
        kinds.objects |= objects << half;
    }
    return kinds;
}

bool HasWideWords() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

BlockKinds KindsOfBlock(const uint64_t* words, size_t size) {
#if defined(__x86_64__)
    if (size == kBlock && HasWideWords()) return KindsOfWholeBlock(words);
#endif
    return KindsOf(words, size);
}

/// The words of a block of the tape that are a number's first word, given which words might be (`numbers`): in a
/// run of such words each second one is the value of the one before it. `isContinued` says that the block starts
/// with the value of a number in the block before.
uint64_t NumberStarts(uint64_t numbers, bool isContinued) {
    numbers &= ~uint64_t{isContinued};
    const uint64_t runStarts = numbers & ~(numbers << 1);
    // Adding a run's first bit clears the run, and so marks the runs that start on an even bit.
    const uint64_t evenRuns = numbers & ~(numbers + (runStarts & kEvenBits));
    const uint64_t oddRuns = numbers & ~evenRuns;
    return (evenRuns & kEvenBits) | (oddRuns & ~kEvenBits);
}

/// What reading the document into an ordered tree would take, as `Limits::kMaxWork` counts it: for each member the
/// number of members up to it in its object, and the commas between entries. None when an object is too wide.
///
/// One pass over the tape, since nothing depends on where a container sits. Stepping from value to value would make
/// every load wait for the one before, and branch on each value's kind, so the words are looked at in blocks, all of
/// them, and a number's second word is told from a value by the bits of the block.
std::optional<size_t> WorkOf(const simdjson::dom::document& document) {
    const uint64_t* tape = document.tape.get();
    // The root's word holds where the tape ends.
    const size_t end = tape[0] & simdjson::internal::JSON_VALUE_MASK;
    size_t work = 1;
    bool isContinued = false;
    for (size_t base = 1; base < end; base += kBlock) {
        const BlockKinds kinds = KindsOfBlock(tape + base, std::min(kBlock, end - base));
        const uint64_t starts = NumberStarts(kinds.numbers, isContinued);
        const uint64_t values = ~((starts << 1) | uint64_t{isContinued});
        isContinued = (starts >> (kBlock - 1)) != 0;
        for (uint64_t open = kinds.containers & values; open != 0; open &= open - 1) {
            const size_t offset = static_cast<size_t>(std::countr_zero(open));
            const size_t count = EntriesOf(document, base + offset);
            work += count > 1 ? count - 1 : 0;
            if ((kinds.objects >> offset) & 1) {
                if (count > Limits::kMaxMembers) return std::nullopt;
                work += count * (count + 1) / 2;
            }
        }
    }
    return work;
}

void Build(JsonValue value, Json& out) {
    switch (value.type()) {
        case element_type::ARRAY:
            out = Json::array();
            for (const JsonValue entry : simdjson::dom::array(value)) Build(entry, out.emplace_back());
            return;
        case element_type::OBJECT:
            out = Json::object();
            for (const auto member : simdjson::dom::object(value)) Build(member.value, out[member.key]);
            return;
        case element_type::INT64: out = int64_t(value); return;
        case element_type::UINT64: out = uint64_t(value); return;
        case element_type::DOUBLE: out = double(value); return;
        case element_type::STRING: out = std::string_view(value); return;
        case element_type::BOOL: out = bool(value); return;
        case element_type::NULL_VALUE: break;
    }
    out = nullptr;
}

}  // namespace

std::shared_ptr<JsonParser> JsonParser::Borrow() {
    thread_local std::vector<std::unique_ptr<JsonParser>> idle;
    if (idle.empty()) {
        idle.push_back(std::make_unique<JsonParser>());
        if (idle.back()->parser.allocate(0, Limits::kMaxDepth)) throw std::bad_alloc();
    }
    JsonParser* parser = idle.back().release();
    idle.pop_back();
    return std::shared_ptr<JsonParser>(parser, [](JsonParser* returned) {
        std::unique_ptr<JsonParser> kept(returned);
        // A smaller capacity would shrink only the parser's indexes; its document would keep the tape of the
        // largest text. So such a parser goes whole.
        if (kept->parser.capacity() > kKeptCapacity) return;
        idle.push_back(std::move(kept));
    });
}

std::optional<JsonValue> JsonParser::Parse(JsonBytes text, size_t maxWork) {
    JsonValue root;
    const bool isPadded = text.capacity - text.text.size() >= simdjson::SIMDJSON_PADDING;
    if (parser.parse(text.text.data(), text.text.size(), !isPadded).get(root)) return std::nullopt;
    const auto work = WorkOf(parser.doc);
    if (!work || *work > maxWork) return std::nullopt;
    return root;
}

Json ToOrderedJson(JsonValue value) {
    Json json;
    Build(value, json);
    return json;
}

std::string_view TypeName(JsonValue value) {
    switch (value.type()) {
        case element_type::ARRAY: return "array";
        case element_type::OBJECT: return "object";
        case element_type::INT64:
        case element_type::UINT64:
        case element_type::DOUBLE: return "number";
        case element_type::STRING: return "string";
        case element_type::BOOL: return "boolean";
        case element_type::NULL_VALUE: break;
    }
    return "null";
}
