/*
 * Enciphers and deciphers text in chained 32-byte blocks, with look-up tables that are worked out
 * at compile time from the field arithmetic. The constructor expands the key into 15 round keys
 * for enciphering, then derives the deciphering keys from them. Both directions run through the
 * same `Transform`, which takes its tables and row shifts from a `Direction`. `Encrypt` and
 * `Decrypt` start from the stored first chain block and change no member, so calls do not depend
 * on one another.
 */
#include "platform/codec/Rijndael256.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// A column is one word with row 0 in its low byte, so blocks are loaded and stored by copying.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kBlockBytes = Rijndael256::kBlockBytes;
// The class keeps its own `kColumns` and `Block` private, so they are repeated here. Both must
// stay the same array type, since round keys pass between the two.
constexpr size_t kColumns = kBlockBytes / 4;
using Block = std::array<uint32_t, kColumns>;
using ByteTable = std::array<uint8_t, 256>;

/// Multiplication in the cipher's field, GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles `a`; a bit that leaves the top is folded back with 0x1b. So 0x80 times 2 gives
        // 0x1b.
        a = static_cast<uint8_t>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

/// Each byte's inverse in the field, put through the affine map. 3 generates the field and 0xf6 is its inverse.
constexpr ByteTable MakeSubstitution() {
    constexpr uint8_t kAffineConstant = 0x63;
    // Sets only entry 0, as zero has no inverse and the loop below never reaches it.
    ByteTable box{kAffineConstant};
    uint8_t value = 1, inverse = 1;
    // `value` and `inverse` start at 1 and stay each other's inverse, as one is multiplied by 3
    // and the other by 3's inverse. The powers of 3 pass through the 255 non-zero bytes before
    // they return to 1, so the test must come after the first step. Entry 1 becomes 0x1f ^ 0x63 =
    // 0x7c.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ kAffineConstant;
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xf6);
    } while (value != 1);
    return box;
}

// Fills the whole table only because `box` is a permutation: entry 1 of the box is 0x7c, so entry
// 0x7c here is 1.
constexpr ByteTable Invert(const ByteTable& box) {
    ByteTable inverse{};
    for (size_t byte = 0; byte < box.size(); ++byte) inverse[box[byte]] = static_cast<uint8_t>(byte);
    return inverse;
}

/// What a byte in each of the four rows adds to its column, so that a round is 32 look-ups.
struct RoundTable {
    uint32_t rows[4][256] = {};

    // `mix` is the first column of the mixing matrix, and the others are that column rotated by a
    // row each, so one product serves four tables. With the forward box and {2, 1, 1, 3}, byte 0
    // becomes 0x63 and its column 0xa56363c6; the table for row 1 holds 0x6363c6a5.
    constexpr RoundTable(const ByteTable& box, std::array<uint8_t, 4> mix) {
        for (size_t byte = 0; byte < box.size(); ++byte) {
            uint32_t column = 0;
            for (int row = 0; row < 4; ++row) column |= uint32_t{Multiply(box[byte], mix[row])} << (8 * row);
            for (int row = 0; row < 4; ++row) rows[row][byte] = std::rotl(column, 8 * row);
        }
    }

    /// Row n is taken from the nth word.
    constexpr uint32_t Column(uint32_t a, uint32_t b, uint32_t c, uint32_t d) const {
        return rows[0][a & 0xff] ^ rows[1][b >> 8 & 0xff] ^ rows[2][c >> 16 & 0xff] ^ rows[3][d >> 24];
    }
    // With a `kNoMix` table this substitutes each byte and leaves it in its row.
    constexpr uint32_t Column(uint32_t word) const { return Column(word, word, word, word); }
};

/// Enciphering or deciphering: the two differ only in their tables and in the way the rows shift.
struct Direction {
    RoundTable round;
    RoundTable lastRound;
    // How many columns to the right rows 1 to 3 are read from; row 0 stays. For each row the two
    // directions add up to 8, a full turn, so one undoes the other.
    std::array<size_t, 3> rowShifts;
};

constexpr std::array<uint8_t, 4> kNoMix = {1, 0, 0, 0};
constexpr ByteTable kBox = MakeSubstitution();
constexpr ByteTable kInverseBox = Invert(kBox);
constexpr Direction kForward{{kBox, {2, 1, 1, 3}}, {kBox, kNoMix}, {1, 3, 4}};
constexpr Direction kBackward{{kInverseBox, {14, 9, 13, 11}}, {kInverseBox, kNoMix}, {7, 5, 4}};

template <const Direction& kDirection, size_t... kColumn>
inline Block Round(const RoundTable& table, const Block& state, const Block& key, std::index_sequence<kColumn...>) {
    constexpr auto kShifts = kDirection.rowShifts;
    // Forward, column 7 takes row 0 from column 7, row 1 from column 0, row 2 from column 2 and
    // row 3 from column 3.
    return {(table.Column(state[kColumn], state[(kColumn + kShifts[0]) % kColumns],
                          state[(kColumn + kShifts[1]) % kColumns], state[(kColumn + kShifts[2]) % kColumns]) ^
             key[kColumn])...};
}

