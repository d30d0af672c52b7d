#pragma once

// The lookups that all definition tables share.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/DefinitionTables.h"

inline namespace Datas {

/// Logs a code that is not installed, with `where` at the end of the line, and gives null.
template <class Row>
std::shared_ptr<Row> FindRow(const DefinitionTables::Table<Row>& table, const std::string& code,
                             std::string_view where = {}) {
    auto row = ValueOr(table, code);
    if (!row) Log::Error("Not Found Code(" + code + ")" + std::string(where));
    return row;
}

/// In table order.
template <class Row, class Key, class Predicate>
Rows<Row> RowsWhere(const DefinitionTables::Table<Row, Key>& table, Predicate accepts) {
    Rows<Row> rows;
    for (const auto& [key, row] : table) {
        if (accepts(*row)) rows.push_back(row);
    }
    return rows;
}

template <class Row, class Predicate>
std::shared_ptr<Row> FirstRowWhere(const DefinitionTables::Table<Row>& table, Predicate accepts) {
    for (const auto& [key, row] : table) {
        if (accepts(*row)) return row;
    }
    return nullptr;
}

/// One draw; an empty list takes none and gives null.
template <class Row>
std::shared_ptr<Row> PickRandom(const Rows<Row>& rows) {
    return rows.empty() ? nullptr : rows[Random::Index(rows.size())];
}

/// Draws one entry of a list that is not empty, and removes it.
template <class Value>
Value TakeRandom(std::vector<Value>& values) {
    const auto place = values.begin() + Random::Index(values.size());
    Value value = std::move(*place);
    values.erase(place);
    return value;
}

}  // namespace Datas
