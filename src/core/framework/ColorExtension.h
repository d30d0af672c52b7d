#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

/// Colours as the tags that labels understand.
class ColorExtension {
public:
    /// "#RRGGBB", each channel cut down rather than rounded.
    static std::string ConvertToHex(Color color);
    static std::string ConvertColorText(std::string_view text, std::string_view hex);
    static std::string ConvertColorText(std::string_view text, Color color);
};
