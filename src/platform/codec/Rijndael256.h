#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Rijndael with a 256-bit block and a 256-bit key, in CBC mode with PKCS#7 padding. AES is the same cipher with
/// a 128-bit block only, which is why no library has this one.
class Rijndael256 {
public:
    static constexpr size_t kBlockBytes = 32;

    /// Throws `std::invalid_argument` unless the key and the initialisation vector are one block each.
    Rijndael256(std::string_view key, std::string_view iv);

    std::string Encrypt(std::string_view plain) const;
    /// None when the length or the padding is wrong.
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    static constexpr size_t kColumns = 8;
    static constexpr size_t kRounds = 14;
    using Block = std::array<uint32_t, kColumns>;

    std::array<Block, kRounds + 1> encryptionKeys;
    std::array<Block, kRounds + 1> decryptionKeys;
    Block firstChainBlock;
};
