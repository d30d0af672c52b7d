#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// A text that is kept within its owner when it has up to 32 letters, as a record's key (empty or a digest of 32
/// letters) and an item's code nearly always have: a save holds hundreds of each, and a `std::string` keeps only 15
/// letters without a block of its own. A text of any other length is kept too, in a block, since a save is written
/// back as it was read.
class InlineText {
public:
    static constexpr size_t kInlineSize = 32;

    InlineText() = default;
    explicit InlineText(std::string_view text) { *this = text; }
    InlineText(const InlineText& other) { *this = std::string_view(other); }
    InlineText& operator=(const InlineText& other) { return *this = std::string_view(other); }
    InlineText& operator=(std::string_view text);
    InlineText& operator=(const std::string& text) { return *this = std::string_view(text); }
    InlineText& operator=(const char* text) { return *this = std::string_view(text); }

    operator std::string_view() const {
        return longText ? std::string_view(*longText) : std::string_view(letters.data(), size);
    }
    /// For the code that takes a `std::string`.
    operator std::string() const { return std::string(view()); }
    std::string_view view() const { return *this; }
    bool empty() const { return view().empty(); }

    friend bool operator==(const InlineText& text, std::string_view other) { return text.view() == other; }
    friend std::strong_ordering operator<=>(const InlineText& text, std::string_view other) {
        return text.view() <=> other;
    }

private:
    std::unique_ptr<std::string> longText;
    std::array<char, kInlineSize> letters{};
    uint8_t size = 0;
};
