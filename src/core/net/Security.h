#pragma once

#include <cstdint>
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

    /// A sub-token and the number that it covers, which no other request of this run has.
    struct RequestSignature {
        int64_t number = 0;
        std::string subToken;
    };
    /// Signs a request for this device under the token, with the run's next number. The server takes each number of
    /// a login once, so a request that is sent again must be signed again.
    static RequestSignature SignRequest(std::string_view endpoint, std::string_view body, std::string_view token);
};
