#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

/// The text of a record's key. Nearly every key is empty or a digest of 32 letters, and a save holds hundreds of
/// keyed records, so such a text is kept within the record rather than in a block of its own. A text of any other
/// length is kept too, since a save is written back as it was read.
class RecordKeyText {
public:
    static constexpr size_t kInlineSize = 32;

    RecordKeyText() = default;
    RecordKeyText(const RecordKeyText& other) { *this = std::string_view(other); }
    RecordKeyText& operator=(const RecordKeyText& other) { return *this = std::string_view(other); }
    RecordKeyText& operator=(std::string_view text);

    operator std::string_view() const {
        return longText ? std::string_view(*longText) : std::string_view(letters.data(), size);
    }
    bool empty() const { return std::string_view(*this).empty(); }
    bool operator==(std::string_view other) const { return std::string_view(*this) == other; }

private:
    std::unique_ptr<std::string> longText;
    std::array<char, kInlineSize> letters{};
    uint8_t size = 0;
};
