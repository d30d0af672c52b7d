#pragma once

// How the tables of the game data are read: each is named in the reply, and a null one installs nothing.

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/net/JsonMap.h"
#include "model/DefinitionTables.h"

namespace GameDataTables {

/// A table may be null, but it must be there.
inline void RequireTable(const JsonMap& tables, const std::string& name) {
    if (!tables.json().contains(name)) throw std::invalid_argument("The game data lacks " + name);
}

/// None for a null table, which installs nothing: what an earlier login installed stays, lists and all.
template <class Row>
std::optional<Rows<Row>> RowsOf(const JsonMap& tables, const std::string& name) {
    RequireTable(tables, name);
    if (!tables.Contains(name)) return std::nullopt;
    return tables.Get<Rows<Row>>(name);
}

template <class Row>
void Lock(JsonMap& tables, const std::string& name) {
    const auto rows = RowsOf<Row>(tables, name);
    if (!rows) return;
    for (const auto& row : *rows) row->LockProperties();
    tables.Set(name, *rows);
}

template <class Row>
void Install(const JsonMap& tables, const std::string& name) {
    if (const auto rows = RowsOf<Row>(tables, name)) Row::SetBases(*rows);
}

}  // namespace GameDataTables
