#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// None when the text is not what `EncodeBase64` writes.
std::optional<std::string> DecodeBase64(std::string_view text);
