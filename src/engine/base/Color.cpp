/*
 * Parses the whole text after the # as one hexadecimal number, then lets the count of digits
 * decide how that number is cut into channels. An empty, overlong or partly read number gives no
 * color.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    if (error != std::errc() || end != text.end()) return std::nullopt;

    // Multiplying by 0x11 doubles the digit: "#fa0" reads as ff, aa, 00.
    const auto digit = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 0xf) * 0x11; };
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xff); };
    switch (text.size()) {
        case 3: return FromBytes(digit(2), digit(1), digit(0));
        case 6: return FromBytes(byte(2), byte(1), byte(0));
        case 8: return FromBytes(byte(3), byte(2), byte(1), byte(0));
        default: return std::nullopt;
    }
}
