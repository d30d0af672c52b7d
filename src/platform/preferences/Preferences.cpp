/*
 * Keeps key-value pairs in an SQLite table, with unsaved changes held in memory in front of it.
 * Setters and deletions touch only that layer; Find asks it first and the table last, and Save
 * writes it out in one transaction. Opening checks the file's structure and each value's checksum,
 * and damage leads to StartAfresh.
 */
#include "platform/preferences/Preferences.h"

#include <charconv>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "platform/codec/Digest.h"

namespace fs = std::filesystem;

namespace {

// Passed on as a negative number, which SQLite reads as KiB; a positive one would count pages.
constexpr int kCacheKibibytes = 512;

/// Anything else, a full disk for one, says nothing against the file.
bool MeansDamage(const SQLite::Exception& error) {
    // The low byte holds the primary code: the extended code 267 gives 11, SQLITE_CORRUPT.
    const int code = error.getErrorCode() & 0xff;
    // SQLITE_ERROR covers a sound database whose entries table lacks the expected columns.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// SQLite checks its own structure only, and a save with one wrong letter would pass for a save without heroes.
bool AreValuesWhole(SQLite::Database& database) {
    for (SQLite::Statement entries(database, "SELECT value, checksum FROM entries"); entries.executeStep();) {
        if (Checksum(entries.getColumn(0).getString()) != entries.getColumn(1).getUInt()) return false;
    }
    return true;
}

}  // namespace

Preferences::Preferences(fs::path path) : file(std::move(path)) {
    try {
        Open();
    } catch (const SQLite::Exception& error) {
        // A locked file, for one, is left where it is and the error goes to the caller.
        if (!MeansDamage(error))
            throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), error.what()));
        StartAfresh();
    }
}

Preferences::~Preferences() {
    Save();
}

void Preferences::Open() {
    database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // A commit then survives a killed process without making the frame wait for the disk.
    database->exec("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // SQLite's own 2 MiB would fill with the pages of the saves that are written over one another, and stay full.
    database->exec(fmt::format("PRAGMA cache_size = -{}", kCacheKibibytes));
    // WriteChanges fills the columns by position, so their order must match its statement.
    database->exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, checksum INTEGER)");
    if (database->execAndGet("PRAGMA integrity_check").getString() != "ok" || !AreValuesWhole(*database)) {
        // This code makes MeansDamage true, which sends the constructor on to StartAfresh.
        throw SQLite::Exception("failed its check", SQLITE_CORRUPT);
    }
}

void Preferences::StartAfresh() {
    // Closes the connection before its file is moved.
    database.reset();
    const std::string aside = file.string() + ".damaged";
    fs::rename(file, aside);
    // A leftover write-ahead log belongs to the old file and must not meet the new one.
    fs::remove(file.string() + "-wal");
    Log::Warning("The preferences were damaged and have been set aside as " + aside);
    Open();
}

std::optional<std::string> Preferences::Find(const std::string& key) const {
    // A deleted key is found here as an empty optional, which hides the row still in the table.
    if (const auto change = changes.find(key); change != changes.end()) return change->second;
    // After DeleteAll the old rows stay on disk until Save, so the table must not be asked.
    if (isCleared) return std::nullopt;
    try {
        SQLite::Statement query(*database, "SELECT value FROM entries WHERE key = ?");
        query.bindNoCopy(1, key);
        if (query.executeStep()) return query.getColumn(0).getString();
    } catch (const SQLite::Exception& error) {
        // An unreadable value counts as missing, so the getters give their fallback.
        Log::Warning(fmt::format("A preference could not be read: {}", error.what()));
    }
    return std::nullopt;
}

bool Preferences::HasKey(const std::string& key) const {
    return Find(key).has_value();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key).value_or(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" gives 12, while "12x", "" and "99999999999" give the
    // fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

void Preferences::SetString(const std::string& key, std::string value) {
    changes[key] = std::move(value);
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::DeleteKey(const std::string& key) {
    // Erasing the entry instead would let the saved value show through again.
    changes[key] = std::nullopt;
}

void Preferences::DeleteAll() {
    // What is in changes from here on was set after the clearing, so WriteChanges can empty the
    // table first and then apply them.
    changes.clear();
    isCleared = true;
}

bool Preferences::Save() {
    if (changes.empty() && !isCleared) return true;
    try {
        WriteChanges();
    } catch (const SQLite::Exception& error) {
        Log::Error(fmt::format("Cannot write {}: {}", file.string(), error.what()));
        return false;
    }
    // Reached only after the commit, so a failed save keeps both the changes and the clearing for
    // the next try.
    changes.clear();
    isCleared = false;
    return true;
}

void Preferences::WriteChanges() {
    // Rolls back on destruction unless committed, so an exception midway leaves the table as it
    // was.
    SQLite::Transaction transaction(*database);
    if (isCleared) database->exec("DELETE FROM entries");
    for (const auto& [key, value] : changes) {
        SQLite::Statement write(*database,
                                value ? "REPLACE INTO entries VALUES (?, ?, ?)" : "DELETE FROM entries WHERE key = ?");
        write.bindNoCopy(1, key);
        // The deleting statement has only the key to bind.
        if (value) {
            write.bindNoCopy(2, *value);
            write.bind(3, Checksum(*value));
        }
        write.exec();
    }
    transaction.commit();
}
