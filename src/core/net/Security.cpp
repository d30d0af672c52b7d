/*
 * Gives static access to digests, encryption and request signing, with one shared `Cipher` behind
 * all but the digest.
 */
#include "core/net/Security.h"

#include "core/app/Settings.h"
#include "platform/Platform.h"
#include "platform/codec/Cipher.h"
#include "platform/codec/Digest.h"

const Cipher& Security::cipher() {
    // Built at the first call, so the settings must hold their `iv` and `salt` by then.
    static const Cipher shared{Settings::Get().iv, Settings::Get().salt};
    return shared;
}

Security::RequestSignature Security::SignRequest(std::string_view endpoint, std::string_view body,
                                                 std::string_view token) {
    // Only the main thread signs.
    static int64_t lastNumber = 0;
    // The first number is 1. It is part of the signed text and is also returned, because the two
    // must travel together.
    const int64_t number = ++lastNumber;
    const std::string text = Cipher::RequestText(endpoint, number, body);
    return {number, cipher().Sign(text, Platform::Get().device.uniqueId(), token)};
}

std::string Security::Md5(std::string_view text) {
    return Md5Hex(text);
}

std::string Security::AES_encrypt(std::string_view input, std::string_view key) {
    return cipher().Encrypt(input, key);
}

std::string Security::AES_decrypt(std::string_view input, std::string_view key) {
    // An empty plain text gives the same result as a failure.
    return cipher().Decrypt(input, key).value_or("");
}

std::string Security::MakeKey(std::string_view key, size_t length) {
    return cipher().MakeKey(key, length);
}
