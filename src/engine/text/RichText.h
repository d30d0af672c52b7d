#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// One character of a text, with what the tags around it say.
struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Bytes that are not UTF-8 become U+FFFD.
std::vector<Letter> ReadLiteralText(std::string_view text);
/// Obeys nested `<color=…>` and `<size=…>` tags. Anything else in angle brackets is ordinary text, and so is all that
/// stands between `<noparse>` and `</noparse>`.
std::vector<Letter> ReadRichText(std::string_view text);
/// The start of a rich text that shows its first `count` letters, for typing a line out: it ends between two
/// characters and never inside a tag, and the tags that it leaves open hold to its end.
std::string_view RichTextPrefix(std::string_view text, size_t count);
/// Wraps what a player wrote, so that a rich text around it shows its tags rather than obeying them.
std::string LiteralInRichText(std::string_view text);
std::string ToUtf8(const std::vector<Letter>& letters);
