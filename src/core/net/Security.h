#pragma once

#include <string>
#include <string_view>

struct Cipher;

/// Digests and enciphered texts, with the `iv` and `salt` of the settings.
class Security {
public:
    /// 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);
    /// Base64 text, or "" on any failure.
    static std::string AES_encrypt(std::string_view input, std::string_view key);
    /// The plain text, or "" on any failure.
    static std::string AES_decrypt(std::string_view input, std::string_view key);
    static std::string MakeKey(std::string_view key, size_t length);

    /// For signing requests and checking replies.
    static const Cipher& cipher();
};
