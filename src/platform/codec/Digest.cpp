/*
 * Computes digests and checksums and draws random tokens, using OpenSSL and zlib. Digests and
 * tokens leave as text through `ToHex`, and a failure reported by OpenSSL becomes an exception.
 */
#include "platform/codec/Digest.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace {

constexpr size_t kTokenBytes = 16;

std::string DigestHex(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("OpenSSL could not compute a digest");
    }
    // Only the first `size` bytes of the buffer are filled: 16 for MD5, 32 for SHA-256.
    return ToHex({reinterpret_cast<const char*>(digest), size});
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // The byte must be unsigned, since a negative `char` would shift to a negative index. 0xa7
    // gives 'a', then '7'.
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

std::string Md5Hex(std::string_view bytes) {
    // Looking the algorithm up takes longer than the digest of a record's key.
    static const EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return DigestHex(bytes, md5);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

uint32_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string RandomToken() {
    std::string bytes(kTokenBytes, '\0');
    // Without this check a failed draw could pass off the zero-filled buffer as a token.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), kTokenBytes) != 1) {
        throw std::runtime_error("The system's random source is not available");
    }
    return ToHex(bytes);
}
