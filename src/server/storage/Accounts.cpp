/*
 * Finds accounts by device, token or player id and keeps their logins, stamps and progress. Device
 * ids and tokens are stored only as SHA-256 digests, so each lookup hashes its argument first. An
 * account has one token digest, which LogIn overwrites, so the former token stops finding the
 * account at once. The table moved_devices keeps copies of an account's device and token digests,
 * by which a device can be recognized after the account's own row has changed.
 */
#include "server/storage/Accounts.h"

#include "platform/codec/Digest.h"
#include "server/storage/Database.h"
#include "server/storage/SaveDocument.h"

namespace server {
namespace {

Time ToTime(const SQLite::Column& column) {
    return TimeOfSeconds(column.getInt64());
}

// Takes the first row only, and its columns by name, so the order of the table's columns does not
// matter to SELECT *.
std::optional<Account> ReadAccount(SQLite::Statement& row) {
    if (!row.executeStep()) return std::nullopt;
    return Account{
        .id = row.getColumn("id").getInt64(),
        .deviceHash = row.getColumn("device_hash").getString(),
        .socialId = row.getColumn("social_id").getString(),
        .isDebug = row.getColumn("is_debug").getInt() != 0,
        .mode = row.getColumn("mode").getString(),
        .stamp = ToTime(row.getColumn("stamp")),
        .lastLoginStamp = ToTime(row.getColumn("last_login_stamp")),
        .topClearStage = row.getColumn("top_clear_stage").getInt(),
        .language = row.getColumn("language").getString(),
    };
}

}  // namespace

bool Account::BelongsTo(const std::string& deviceId) const {
    return deviceHash == Sha256Hex(deviceId);
}

std::optional<Account> Accounts::Find(const std::string& deviceId) {
    return ReadAccount(database.Query("SELECT * FROM accounts WHERE device_hash = ?", Sha256Hex(deviceId)));
}

Account Accounts::FindOrCreate(const std::string& deviceId, Time now) {
    if (const auto account = Find(deviceId)) return *account;
    database.Execute("INSERT INTO accounts (device_hash, stamp, last_login_stamp) VALUES (?1, ?2, ?2)",
                     Sha256Hex(deviceId), Seconds(now));
    // Read back rather than built here, so that the new id and the columns' defaults come from the
    // database.
    return Find(deviceId).value();
}

std::optional<Account> Accounts::FindByToken(const std::string& token) {
    return ReadAccount(database.Query("SELECT * FROM accounts WHERE token_hash = ?", Sha256Hex(token)));
}

std::optional<Account> Accounts::FindByPlayerId(int64_t playerId) {
    // A player id is the account's id plus kFirstPlayerId. The subtraction is left to SQLite,
    // where an overflow turns into a floating-point number instead of undefined behavior.
    return ReadAccount(database.Query("SELECT * FROM accounts WHERE id = ? - ?", playerId, Account::kFirstPlayerId));
}

// Only the caller ever gets the plain token. Progress and request numbers start again from 0
// because they count within one login, and last_login_stamp takes the stamp that the row holds,
// not the one in `account`.
std::string Accounts::LogIn(const Account& account) {
    std::string token = RandomToken();
    database.Execute(
        "UPDATE accounts SET token_hash = ?, social_id = ?, language = ?, last_login_stamp = stamp, uploaded_unit_id = 0, "
        "uploaded_seconds = 0, request_highest = 0, request_taken = 0 WHERE id = ?",
        Sha256Hex(token), account.socialId, account.language, account.id);
    return token;
}

// The pairs are compared in order, unit first. From a stored (5, 100), (5, 90) is refused, while
// (5, 100) and (6, 10) are taken. Test and write are one statement, and false also means that
// there is no such account.
bool Accounts::Advance(const Account& account, const Progress& progress) {
    return database.Execute(
               "UPDATE accounts SET uploaded_unit_id = ?1, uploaded_seconds = ?2 "
               "WHERE id = ?3 AND (uploaded_unit_id, uploaded_seconds) <= (?1, ?2)",
               progress.lastUnitId, progress.secondsPlayed, account.id) > 0;
}

// Stamps are stored in whole seconds, so each is at least one second after the last to stay
// distinct: with stamp 100, two renewals at time 100 give 101 and 102. The caller's account is
// updated along with the row.
void Accounts::RenewStamp(Account& account, Time now) {
    account.stamp = std::max(now, account.stamp + std::chrono::seconds(1));
    database.Execute("UPDATE accounts SET stamp = ? WHERE id = ?", Seconds(account.stamp), account.id);
}

// Copies the digests from the row as it stands, so it has to run before the account gets another
// device or token.
void Accounts::NoteMove(const Account& account, Time now) {
    database.Execute(
        "INSERT OR REPLACE INTO moved_devices (device_hash, token_hash, moved_at) "
        "SELECT device_hash, token_hash, ? FROM accounts WHERE id = ?",
        Seconds(now), account.id);
}

// Gives the device's digest, not its id, in the form that ForgetMove takes.
std::optional<std::string> Accounts::MovedDeviceOfToken(const std::string& token) {
    auto row = database.Query("SELECT device_hash FROM moved_devices WHERE token_hash = ?", Sha256Hex(token));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

std::optional<std::string> Accounts::MovedDevice(const std::string& deviceId) {
    auto row = database.Query("SELECT device_hash FROM moved_devices WHERE device_hash = ?", Sha256Hex(deviceId));
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn(0).getString();
}

// Takes the digest as the two lookups return it; hashing it again would match no row.
void Accounts::ForgetMove(const std::string& deviceHash) {
    database.Execute("DELETE FROM moved_devices WHERE device_hash = ?", deviceHash);
}

}  // namespace server
