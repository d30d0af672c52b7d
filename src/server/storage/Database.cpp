#include "server/storage/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/files/Folders.h"

namespace fs = std::filesystem;

namespace server {
namespace {

/// A file records how many of these it has had. Append new ones; never change an old one.
constexpr const char* kMigrations[] = {
    R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        device_hash TEXT NOT NULL UNIQUE,
        token_hash TEXT UNIQUE,
        social_id TEXT NOT NULL DEFAULT '',
        email TEXT NOT NULL DEFAULT '',
        notification_id TEXT NOT NULL DEFAULT '',
        notification_token TEXT NOT NULL DEFAULT '',
        is_debug INTEGER NOT NULL DEFAULT 0,
        mode TEXT NOT NULL DEFAULT '',
        stamp INTEGER NOT NULL,
        last_login_stamp INTEGER NOT NULL,
        top_clear_stage INTEGER NOT NULL DEFAULT 0,
        uploaded_unit_id INTEGER NOT NULL DEFAULT 0,
        uploaded_seconds REAL NOT NULL DEFAULT 0);
    CREATE TABLE saves (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_id INTEGER NOT NULL REFERENCES accounts,
        saved_at TEXT NOT NULL,
        document TEXT);
    CREATE INDEX saves_by_account ON saves (account_id, id);
    CREATE TABLE journal (
        account_id INTEGER NOT NULL REFERENCES accounts,
        kind TEXT NOT NULL,
        id INTEGER NOT NULL,
        entry TEXT NOT NULL,
        PRIMARY KEY (account_id, kind, id));
    CREATE TABLE ranks (
        account_id INTEGER NOT NULL REFERENCES accounts,
        league TEXT NOT NULL,
        season INTEGER NOT NULL,
        line_up TEXT NOT NULL,
        saved_at TEXT NOT NULL,
        PRIMARY KEY (account_id, league, season));
    )",
    "ALTER TABLE saves ADD COLUMN checksum INTEGER",
    // A mail's id is never given again, and a mail that a rule makes is made once, under its key. Ids begin high, so
    // that none meets those that the game once had.
    R"(
    CREATE TABLE mails (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_id INTEGER REFERENCES accounts,
        key TEXT NOT NULL UNIQUE,
        title TEXT NOT NULL,
        description TEXT NOT NULL DEFAULT '',
        reward_type TEXT NOT NULL,
        reward_value REAL NOT NULL DEFAULT 0,
        sub_value REAL NOT NULL DEFAULT 0,
        link TEXT NOT NULL DEFAULT '',
        created_at TEXT NOT NULL,
        ends_at TEXT NOT NULL);
    CREATE INDEX mails_by_account ON mails (account_id, id);
    INSERT INTO sqlite_sequence (name, seq) VALUES ('mails', 10000000);
    )",
};

constexpr int kBusyMilliseconds = 2000;

int SchemaVersion(SQLite::Database& connection) {
    return connection.execAndGet("PRAGMA user_version").getInt();
}

void Migrate(SQLite::Database& connection) {
    for (int version = SchemaVersion(connection); version < std::ssize(kMigrations); ++version) {
        SQLite::Transaction transaction(connection);
        connection.exec(kMigrations[version]);
        connection.exec(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.commit();
    }
}

/// The file gets its name only once it has a schema, so one without a schema is known to be damaged.
void Create(const fs::path& file) {
    CreatePrivateFolder(file.parent_path());
    const std::string draft = file.string() + ".new";
    // A log that a deleted file left behind would be replayed into the new one.
    for (const char* leftOver : {".new", "-wal", "-shm"}) fs::remove(file.string() + leftOver);
    {
        SQLite::Database connection(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        Migrate(connection);
        connection.exec("PRAGMA journal_mode = WAL");
    }
    fs::rename(draft, file);
}

void Check(const fs::path& file) {
    // SQLite would take an empty file for a new one and delete the log of recent commits beside it.
    if (fs::is_empty(file)) throw SQLite::Exception("it is damaged", SQLITE_CORRUPT);
    SQLite::Database connection(file.string(), SQLite::OPEN_READONLY, kBusyMilliseconds);
    if (connection.execAndGet("PRAGMA quick_check").getString() != "ok" || SchemaVersion(connection) == 0) {
        throw SQLite::Exception("it is damaged", SQLITE_CORRUPT);
    }
    if (SchemaVersion(connection) > std::ssize(kMigrations)) throw SQLite::Exception("a newer version wrote it");
}

SQLite::Database Open(const fs::path& file) {
    try {
        if (!fs::exists(file)) Create(file);
        Check(file);
        SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
        connection.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
        Migrate(connection);
        return connection;
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(
            fmt::format("The server's file {} cannot be used and was left as it is: {}", file.string(), error.what()));
    }
}

}  // namespace

Database::Database(const fs::path& file) : connection(Open(file)) {}

}  // namespace server
