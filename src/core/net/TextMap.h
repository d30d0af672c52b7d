#pragma once

#include <string>

#include <tsl/ordered_map.h>

/// A map with text keys that keeps the order of insertion. Change a value through `map[key]` or `it.value()`.
template <class Value>
using TextMap = tsl::ordered_map<std::string, Value>;

/// A lookup that never inserts.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}
