#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::ordered_json;

/// The member of that name; null when there is none or `object` is no object.
const Json& MemberOf(const Json& object, std::string_view name);

/// The member of that name; "" unless it is a text.
std::string TextOf(const Json& object, std::string_view name);

/// The value as a whole number within [min, max]; none for anything else. An unsigned number beyond 64-bit signed
/// range is out of every range, rather than taken for the negative number of the same bits.
std::optional<int64_t> IntegerIn(const Json& value, int64_t min, int64_t max);

/// What the "__type" member of a record of the game's data model holds.
std::string TypeHint(std::string_view typeName, std::string_view assemblyName);

/// The members with the type hint in front, which makes the game read them as a record.
Json AsRecord(const std::string& typeHint, Json members);

}  // namespace server
