#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Enciphers texts under a key text, as the local store and the signatures of requests and replies do.
/// Both ends must use the same `iv` and `salt`, which come from the settings.
struct Cipher {
    std::string iv;
    std::string salt;

    /// Base64 text; "" when the key or `iv` has characters outside ASCII and so does not fill one block exactly.
    std::string Encrypt(std::string_view text, std::string_view key) const;
    /// None for bad Base64, bad padding or an unusable key. A wrong key nearly always shows as bad padding.
    std::optional<std::string> Decrypt(std::string_view base64, std::string_view key) const;

    /// The key text, lengthened with the salt and then with blanks, or cut, to `length` characters.
    std::string MakeKey(std::string_view key, size_t length) const;

    /// The sub-token that ties a body to a device and a token: "deviceId:md5(body)", enciphered under the token.
    std::string Sign(std::string_view body, std::string_view deviceId, std::string_view token) const;
    /// The device id inside a sub-token; none unless it was made for this body and token.
    std::optional<std::string> SignerOf(std::string_view subToken, std::string_view body, std::string_view token) const;

    /// What a request's sub-token signs: the endpoint's file name and the request's number as well as the body, so that
    /// a body signed for one endpoint is worthless at another, and a request signed once is worthless once it has
    /// arrived.
    static std::string RequestText(std::string_view endpoint, int64_t number, std::string_view body);
};
