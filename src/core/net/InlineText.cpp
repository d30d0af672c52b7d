/*
 * Keeps an assigned text in the inline letters or, above 32 letters, in a block.
 */
#include "core/net/InlineText.h"

#include <algorithm>

InlineText& InlineText::operator=(std::string_view text) {
    if (text.size() > kInlineSize) {
        // The text may be this one's own.
        longText = std::make_unique<std::string>(text);
        return *this;
    }
    std::copy(text.begin(), text.end(), letters.begin());
    size = static_cast<uint8_t>(text.size());
    // Freed last, since the text may lie in this block.
    longText.reset();
    return *this;
}
