#pragma once

#include <cstdint>

#include "server/Json.h"

namespace server {

class Database;

/// What a player has gained, spent and fought, kept for the operator: the newest entries of each kind, as many as
/// fit the account's share of the disk.
class Journal {
public:
    enum class Kind { Transaction, Stage };

    static constexpr int kKeptEntries = 1000;
    /// Far more than the game writes, which is a few hundred bytes.
    static constexpr size_t kMaxEntryBytes = 16 << 10;
    static constexpr size_t kKeptBytes = 4 << 20;

    Journal(Database& database, int64_t accountId) : database(database), accountId(accountId) {}

    /// An entry is an object with a whole-number id.
    static bool IsEntry(const Json& entry);
    /// Whether each of the entries is small enough to be kept.
    static bool AreKeepable(const Json& entries);

    /// An entry that is sent again replaces itself, so a repeated upload counts once.
    void Record(Kind kind, const Json& entries);
    void Clear();

private:
    Database& database;
    int64_t accountId;
};

}  // namespace server