Block Xor(Block a, const Block& b) {
    for (size_t column = 0; column < kColumns; ++column) a[column] ^= b[column];
    return a;
}

// Adds the first key alone, runs 13 mixing rounds, and ends with a round that does not mix. `keys`
// must be in the order of use, which for deciphering is the reverse.
template <const Direction& kDirection>
Block Transform(const Block& input, const auto& keys) {
    constexpr auto kEachColumn = std::make_index_sequence<kColumns>();
    Block state = Xor(input, keys.front());
    for (size_t round = 1; round + 1 < keys.size(); ++round) {
        state = Round<kDirection>(kDirection.round, state, keys[round], kEachColumn);
    }
    return Round<kDirection>(kDirection.lastRound, state, keys.back(), kEachColumn);
}

// Copying puts no demand on alignment, but 32 bytes must be readable from `bytes`.
Block Load(const char* bytes) {
    Block block;
    std::memcpy(block.data(), bytes, kBlockBytes);
    return block;
}

uint32_t Substitute(uint32_t word) {
    return kForward.lastRound.Column(word);
}

// Key and block are the same size, so one step of the key schedule gives exactly one round key.
// Columns must be done from left to right, as each takes in its left neighbour's new value.
// Rotating right by 8 moves row 1 into row 0, because row 0 is the low byte.
Block NextRoundKey(Block key, uint8_t roundConstant) {
    key[0] ^= Substitute(std::rotr(key.back(), 8)) ^ roundConstant;
    for (size_t column = 1; column < kColumns; ++column) {
        key[column] ^= column == kColumns / 2 ? Substitute(key[column - 1]) : key[column - 1];
    }
    return key;
}

/// The backward table unmixes after its own substitution, which the forward substitution cancels.
Block Unmix(Block key) {
    for (uint32_t& word : key) word = kBackward.round.Column(Substitute(word));
    return key;
}

}  // namespace

Rijndael256::Rijndael256(std::string_view key, std::string_view iv) {
    if (key.size() != kBlockBytes || iv.size() != kBlockBytes) {
        throw std::invalid_argument("Rijndael256 needs a key and an initialisation vector of 32 bytes");
    }
    firstChainBlock = Load(iv.data());

    encryptionKeys[0] = Load(key.data());
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round) {
        encryptionKeys[round] = NextRoundKey(encryptionKeys[round - 1], roundConstant);
        // Doubling is done in the field: the eighth round uses 0x80 and the ninth 0x1b.
        roundConstant = Multiply(roundConstant, 2);
    }

    // The outer two keys are only swapped, not unmixed, since the opening addition and the last
    // round do no mixing.
    decryptionKeys.front() = encryptionKeys.back();
    decryptionKeys.back() = encryptionKeys.front();
    for (size_t round = 1; round < kRounds; ++round) decryptionKeys[round] = Unmix(encryptionKeys[kRounds - round]);
}

std::string Rijndael256::Encrypt(std::string_view plain) const {
    // From 1 to 32, never 0, so that `Decrypt` always finds a padding to remove. A text of 5 bytes
    // gets 27 bytes of value 27, and one of 32 bytes gets a whole further block.
    const size_t padding = kBlockBytes - plain.size() % kBlockBytes;
    std::string bytes;
    bytes.reserve(plain.size() + padding);
    bytes.append(plain).append(padding, static_cast<char>(padding));

    Block chain = firstChainBlock;
    for (size_t offset = 0; offset < bytes.size(); offset += kBlockBytes) {
        // The block is combined with the cipher block before it, so blocks must be done in order.
        chain = Transform<kForward>(Xor(Load(&bytes[offset]), chain), encryptionKeys);
        std::memcpy(&bytes[offset], chain.data(), kBlockBytes);
    }
    return bytes;
}

std::optional<std::string> Rijndael256::Decrypt(std::string_view cipher) const {
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;

    std::string bytes(cipher.size(), '\0');
    Block chain = firstChainBlock;
    for (size_t offset = 0; offset < cipher.size(); offset += kBlockBytes) {
        const Block block = Load(&cipher[offset]);
        const Block plain = Xor(Transform<kBackward>(block, decryptionKeys), chain);
        std::memcpy(&bytes[offset], plain.data(), kBlockBytes);
        // The chain runs on the cipher block, not on the plain one.
        chain = block;
    }

    const size_t padding = static_cast<uint8_t>(bytes.back());
    // The range is tested first: a padding of 0 would match any ending.
    if (padding == 0 || padding > kBlockBytes || !bytes.ends_with(std::string(padding, bytes.back()))) {
        return std::nullopt;
    }
    bytes.erase(bytes.size() - padding);
    return bytes;
}
