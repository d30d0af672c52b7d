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
    if (std::isnan(value)) {
        out += R"("NaN")";
    } else if (std::isinf(value)) {
        out += value > 0 ? R"("Infinity")" : R"("-Infinity")";
    } else {
        fmt::format_to(std::back_inserter(out), "{}", value + 0);
    }
}

bool NeedsNoEscape(unsigned char byte) {
    return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
}

const std::string& TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

std::optional<double> AsReal(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    return value.is_string() ? ParseNumber(TextOf(value)) : std::nullopt;
}

/// Whole numbers never pass through a double, which would spoil a 64-bit id.
std::optional<int64_t> AsInteger(const Json& value) {
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
    if (value.is_number_integer()) return value.get<int64_t>();
    if (const auto whole = value.is_string() ? ParseInteger(TextOf(value)) : std::nullopt) return whole;
    constexpr double kLimit = 0x1p63;
    const auto real = AsReal(value);
    if (!real || !(std::abs(*real) < kLimit)) return std::nullopt;
    return ToInt64(RoundHalfEven(*real));
}

std::optional<bool> AsBool(const Json& value) {
    if (!value.is_string()) {
        const auto number = AsReal(value);
        return number ? std::optional(*number != 0) : std::nullopt;
    }
    if (EqualsIgnoringCase(TextOf(value), "true")) return true;
    if (EqualsIgnoringCase(TextOf(value), "false")) return false;
    return std::nullopt;
}

std::optional<std::string> AsText(const Json& value) {
    if (value.is_string()) return TextOf(value);
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_float()) return FormatNumber(value.get<double>());
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

template <class Member, class Converted>
void Take(const Json& value, std::optional<Converted> converted, std::string_view typeName, Member& member) {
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
    if (std::ranges::all_of(value, NeedsNoEscape)) {
        out.append(1, '"').append(value).append(1, '"');
    } else {
        out += ToCompactJson(Json(value));
    }
}

void CustomConverter::WriteJson(std::string& out, Vector3 value) {
    WriteReal(out += R"({"x":)", value.x);
    WriteReal(out += R"(,"y":)", value.y);
    WriteReal(out += R"(,"z":)", value.z);
    out += '}';
}

void CustomConverter::ReadSimpleJson(const Json& value, bool& member) {
    Take(value, AsBool(value), "bool", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, int& member) {
    const auto whole = AsInteger(value);
    Take(value, whole && std::in_range<int>(*whole) ? whole : std::nullopt, "int", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, int64_t& member) {
    Take(value, AsInteger(value), "long", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, float& member) {
    Take(value, AsReal(value), "float", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, double& member) {
    Take(value, AsReal(value), "double", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, std::string& member) {
    Take(value, AsText(value), "string", member);
}

void CustomConverter::ReadSimpleJson(const Json& value, DateTime& member) {
    Take(value, value.is_string() ? ParseDate(TextOf(value)) : std::nullopt, "DateTime", member);
}

void CustomConverter::ReadJson(const Json& value, Vector3& member) {
    if (!value.is_object()) return Take(value, std::optional<Vector3>(), "Vector3", member);
    ReadSimpleJson(value.value("x", Json()), member.x);
    ReadSimpleJson(value.value("y", Json()), member.y);
    ReadSimpleJson(value.value("z", Json()), member.z);
}

void CustomConverter::WarnUnreadable(std::string_view typeName, const Json& value) {
    const std::string text = AsText(value).value_or(value.type_name());
    Log::Warning(fmt::format("ReadSimpleJson (Type {}, object {})", typeName, text));
}
