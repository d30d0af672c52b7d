#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/InlineText.h"
#include "engine/base/EnumNames.h"
#include "engine/time/Clock.h"

/// Builds a record key: the digest of some values' texts, joined with nothing between them.
class RecordKey {
public:
    /// A list stands for its entries, and a missing value for nothing: `RecordKey::Of(id, type, code, sockets)`.
    template <class... Values>
    static std::string Of(const Values&... values) {
        RecordKey key;
        (key.Add(values), ...);
        return key.Digest();
    }

    void Add(std::string_view value) { text += value; }
    void Add(const std::string& value) { text += value; }
    void Add(const char* value) { text += value; }
    void Add(const InlineText& value) { text += value.view(); }
    void Add(bool value) { text += value ? "True" : "False"; }
    void Add(int value) { text += std::to_string(value); }
    void Add(int64_t value) { text += std::to_string(value); }
    void Add(float value);
    void Add(double value);
    void Add(DateTime value);
    template <DescribedEnum Enum>
    void Add(Enum value) {
        text += EnumName(value);
    }
    template <class Value>
    void Add(const std::optional<Value>& value) {
        if (value) Add(*value);
    }
    template <std::ranges::input_range List>
    requires(!std::convertible_to<const List&, std::string_view>) void Add(const List& values) {
        for (const auto& value : values) Add(value);
    }

    std::string Digest() const;

private:
    std::string text;
};
