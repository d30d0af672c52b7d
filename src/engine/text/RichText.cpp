/*
 * Turns UTF-8 text into letters that carry the colour and size in force, and turns letters back
 * into plain UTF-8. Reading a rich text and cutting its prefix share one walk, so both agree on
 * what is a tag and what is a letter. The walk eats its view from the front and keeps a stack of
 * values for each tag name; a letter gets the top of each stack. Wrapping literal text relies on
 * how that walk treats the end of a no-parse run.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include <utf8proc.h>

namespace {

constexpr char32_t kReplacement = 0xfffd;
// In bytes, both brackets included: an opening bracket whose closing one is not among these is
// ordinary text.
constexpr size_t kLongestTag = 24;
constexpr float kLargestSize = 300;
constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

// Needs a text that is not empty. Where decoding fails, a single byte is dropped, so the callers'
// loops always move on and try again at the next byte.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : kReplacement;
}

std::optional<float> ReadSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    // The number must fill the whole value, so "12px" is refused. The negated comparison refuses
    // NaN along with zero and negative sizes.
    if (error != std::errc() || end != value.end() || !(size > 0)) return std::nullopt;
    return std::min(size, kLargestSize);
}

/// The values of the open tags of one name.
template <class Value>
struct OpenTags {
    std::string_view name;
    std::optional<Value> (*read)(std::string_view);
    std::vector<Value> values;

    /// `tag` is what stands between the brackets. False when it is not a tag of this name.
    bool Obey(std::string_view tag) {
        if (tag.starts_with('/') && tag.substr(1) == name) {
            // An end tag with nothing open is still obeyed, so it vanishes instead of being shown.
            if (!values.empty()) values.pop_back();
            return true;
        }
        if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return false;
        const std::optional<Value> value = read(tag.substr(name.size() + 1));
        if (value) values.push_back(*value);
        // A value that cannot be read leaves the stack alone and makes the tag ordinary text.
        return value.has_value();
    }
    std::optional<Value> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }
};

/// Hands each letter of a rich text, with the length of the text up to its end, to `take`, until it answers false.
template <class Take>
void WalkRichText(std::string_view text, Take take) {
    const size_t whole = text.size();
    OpenTags<Color> colors{"color", Color::FromHex};
    OpenTags<float> sizes{"size", ReadSize};
    while (!text.empty()) {
        if (text.starts_with(kNoParse)) {
            text.remove_prefix(kNoParse.size());
            // A run that is never closed reaches to the end of the text.
            const size_t end = std::min(text.find(kNoParseEnd), text.size());
            for (std::string_view plain = text.substr(0, end); !plain.empty();) {
                const Letter letter{TakeCharacter(plain), colors.Innermost(), sizes.Innermost()};
                // The offset just past the letter in the whole text. With a 9-byte start, "ab" and
                // a 10-byte end, the first letter gives 21 - 12 + 2 - 1 = 10.
                if (!take(letter, whole - text.size() + end - plain.size())) return;
            }
            text.remove_prefix(std::min(end + kNoParseEnd.size(), text.size()));
            continue;
        }
        const size_t end = text.starts_with('<') ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (end != std::string_view::npos &&
            (colors.Obey(text.substr(1, end - 1)) || sizes.Obey(text.substr(1, end - 1)))) {
            text.remove_prefix(end + 1);
        } else {
            const Letter letter{TakeCharacter(text), colors.Innermost(), sizes.Innermost()};
            if (!take(letter, whole - text.size())) return;
        }
    }
}

}  // namespace

std::vector<Letter> ReadLiteralText(std::string_view text) {
    std::vector<Letter> letters;
    // A letter takes at least one byte, so this is enough.
    letters.reserve(text.size());
    while (!text.empty()) letters.push_back({TakeCharacter(text)});
    return letters;
}

std::vector<Letter> ReadRichText(std::string_view text) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    WalkRichText(text, [&](const Letter& letter, size_t) {
        letters.push_back(letter);
        return true;
    });
    return letters;
}

std::string_view RichTextPrefix(std::string_view text, size_t count) {
    size_t length = 0;
    WalkRichText(text, [&](const Letter&, size_t end) {
        // Stopping at the letter after the last counted one leaves out the tags between them. With
        // a 9-byte tag before "abc" and a count of 2, the result is the first 11 bytes.
        if (count == 0) return false;
        --count;
        length = end;
        return true;
    });
    return text.substr(0, length);
}

std::string LiteralInRichText(std::string_view text) {
    // Outside a run, its end is ordinary text: so an end that the player wrote closes the run, stands there as
    // written, and a new run opens after it.
    std::string wrapped(kNoParse);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(kNoParseEnd, at), text.size());
        wrapped.append(text.substr(at, end - at));
        if (end == text.size()) break;
        wrapped.append(kNoParseEnd).append(kNoParseEnd).append(kNoParse);
        at = end + kNoParseEnd.size();
    }
    // Closes the last run, which may be empty: an empty text gives a start directly followed by an
    // end.
    return wrapped.append(kNoParseEnd);
}

std::string ToUtf8(const std::vector<Letter>& letters) {
    std::string text;
    for (const Letter& letter : letters) {
        uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter.character), bytes));
    }
    return text;
}
