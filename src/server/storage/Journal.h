#pragma once

#include <cstdint>

#include "server/Json.h"

namespace server {

class Database;

/// What a player has gained, spent and fought, kept for the operator: the newest entries of each kind.
class Journal {
public:
    enum class Kind { Transaction, Stage };

    Journal(Database& database, int64_t accountId) : database(database), accountId(accountId) {}

    /// An entry is an object with a whole-number id.
    static bool IsEntry(const Json& entry);

    /// An entry that is sent again replaces itself, so a repeated upload counts once.
    void Record(Kind kind, const Json& entries);
    void Clear();

private:
    Database& database;
    int64_t accountId;
};

}  // namespace server
