#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Parses what a peer sent. None when it is not JSON, nests so deeply that copying or writing it could overflow
/// the stack, has an object of thousands of members, or an integer beyond 64 bits.
std::optional<nlohmann::ordered_json> ParseUntrustedJson(std::string_view text);

/// Compact JSON in which broken UTF-8 is replaced, so that writing never throws.
std::string ToCompactJson(const nlohmann::ordered_json& value);
