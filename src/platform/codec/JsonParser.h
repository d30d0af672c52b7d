#pragma once

// Reads JSON straight from the text into simdjson's tape, within the limits that hold for everything a peer sends.

#include <bit>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include <simdjson.h>
#include <nlohmann/json_fwd.hpp>

#include "platform/codec/JsonText.h"

using JsonValue = simdjson::dom::element;

/// One parse at a time on this thread. Its values stay valid while the parser lives, and it keeps its memory for
/// the next text, so that reading many documents allocates once.
class JsonParser {
public:
    /// A parser of this thread that no one else is using, until the returned handle goes.
    static std::shared_ptr<JsonParser> Borrow();

    /// None when the text is not JSON, passes one of the `UntrustedJsonLimits`, or has an integer beyond 64 bits.
    std::optional<JsonValue> Parse(JsonBytes text, size_t maxWork = UntrustedJsonLimits::kMaxWork);

private:
    simdjson::dom::parser parser;
};

/// The value as an ordered DOM, for what is to be edited or kept.
nlohmann::ordered_json ToOrderedJson(JsonValue value);

/// As nlohmann names them: "null", "boolean", "number", "string", "array" or "object".
std::string_view TypeName(JsonValue value);

/// simdjson's own reference to a value on its tape. Its accessors are all inlined, where a `JsonValue`'s getters are
/// calls, so a reader that takes many values walks these. A `JsonValue` is no more than this reference.
using TapeRef = simdjson::internal::tape_ref;
static_assert(sizeof(TapeRef) == sizeof(JsonValue) && std::is_trivially_copyable_v<JsonValue> &&
              std::is_trivially_copyable_v<TapeRef>);

inline TapeRef TapeOf(JsonValue value) {
    return std::bit_cast<TapeRef>(value);
}

inline JsonValue ValueAt(TapeRef value) {
    return std::bit_cast<JsonValue>(value);
}

/// Where the value after this one starts on the tape: a container's word holds it, and a number takes two words.
[[gnu::always_inline]] inline size_t NextOnTape(TapeRef value) {
    using simdjson::internal::tape_type;
    switch (value.tape_ref_type()) {
        case tape_type::START_ARRAY:
        case tape_type::START_OBJECT: return value.matching_brace_index();
        case tape_type::INT64:
        case tape_type::UINT64:
        case tape_type::DOUBLE: return value.json_index + 2;
        default: return value.json_index + 1;
    }
}

/// The text of a text value, else "".
inline std::string_view TextOf(JsonValue value) {
    return value.is_string() ? std::string_view(value) : std::string_view();
}
