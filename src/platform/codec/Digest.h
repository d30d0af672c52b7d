#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// The SHA-256 digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// The CRC-32, which is fast and shows damage but not tampering.
uint32_t Checksum(std::string_view bytes);

/// 128 unguessable bits as 32 hexadecimal digits, which is exactly one cipher key. They come from the system,
/// never from the game's seeded random source.
std::string RandomToken();
