#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// A JSON text, and how many bytes from its start are there to read. The parser reads a little beyond a text's end,
/// so a text with room for that after it (a `std::string` with spare capacity) is parsed where it lies, and any other
/// is copied first.
struct JsonBytes {
    JsonBytes(std::string_view text) : text(text), capacity(text.size()) {}
    JsonBytes(const char* text) : JsonBytes(std::string_view(text)) {}
    JsonBytes(const std::string& text) : text(text), capacity(text.capacity()) {}

    std::string_view text;
    size_t capacity;
};

/// What a peer's JSON may ask of its reader. Every reader of untrusted JSON applies all three.
struct UntrustedJsonLimits {
    /// Deeper nesting could overflow the stack when the value is copied or written.
    static constexpr size_t kMaxDepth = 64;
    static constexpr size_t kMaxMembers = 4096;
    /// Bounds the whole reading: one for each value, and for each member the number of members before it in its
    /// object, which an ordered object compares its key with. A late game's save costs about 80,000.
    static constexpr size_t kMaxWork = size_t{1} << 24;
};

/// Parses what a peer sent. None when it is not JSON, passes one of the `UntrustedJsonLimits`, or has an integer
/// beyond 64 bits; `maxWork` may be lower than the limit, for a reader that expects little.
std::optional<nlohmann::ordered_json> ParseUntrustedJson(std::string_view text,
                                                         size_t maxWork = UntrustedJsonLimits::kMaxWork);

/// Compact JSON in which broken UTF-8 is replaced, so that writing never throws.
std::string ToCompactJson(const nlohmann::ordered_json& value);
