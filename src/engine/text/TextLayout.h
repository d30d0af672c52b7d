#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/text/RichText.h"

/// A text broken into lines in the current font: Korean and Latin between words, Japanese and Chinese between
/// characters.
struct TextLayout {
    struct Options {
        float fontSize = 0;
        /// A factor on the font size and on the sizes that tags give.
        float shrink = 1;
        float width = std::numeric_limits<float>::infinity();
        float lineSpacing = 1;
    };
    struct Line {
        /// Indices of letters.
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        /// The size of its largest letter.
        float fontSize = 0;
        /// Down from the top of the text.
        float baseline = 0;
    };

    Options options;
    std::vector<Line> lines;
    Vec2 size;
    /// True when a word was too long for a line of its own.
    bool splitsWord = false;

    TextLayout() = default;
    TextLayout(std::span<const Letter> letters, const Options& options);

    float SizeOf(const Letter& letter) const { return letter.size.value_or(options.fontSize) * options.shrink; }
    float AdvanceOf(const Letter& letter) const;
    static bool IsBlank(char32_t character);

private:
    /// Adds the line that starts at `begin` and gives the start of the next.
    size_t TakeLine(std::span<const Letter> letters, size_t begin);
    void AddLine(std::span<const Letter> letters, size_t begin, size_t end);
};
