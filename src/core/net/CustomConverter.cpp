/*
 * Appends simple values to a JSON text, and reads parsed JSON into members while tolerating values
 * of another kind. A reader takes its own kind directly where it can; otherwise an `As...`
 * function tries to convert, and its empty result means that the value does not fit. `Take` then
 * stores the result or logs a warning. A null or unreadable value leaves the member as it was, so
 * a default set beforehand survives.
 */
#include "core/net/CustomConverter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/framework/NumberFormat.h"
#include "core/net/ValueText.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "platform/codec/JsonText.h"

namespace {

using Json = nlohmann::ordered_json;

template <class Real>
void WriteReal(std::string& out, Real value) {
    // JSON has no number for these, so they are written as strings.
    if (std::isnan(value)) {
        out += R"("NaN")";
    } else if (std::isinf(value)) {
        out += value > 0 ? R"("Infinity")" : R"("-Infinity")";
    } else {
        // Adding 0 turns negative zero into plain zero, so "-0" is not written. The sum keeps the
        // type `Real`, so a float 0.1 is written as "0.1" and not with the digits of a double.
        fmt::format_to(std::back_inserter(out), "{}", value + 0);
    }
}

// The byte is unsigned so that the parts of a non-ASCII character count as above '~' and go to the
// full encoder.
bool NeedsNoEscape(unsigned char byte) {
    return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

using simdjson::dom::element_type;

// A bool counts as 1 or 0; null, arrays and objects give no value.
std::optional<double> AsReal(JsonValue value) {
    switch (value.type()) {
        case element_type::DOUBLE: return double(value);
        case element_type::INT64: return static_cast<double>(int64_t(value));
        case element_type::UINT64: return static_cast<double>(uint64_t(value));
        case element_type::BOOL: return bool(value);
        case element_type::STRING: return ParseNumber(TextOf(value));
        default: return std::nullopt;
    }
}

/// Whole numbers never pass through a double, which would spoil a 64-bit id.
std::optional<int64_t> AsInteger(JsonValue value) {
    switch (value.type()) {
        case element_type::INT64: return int64_t(value);
        // The parser uses this type just for whole numbers above the int64 range, so none of them
        // can fit.
        case element_type::UINT64: return std::nullopt;
        case element_type::STRING:
            // A text that is no whole number gets a second try as a real number below.
            if (const auto whole = ParseInteger(TextOf(value))) return whole;
            break;
        default: break;
    }
    constexpr double kLimit = 0x1p63;
    const auto real = AsReal(value);
    // The comparison is negated so that NaN, which fails every comparison, is refused as well. The
    // limit itself, 2^63, is one more than the largest int64.
    if (!real || !(std::abs(*real) < kLimit)) return std::nullopt;
    return ToInt64(RoundHalfEven(*real));
}

// A number is true unless it is zero, so 0.5 is true. A text must be "true" or "false" in any
// case; "1" as a text gives no value.
std::optional<bool> AsBool(JsonValue value) {
    if (!value.is_string()) {
        const auto number = AsReal(value);
        return number ? std::optional(*number != 0) : std::nullopt;
    }
    if (EqualsIgnoringCase(TextOf(value), "true")) return true;
    if (EqualsIgnoringCase(TextOf(value), "false")) return false;
    return std::nullopt;
}

// Null, arrays and objects have no text here; `WarnUnreadable` relies on that to fall back to the
// type's name.
std::optional<std::string> AsText(JsonValue value) {
    if (value.is_string()) return std::string(TextOf(value));
    if (value.is_bool()) return bool(value) ? "True" : "False";
    if (value.is_double()) return FormatNumber(double(value));
    if (value.is_int64()) return std::to_string(int64_t(value));
    if (value.is_uint64()) return std::to_string(uint64_t(value));
    return std::nullopt;
}

// Null is passed over silently, while any other value that could not be converted is logged. The
// cast may narrow, so a caller checks the range first where that matters, as the `int` reader
// does.
template <class Member, class Converted>
void Take(JsonValue value, std::optional<Converted> converted, std::string_view typeName, Member& member) {
    if (converted) {
        member = static_cast<Member>(std::move(*converted));
    } else if (!value.is_null()) {
        CustomConverter::WarnUnreadable(typeName, value);
    }
}

}  // namespace

void CustomConverter::WriteSimpleJson(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void CustomConverter::WriteSimpleJson(std::string& out, int64_t value) {
    out += std::to_string(value);
}

void CustomConverter::WriteSimpleJson(std::string& out, float value) {
    WriteReal(out, value);
}

void CustomConverter::WriteSimpleJson(std::string& out, double value) {
    WriteReal(out, value);
}

void CustomConverter::WriteSimpleJson(std::string& out, std::string_view value) {
    // Plain printable ASCII is copied between quotes without building a JSON value. An empty text
    // takes this path too and gives "".
    if (std::ranges::all_of(value, NeedsNoEscape)) {
        out.append(1, '"').append(value).append(1, '"');
    } else {
        out += ToCompactJson(Json(value));
    }
}

void CustomConverter::WriteJson(std::string& out, Vector3 value) {
    // The key is appended while the argument is evaluated, so it lands before the number:
    // {"x":1,"y":0,"z":2.5}.
    WriteReal(out += R"({"x":)", value.x);
    WriteReal(out += R"(,"y":)", value.y);
    WriteReal(out += R"(,"z":)", value.z);
    out += '}';
}

// Each reader first takes the value of its own kind, which is nearly every value that a save holds.

void CustomConverter::ReadSimpleJson(JsonValue value, bool& member) {
    // `value_unsafe` skips the parser's error check, which is allowed because the type has just
    // been tested; the readers below do the same.
    if (value.is_bool()) return static_cast<void>(member = value.get_bool().value_unsafe());
    Take(value, AsBool(value), "bool", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, int& member) {
    if (value.is_int64()) {
        const int64_t whole = value.get_int64().value_unsafe();
        // A number too large for int falls through to the check below. 3000000000 is then a valid
        // int64 but out of range, so it is logged and the member keeps its value instead of a
        // truncated one.
        if (std::in_range<int>(whole)) return static_cast<void>(member = static_cast<int>(whole));
    }
    const auto whole = AsInteger(value);
    Take(value, whole && std::in_range<int>(*whole) ? whole : std::nullopt, "int", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, int64_t& member) {
    if (value.is_int64()) return static_cast<void>(member = value.get_int64().value_unsafe());
    Take(value, AsInteger(value), "long", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, float& member) {
    // A number written without a fraction, such as 5, is an integer to the parser and reaches the
    // member through `AsReal`.
    if (value.is_double()) return static_cast<void>(member = static_cast<float>(value.get_double().value_unsafe()));
    Take(value, AsReal(value), "float", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, double& member) {
    if (value.is_double()) return static_cast<void>(member = value.get_double().value_unsafe());
    Take(value, AsReal(value), "double", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, std::string& member) {
    if (value.is_string()) return static_cast<void>(member.assign(value.get_string().value_unsafe()));
    Take(value, AsText(value), "string", member);
}

void CustomConverter::ReadSimpleJson(JsonValue value, DateTime& member) {
    // A date is read from a text alone; a number is reported, not taken as a timestamp.
    Take(value, value.is_string() ? ParseDate(TextOf(value)) : std::nullopt, "DateTime", member);
}

void CustomConverter::ReadJson(JsonValue value, Vector3& member) {
    // The empty optional makes `Take` warn about anything but null and leave the vector alone.
    if (!value.is_object()) return Take(value, std::optional<Vector3>(), "Vector3", member);
    const simdjson::dom::object axes(value);
    for (const auto& [name, axis] : {std::pair{"x", &member.x}, {"y", &member.y}, {"z", &member.z}}) {
        JsonValue found;
        // `get` returns an error code, so `!` means found. A missing axis keeps its value: {"x":1}
        // changes x and leaves y and z.
        if (!axes.at_key(name).get(found)) ReadSimpleJson(found, *axis);
    }
}

void CustomConverter::WarnUnreadable(std::string_view typeName, JsonValue value) {
    const std::string text = AsText(value).value_or(std::string(TypeName(value)));
    Log::Warning(fmt::format("ReadSimpleJson (Type {}, object {})", typeName, text));
}
