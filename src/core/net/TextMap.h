#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

/// A map with text keys that keeps the order of insertion. Change a value through `map[key]` or `it.value()`.
template <class Value>
using TextMap = tsl::ordered_map<std::string, Value>;

/// An ordered map that keeps its entries in a vector, which takes no memory while the map is empty, where a
/// `TextMap`'s deque takes two blocks as soon as it is made. For the maps of records made by the thousand and mostly
/// left empty. An insertion may move every entry, so no reference to one is kept across it.
template <class Key, class Value>
using CompactMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// A lookup that never inserts.
template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}
