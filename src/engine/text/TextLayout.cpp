/*
 * Breaks letters into lines that fit a width and stacks them downwards. The constructor takes one
 * line after another, each from where the one before told it to start; a finished line is measured
 * and added below the current size. Lines hold indices, so the letters themselves stay with the
 * caller.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

namespace {

/// Absorbs the rounding between measuring a text and being given that very width.
constexpr float kWidthSlack = 0.05f;
constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%、。，．・：；！？）」』】〉》ー…～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（「『【〈《";

// Hangul lies outside these ranges, which is why Korean breaks only at blanks.
bool IsWrittenWithoutSpaces(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return isIn(0x3000, 0x30ff) || isIn(0x3400, 0x9fff) || isIn(0xf900, 0xfaff) || isIn(0xff00, 0xff9f);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a blank keeps blanks at the end of the line they follow, where
    // TakeLine can trim them.
    if (TextLayout::IsBlank(after)) return false;
    if (TextLayout::IsBlank(before)) return true;
    return (IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after)) &&
           kNeverFirst.find(after) == std::u32string_view::npos && kNeverLast.find(before) == std::u32string_view::npos;
}

}  // namespace

TextLayout::TextLayout(std::span<const Letter> letters, const Options& options) : options(options) {
    // The bound is inclusive so that an empty text, or one that ends in a newline, still gets its
    // empty last line.
    for (size_t begin = 0; begin <= letters.size();) begin = TakeLine(letters, begin);
}

bool TextLayout::IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000' || character == U'\u200b';
}

float TextLayout::AdvanceOf(const Letter& letter) const {
    if (letter.character < U' ' && letter.character != U'\t') return 0;
    if (letter.character == U'\u200b') return 0;
    // Raising the character to a space gives a tab the width of a space.
    return Font::Current().Advance(std::max(letter.character, U' ')) * SizeOf(letter);
}

size_t TextLayout::TakeLine(std::span<const Letter> letters, size_t begin) {
    size_t lastBreak = begin;
    size_t end = begin;
    for (float width = 0; end < letters.size() && letters[end].character != U'\n'; ++end) {
        if (end > begin && MayBreakBetween(letters[end - 1].character, letters[end].character)) lastBreak = end;
        width += AdvanceOf(letters[end]);
        // The first letter is taken even if it is too wide, or the loop would never advance.
        // Blanks may hang over the edge. With room for three equal letters, "ab cd" overflows at
        // 'c', ends its line after 'b' and starts the next at 'c'.
        if (width <= options.width + kWidthSlack || end == begin || IsBlank(letters[end].character)) continue;

        if (lastBreak == begin) splitsWord = true;
        const size_t next = lastBreak == begin ? end : lastBreak;
        for (end = next; end > begin && IsBlank(letters[end - 1].character);) --end;
        AddLine(letters, begin, end);
        return next;
    }
    AddLine(letters, begin, end);
    // Steps over the newline; at the end of the letters this passes their count and ends the
    // constructor's loop.
    return end + 1;
}

void TextLayout::AddLine(std::span<const Letter> letters, size_t begin, size_t end) {
    Line line{begin, end, 0, begin == end ? SizeOf({}) : 0};
    for (const Letter& letter : letters.subspan(begin, end - begin)) {
        line.width += AdvanceOf(letter);
        line.fontSize = std::max(line.fontSize, SizeOf(letter));
    }
    const float height = line.fontSize * Font::kLineHeight;
    // Extra spacing goes above each line but the first: a height of 20 at a spacing of 1.5 leaves
    // a gap of 10.
    const float top = lines.empty() ? 0 : size.y + height * (options.lineSpacing - 1);
    line.baseline = top + line.fontSize * Font::kBaseline;
    size = {std::max(size.x, line.width), top + height};
    lines.push_back(line);
}
