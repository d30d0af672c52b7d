#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/Time.h"

namespace server {

class Database;
struct Progress;

/// Every account plays on the one world that this server has.
inline constexpr char kServerName[] = "Global1";

/// The account of one device.
struct Account {
    /// Lower player ids are the developers', for whom the game sends no analytics.
    static constexpr int64_t kFirstPlayerId = 150000;

    int64_t id = 0;
    std::string deviceHash;
    std::string socialId;
    /// Only the server's operator sets these two, in the database.
    bool isDebug = false;
    std::string mode;
    /// The game's "lastLoginTime". It stays the same from login to login, because the game trusts its local copy
    /// only then, and moves on when the stored save is replaced from outside the game.
    Time stamp;
    /// The stamp that the previous login was given.
    Time lastLoginStamp;
    int topClearStage = 0;
    /// The game's language at the last login, in which the computer's players speak to this one.
    std::string language;

    int64_t playerId() const { return kFirstPlayerId + id; }
    bool BelongsTo(const std::string& deviceId) const;
};

/// Finds and changes accounts. Device ids and tokens are credentials, so only their digests are stored.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    std::optional<Account> Find(const std::string& deviceId);
    Account FindOrCreate(const std::string& deviceId, Time now);
    std::optional<Account> FindByToken(const std::string& token);
    std::optional<Account> FindByPlayerId(int64_t playerId);

    /// Stores the account's social id and language, notes the stamp as given out, and returns a token that replaces the
    /// last. The new login has taken no request numbers yet.
    std::string LogIn(const Account& account);
    /// Notes how far an upload has come. False when an earlier one of this login had come further.
    bool Advance(const Account& account, const Progress& progress);
    /// Makes local copies and uploads that carry the old stamp worthless.
    void RenewStamp(Account& account, Time now);

    /// Notes the device and the login that the account is leaving for another device, so that they can be told.
    void NoteMove(const Account& account, Time now);
    /// The digest of the device whose account moved away while it had this token, or that device's own.
    std::optional<std::string> MovedDeviceOfToken(const std::string& token);
    std::optional<std::string> MovedDevice(const std::string& deviceId);
    /// Once told, the device plays on as any new one.
    void ForgetMove(const std::string& deviceHash);

private:
    Database& database;
};

}  // namespace server
