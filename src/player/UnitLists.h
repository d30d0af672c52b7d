#pragma once

// Helpers for the lists in which the player keeps heroes, items and other units.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

/// Null when there is none.
template <class Record>
std::shared_ptr<Record> FindById(const std::vector<std::shared_ptr<Record>>& units, int64_t id) {
    const auto found = std::ranges::find(units, id, [](const auto& unit) { return unit->id; });
    return found == units.end() ? nullptr : *found;
}

template <class Value, class... More>
std::vector<Value> Joined(std::vector<Value> first, const More&... more) {
    (first.insert(first.end(), more.begin(), more.end()), ...);
    return first;
}
