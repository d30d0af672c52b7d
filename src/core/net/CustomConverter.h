#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"
#include "platform/codec/JsonParser.h"

/// A point in space as a record keeps it, written as an object of "x", "y" and "z".
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector3&) const = default;
};

/// How simple values become JSON and back. Writing always gives valid JSON that reads back to the same value:
/// infinities and NaN travel as texts. Reading is lenient; a value that makes no sense is logged and leaves the
/// member as it was.
class CustomConverter {
public:
    static void WriteSimpleJson(std::string& out, bool value);
    static void WriteSimpleJson(std::string& out, int64_t value);
    static void WriteSimpleJson(std::string& out, float value);
    static void WriteSimpleJson(std::string& out, double value);
    static void WriteSimpleJson(std::string& out, std::string_view value);
    static void WriteJson(std::string& out, Vector3 value);

    static void ReadSimpleJson(JsonValue value, bool& member);
    static void ReadSimpleJson(JsonValue value, int& member);
    static void ReadSimpleJson(JsonValue value, int64_t& member);
    static void ReadSimpleJson(JsonValue value, float& member);
    static void ReadSimpleJson(JsonValue value, double& member);
    static void ReadSimpleJson(JsonValue value, std::string& member);
    static void ReadSimpleJson(JsonValue value, DateTime& member);
    static void ReadJson(JsonValue value, Vector3& member);

    static void WarnUnreadable(std::string_view typeName, JsonValue value);
};
