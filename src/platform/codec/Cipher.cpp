/*
 * Enciphers texts with Rijndael and carries the result as Base64. `Encrypt` and `Decrypt` both get
 * their cipher from `KeyedCipher`, which shapes key and `iv` through `MakeKey`. `Sign` and
 * `SignerOf` build on that pair to bind a device id to a body's digest.
 */
#include "platform/codec/Cipher.h"

#include <algorithm>

#include "platform/codec/Base64.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Rijndael256.h"

namespace {

// UTF-8 continuation bytes have the top bits 10; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

std::optional<Rijndael256> KeyedCipher(const Cipher& cipher, std::string_view keyText) {
    constexpr size_t kBytes = Rijndael256::kBlockBytes;
    const std::string key = cipher.MakeKey(keyText, kBytes);
    const std::string iv = cipher.MakeKey(cipher.iv, kBytes);
    // `MakeKey` counts characters but the cipher needs bytes, so a single two-byte letter makes
    // the key too long.
    if (key.size() != kBytes || iv.size() != kBytes) return std::nullopt;
    return Rijndael256(key, iv);
}

}  // namespace

std::string Cipher::Encrypt(std::string_view text, std::string_view key) const {
    const auto rijndael = KeyedCipher(*this, key);
    return rijndael ? EncodeBase64(rijndael->Encrypt(text)) : "";
}

std::optional<std::string> Cipher::Decrypt(std::string_view base64, std::string_view key) const {
    const auto rijndael = KeyedCipher(*this, key);
    const auto bytes = DecodeBase64(base64);
    if (!rijndael || !bytes) return std::nullopt;
    return rijndael->Decrypt(*bytes);
}

std::string Cipher::MakeKey(std::string_view key, size_t length) const {
    const std::string text = std::string(key) + salt + std::string(length, ' ');
    size_t characters = 0;
    // The count grows only at a character's first byte, so the cut never splits one. With length
    // 4, key "ab" and salt "xyz" give "abxy".
    const auto end =
        std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && characters++ == length; });
    return {text.begin(), end};
}

std::string Cipher::Sign(std::string_view body, std::string_view deviceId, std::string_view token) const {
    return Encrypt(std::string(deviceId) + ":" + Md5Hex(body), token);
}

std::string Cipher::RequestText(std::string_view endpoint, int64_t number, std::string_view body) {
    return std::string(endpoint) + "\n" + std::to_string(number) + "\n" + std::string(body);
}

std::optional<std::string> Cipher::SignerOf(std::string_view subToken, std::string_view body,
                                            std::string_view token) const {
    const auto text = Decrypt(subToken, token);
    if (!text) return std::nullopt;
    // The split is at the first colon, so a device id that holds one fails the digest comparison.
    const size_t colon = text->find(':');
    if (colon == std::string::npos || text->substr(colon + 1) != Md5Hex(body)) return std::nullopt;
    return text->substr(0, colon);
}
