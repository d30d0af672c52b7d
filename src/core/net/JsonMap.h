#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/net/RecordJson.h"

/// Named values of any type, such as the items of a reply or the data of a request. They stay JSON until someone
/// asks for one as a type. Copies are cheap.
class JsonMap {
public:
    JsonMap();
    /// Throws `RecordError` unless it is an object.
    explicit JsonMap(nlohmann::ordered_json object);

    /// False for a null value too.
    bool Contains(std::string_view name) const;

    /// Throws `RecordError` when the value is missing, null or not of that shape.
    template <class Value>
    Value Get(std::string_view name) const {
        return FromJson<Value>(At(name));
    }
    template <class Value>
    Value GetOr(std::string_view name, Value fallback = {}) const {
        return Contains(name) ? Get<Value>(name) : fallback;
    }

    /// Records are kept without their type hints.
    template <class Value>
    JsonMap& Set(std::string_view name, const Value& value) {
        if constexpr (std::is_convertible_v<const Value&, std::string_view>)
            return SetText(name, value);
        else
            return SetJsonText(name, ToJsonText(value));
    }

    /// A value given as JSON text, such as a record that the game has written already. Throws when it is not JSON.
    JsonMap& SetJsonText(std::string_view name, std::string_view json);

    const nlohmann::ordered_json& json() const { return *object; }

private:
    const nlohmann::ordered_json& At(std::string_view name) const;
    JsonMap& SetText(std::string_view name, std::string_view text);
    nlohmann::ordered_json& Unshared();

    std::shared_ptr<nlohmann::ordered_json> object;
};
