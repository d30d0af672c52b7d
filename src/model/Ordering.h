#pragma once

// Comparisons give a negative number when the first value comes first, and 0 for a tie.

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

template <class Value>
int Ascending(const Value& a, const Value& b) {
    return (b < a) - (a < b);
}

template <class Value>
int Descending(const Value& a, const Value& b) {
    return Ascending(b, a);
}

/// Dictionary order: case only settles a tie, lower case first.
int CompareText(std::string_view a, std::string_view b);

/// The first criterion that is not a tie.
int FirstDifference(std::initializer_list<int> comparisons);

/// A stable sort: `SortRecords(heroes, Creature::GradeCompare)`.
template <class Record, class Comparison>
void SortRecords(std::vector<std::shared_ptr<Record>>& records, Comparison compare) {
    std::ranges::stable_sort(records, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}
