#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Time.h"

namespace server {

class Database;
struct SaveDocument;

/// The stored saves of one account: the current one and the one before it.
class Saves {
public:
    /// Stands in for a save that the disk has altered. No game can read it, so it falls back on its local copy or
    /// stops.
    static constexpr const char* kDamaged = "(damaged)";
    /// The longest name of a player that a save can give.
    static constexpr size_t kMaxNameBytes = 64;

    Saves(Database& database, int64_t accountId) : database(database), accountId(accountId) {}

    /// None for a new account and after a reset.
    std::optional<std::string> Current();
    /// The name that the current save gives, without markup; empty when it gives none or one too long.
    std::string CurrentName();
    /// Also enters the document's logs in the journal.
    void Store(const SaveDocument& document, Time now);
    /// Leaves no current save. The last one stays as the one before.
    void Reset(Time now);

private:
    /// Whether the current save is this text, which has this checksum.
    bool IsCurrent(const std::string& text, uint32_t checksum);
    void DropOldOnes();

    Database& database;
    int64_t accountId;
};

}  // namespace server
