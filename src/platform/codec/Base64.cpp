/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions, with the decoder
 * working out the padding itself.
 */
#include "platform/codec/Base64.h"

#include <openssl/evp.h>

std::string EncodeBase64(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 6 / 3 * 4 = 8.
    // OpenSSL's closing NUL falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.empty()) return "";
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;

    // OpenSSL counts the padding as zero bytes, and gives fewer when it has skipped blanks.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (size != static_cast<int>(bytes.size())) return std::nullopt;
    // "QQ==" decodes to three bytes with a padding of 2, which leaves one.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
