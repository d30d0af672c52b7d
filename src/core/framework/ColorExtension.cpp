/*
 * Turns a colour into hexadecimal text and wraps label text in a colour tag, the Color overload
 * going through the text one.
 */
#include "core/framework/ColorExtension.h"

#include <fmt/format.h>

#include "engine/base/Numbers.h"

std::string ColorExtension::ConvertToHex(Color color) {
    // A channel of 0.5 gives 127.5, cut to 127 and written as 7F.
    const auto toByte = [](float channel) { return SaturatingCast<uint8_t>(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b));
}

std::string ColorExtension::ConvertColorText(std::string_view text, std::string_view hex) {
    return fmt::format("<color={0}>{1}</color>", hex, text);
}

std::string ColorExtension::ConvertColorText(std::string_view text, Color color) {
    return ConvertColorText(text, ConvertToHex(color));
}
