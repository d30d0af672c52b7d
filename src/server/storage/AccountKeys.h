#pragma once

#include <cstdint>
#include <string>

#include "server/Time.h"

namespace server {

class Database;

/// The recovery keys with which a player loads an account onto another device. A key is shown once, when it is
/// made; only a salted digest of it is kept, and a typed key matches it in any letter case.
class AccountKeys {
public:
    static constexpr int kKeyLength = 16;
    /// Letters and digits that cannot be taken for one another: no 0 and O, no 1, I and L.
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

    explicit AccountKeys(Database& database) : database(database) {}

    /// A new key from the system's random source.
    static std::string NewKey();
    /// Keeps the key's digest for the account. With `revokesOthers` the account's older keys stop working.
    void Add(int64_t accountId, const std::string& key, bool revokesOthers, Time now);
    bool Matches(int64_t accountId, const std::string& typedKey);
    void RevokeAll(int64_t accountId);

private:
    Database& database;
};

}  // namespace server
