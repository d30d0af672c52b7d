#include "server/storage/Database.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/files/Folders.h"
#include "server/storage/Checkpointer.h"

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
    // Tells a damaged save from a sound one.
    "ALTER TABLE saves ADD COLUMN checksum INTEGER",
    // Guilds. A player id is an account's (see `Account::playerId`) or, from `kFirstComputerPlayerId` on, one of
    // the computer's players, who have no account. Times are seconds of UTC.
    R"(
    CREATE TABLE guilds (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        kingdom_id INTEGER NOT NULL DEFAULT 0,
        level INTEGER NOT NULL DEFAULT 1,
        exp REAL NOT NULL DEFAULT 0,
        exp_total REAL NOT NULL DEFAULT 0,
        coin REAL NOT NULL DEFAULT 0,
        food REAL NOT NULL DEFAULT 0,
        artifact REAL NOT NULL DEFAULT 0,
        about TEXT NOT NULL DEFAULT '',
        notice TEXT NOT NULL DEFAULT '',
        auto_join INTEGER NOT NULL DEFAULT 0,
        mark_code TEXT NOT NULL DEFAULT 'N_0',
        flag_color TEXT NOT NULL DEFAULT 'FFFFFF',
        member_max INTEGER NOT NULL,
        active_at INTEGER NOT NULL,
        behaviour TEXT NOT NULL DEFAULT '',
        settled_at INTEGER NOT NULL);
    CREATE TABLE guild_members (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        player_id INTEGER NOT NULL,
        name TEXT NOT NULL,
        rank INTEGER NOT NULL,
        exp REAL NOT NULL DEFAULT 0,
        scroll REAL NOT NULL DEFAULT 0,
        active_at INTEGER NOT NULL,
        UNIQUE (guild_id, player_id));
    CREATE UNIQUE INDEX one_guild_per_player ON guild_members (player_id) WHERE rank > 0;
    CREATE TABLE guild_logs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        sender_id INTEGER NOT NULL DEFAULT 0,
        receiver_id INTEGER NOT NULL DEFAULT 0,
        code TEXT NOT NULL,
        log TEXT NOT NULL DEFAULT '',
        exp REAL NOT NULL DEFAULT 0,
        coin REAL NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL);
    CREATE INDEX guild_logs_by_guild ON guild_logs (guild_id, id);
    CREATE TABLE guild_items (
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        code TEXT NOT NULL,
        level INTEGER NOT NULL DEFAULT 0,
        contents TEXT NOT NULL DEFAULT '',
        PRIMARY KEY (guild_id, code));
    CREATE TABLE guild_departures (
        player_id INTEGER PRIMARY KEY,
        left_at INTEGER NOT NULL);
    )",
    R"(
    CREATE TABLE player_names (
        player_id INTEGER PRIMARY KEY,
        name_key TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL);
    )",
    R"(
    CREATE TABLE entries (
        player_id INTEGER NOT NULL,
        league TEXT NOT NULL,
        season INTEGER NOT NULL,
        line_up TEXT NOT NULL,
        saved_at TEXT NOT NULL,
        point INTEGER NOT NULL DEFAULT 0,
        floor INTEGER NOT NULL DEFAULT 1,
        battle INTEGER NOT NULL DEFAULT 0,
        win INTEGER NOT NULL DEFAULT 0,
        lose INTEGER NOT NULL DEFAULT 0,
        win_streak INTEGER NOT NULL DEFAULT 0,
        offers TEXT NOT NULL DEFAULT '[]',
        PRIMARY KEY (player_id, league, season));
    INSERT INTO entries (player_id, league, season, line_up, saved_at)
        SELECT account_id + 150000, league, season, line_up, saved_at FROM ranks;
    DROP TABLE ranks;
    CREATE INDEX entries_by_standing ON entries (league, season, point);
    CREATE TABLE fights (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id INTEGER NOT NULL,
        league TEXT NOT NULL,
        season INTEGER NOT NULL,
        enemy TEXT NOT NULL,
        started_at INTEGER NOT NULL,
        result TEXT NOT NULL DEFAULT '');
    CREATE INDEX fights_by_player ON fights (player_id, started_at);
    CREATE TABLE computer_players (
        player_id INTEGER PRIMARY KEY,
        league TEXT NOT NULL,
        strength REAL NOT NULL);
    CREATE TABLE season_results (
        player_id INTEGER NOT NULL,
        league TEXT NOT NULL,
        season INTEGER NOT NULL,
        rank INTEGER NOT NULL,
        rank_rate REAL NOT NULL,
        next_league TEXT NOT NULL,
        rewards TEXT NOT NULL,
        is_sent INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player_id, league, season));
    CREATE TABLE settled_seasons (
        league TEXT NOT NULL,
        season INTEGER NOT NULL,
        PRIMARY KEY (league, season));
    )",
    R"(
    CREATE TABLE world_boss_gates (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        code TEXT NOT NULL,
        level INTEGER NOT NULL,
        limit_level INTEGER NOT NULL,
        total INTEGER NOT NULL,
        kill_tenths INTEGER NOT NULL DEFAULT 0,
        finder INTEGER NOT NULL,
        finder_name TEXT NOT NULL,
        winner_id INTEGER NOT NULL DEFAULT 0,
        point_rate REAL NOT NULL,
        jewel_type TEXT NOT NULL,
        jewel_rate REAL NOT NULL,
        reward_type INTEGER NOT NULL,
        equip_grade INTEGER NOT NULL,
        equip_level INTEGER NOT NULL,
        start_time INTEGER NOT NULL,
        end_time INTEGER NOT NULL,
        completed_time INTEGER,
        computer_fights INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE world_boss_days (
        day INTEGER PRIMARY KEY);
    CREATE TABLE world_boss_standings (
        gate_id INTEGER NOT NULL REFERENCES world_boss_gates (id),
        player_id INTEGER NOT NULL,
        user_name TEXT NOT NULL,
        battle INTEGER NOT NULL DEFAULT 0,
        kill_tenths INTEGER NOT NULL DEFAULT 0,
        is_fighting INTEGER NOT NULL DEFAULT 0,
        save_time INTEGER NOT NULL,
        PRIMARY KEY (gate_id, player_id));
    )",
    // Guild chat. Ids rise across all guilds and are never used twice.
    R"(
    CREATE TABLE guild_chats (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        guild_id INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
        player_id INTEGER NOT NULL,
        user_name TEXT NOT NULL,
        message TEXT NOT NULL,
        created_at INTEGER NOT NULL);
    CREATE INDEX guild_chats_by_guild ON guild_chats (guild_id, id);
    )",
    // The kingdom: one map a season, made from the season's number, and what stands and walks on it. Cells are
    // whole numbers; times are seconds of UTC, 0 for none.
    R"(
    CREATE TABLE kingdom_maps (
        season INTEGER PRIMARY KEY,
        map TEXT NOT NULL,
        high TEXT NOT NULL);
    CREATE TABLE kingdom_resources (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        season INTEGER NOT NULL,
        type TEXT NOT NULL,
        x INTEGER NOT NULL,
        y INTEGER NOT NULL,
        bonus REAL NOT NULL,
        remain REAL NOT NULL,
        total REAL NOT NULL,
        status TEXT NOT NULL DEFAULT 'Idle',
        goal INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE kingdom_structures (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        season INTEGER NOT NULL,
        guild_id INTEGER NOT NULL,
        type TEXT NOT NULL,
        status TEXT NOT NULL,
        x INTEGER NOT NULL,
        y INTEGER NOT NULL,
        remain_time REAL NOT NULL DEFAULT 0,
        user_count INTEGER NOT NULL DEFAULT 0,
        stacked REAL NOT NULL DEFAULT 0,
        goal INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX kingdom_structures_by_season ON kingdom_structures (season);
    CREATE TABLE kingdom_units (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        season INTEGER NOT NULL,
        guild_id INTEGER NOT NULL,
        player_id INTEGER NOT NULL,
        status TEXT NOT NULL DEFAULT 'Idle',
        x INTEGER NOT NULL,
        y INTEGER NOT NULL,
        fatigue REAL NOT NULL DEFAULT 0,
        exp REAL NOT NULL DEFAULT 0,
        paths TEXT NOT NULL DEFAULT '',
        target_id INTEGER NOT NULL DEFAULT 0,
        attacker INTEGER NOT NULL DEFAULT 0,
        sprint INTEGER NOT NULL DEFAULT 0,
        food INTEGER NOT NULL DEFAULT 0,
        artifact INTEGER NOT NULL DEFAULT 0,
        start INTEGER NOT NULL DEFAULT 0,
        goal INTEGER NOT NULL DEFAULT 0,
        chaotic INTEGER NOT NULL DEFAULT 0,
        UNIQUE (season, player_id));
    CREATE TABLE kingdom_logs (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        season INTEGER NOT NULL,
        guild_id INTEGER NOT NULL,
        user_id INTEGER NOT NULL DEFAULT 0,
        target_id INTEGER NOT NULL DEFAULT 0,
        code TEXT NOT NULL,
        log TEXT NOT NULL DEFAULT '',
        info TEXT NOT NULL DEFAULT '',
        x INTEGER NOT NULL DEFAULT 0,
        y INTEGER NOT NULL DEFAULT 0,
        food REAL NOT NULL DEFAULT 0,
        artifact REAL NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL);
    )",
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
    // Recovery keys, as salted digests; the one recommender of each account; failed loads by the name that was tried;
    // the survey's answers. An account that another device's account was loaded over is kept, retired, with a device
    // hash that no device has.
    R"(
    CREATE TABLE account_keys (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account_id INTEGER NOT NULL REFERENCES accounts,
        salt TEXT NOT NULL,
        key_hash TEXT NOT NULL,
        made_at INTEGER NOT NULL);
    CREATE INDEX account_keys_by_account ON account_keys (account_id);
    CREATE TABLE recommendations (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        recommender_id INTEGER NOT NULL,
        is_rewarded INTEGER NOT NULL,
        made_at INTEGER NOT NULL);
    CREATE INDEX recommendations_by_recommender ON recommendations (recommender_id, is_rewarded);
    CREATE TABLE load_failures (
        name_key TEXT NOT NULL,
        failed_at INTEGER NOT NULL);
    CREATE INDEX load_failures_by_name ON load_failures (name_key, failed_at);
    CREATE TABLE survey_answers (
        account_id INTEGER PRIMARY KEY REFERENCES accounts,
        answers TEXT NOT NULL,
        answered_at INTEGER NOT NULL);
    ALTER TABLE accounts ADD COLUMN retired_at INTEGER NOT NULL DEFAULT 0;
    )",
    // Each ended kingdom season's standing of the guilds by their artifacts, with what the rank earned.
    R"(
    CREATE TABLE kingdom_results (
        season INTEGER NOT NULL,
        guild_id INTEGER NOT NULL,
        rank INTEGER NOT NULL,
        artifact REAL NOT NULL,
        rewards TEXT NOT NULL,
        PRIMARY KEY (season, guild_id));
    )",
    // A save's checksum lies behind its document, which SQLite would read through to reach it.
    R"(
    CREATE INDEX saves_with_checksums ON saves (account_id, id, checksum);
    DROP INDEX saves_by_account;
    )",
    // The last action that each unit of the kingdom took, which the game sends again when its reply was lost.
    R"(
    ALTER TABLE kingdom_units ADD COLUMN last_action_id INTEGER NOT NULL DEFAULT 0;
    )",
    // Lines of the server's own chat channel, which every guild's members share, each under its speaker's guild.
    R"(
    ALTER TABLE guild_chats ADD COLUMN is_world INTEGER NOT NULL DEFAULT 0;
    )",
    // The window of the request numbers that the account's login has taken (`RequestNumbers`).
    R"(
    ALTER TABLE accounts ADD COLUMN request_highest INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN request_taken INTEGER NOT NULL DEFAULT 0;
    )",
    // The gates that a player found lately, which are bounded.
    R"(
    CREATE INDEX world_boss_gates_by_finder ON world_boss_gates (finder, start_time);
    )",
    // What the kingdom's settling looks up at every goal: the next goal, who stands on a cell, and who carries loot.
    R"(
    CREATE INDEX kingdom_units_by_goal ON kingdom_units (season, goal);
    CREATE INDEX kingdom_units_carrying ON kingdom_units (season) WHERE food != 0 OR artifact != 0;
    CREATE INDEX kingdom_structures_by_goal ON kingdom_structures (season, goal);
    CREATE INDEX kingdom_structures_by_cell ON kingdom_structures (season, x, y);
    )",
    // A failed load is counted for the account of the device that tried, so that a stranger's tries hold back no one
    // else; those older than the count's window go. A retired account's keys end with it.
    R"(
    ALTER TABLE load_failures ADD COLUMN account_id INTEGER NOT NULL DEFAULT 0;
    DROP INDEX load_failures_by_name;
    CREATE INDEX load_failures_by_try ON load_failures (name_key, account_id, failed_at);
    CREATE INDEX load_failures_by_time ON load_failures (failed_at);
    DELETE FROM account_keys WHERE account_id IN (SELECT id FROM accounts WHERE retired_at > 0);
    )",
    // A ranking in its order with all that it shows, so that reading one touches no line-up.
    R"(
    CREATE INDEX entries_by_rank ON entries
        (league, season, floor DESC, point DESC, player_id, saved_at, battle, win, lose, win_streak);
    )",
    // The device and the login of an account that was loaded on another device, until the device has heard of it;
    // and the language that each account last logged in with.
    R"(
    CREATE TABLE moved_devices (
        device_hash TEXT PRIMARY KEY,
        token_hash TEXT UNIQUE,
        moved_at INTEGER NOT NULL);
    ALTER TABLE accounts ADD COLUMN language TEXT NOT NULL DEFAULT '';
    )",
    // A save is now stored as the packed body that brought it, a gzip blob, which an older server would take for
    // damage; a text is still read as it was stored. Nothing else changes.
    "-- saves.document: a gzip blob or a text",
    // The player's name as the current save gives it, without markup, so that no save is read for it; null where the
    // save came before this column.
    "ALTER TABLE accounts ADD COLUMN save_name TEXT",
    // The hero scrolls that the current save has gathered in all, which a guild's member row shows from the next save
    // on; the member row's own column is kept up to date with it.
    "ALTER TABLE accounts ADD COLUMN save_scroll REAL NOT NULL DEFAULT 0",
    // Whether a season has its computer players, and which they are, which every arena call asks, each in one step.
    R"(
    CREATE INDEX entries_by_player ON entries (league, season, player_id);
    CREATE INDEX computer_players_by_league ON computer_players (league);
    )",
    // A season's units in their order, which every look at the kingdom's map reads.
    "CREATE INDEX kingdom_units_by_season ON kingdom_units (season)",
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
        // The checkpointer copies the log into the file, on a thread of its own.
        connection.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA wal_autocheckpoint = 0");
        // What SQLite keeps for a while, as the pages that each call's savepoint changes, which can be a whole save's:
        // written to a file of their own, they were half of the serving thread's writes.
        connection.exec("PRAGMA temp_store = MEMORY");
        Migrate(connection);
        return connection;
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(
            fmt::format("The server's file {} cannot be used and was left as it is: {}", file.string(), error.what()));
    }
}

}  // namespace

Database::Database(const fs::path& file, int cacheKibibytes)
    : path(file), connection(Open(file)), checkpointer(std::make_unique<Checkpointer>(file)) {
    if (cacheKibibytes > 0) connection.exec(fmt::format("PRAGMA cache_size = -{}", cacheKibibytes));
}

Database::~Database() = default;

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(connection.getHandle()) == 0;
}

void Database::ExpectTransaction() const {
    if (!IsInTransaction()) throw SQLite::Exception("the transaction around it has ended", SQLITE_ABORT);
}

PreparedStatement Database::Prepare(const char* sql) {
    auto kept = statements.find(std::string_view(sql));
    if (kept == statements.end()) {
        kept = statements.emplace(sql, Kept{std::make_unique<SQLite::Statement>(connection, sql)}).first;
    }
    if (std::exchange(kept->second.isBusy, true)) {
        return PreparedStatement(std::make_unique<SQLite::Statement>(connection, sql));
    }
    return PreparedStatement(*kept->second.statement, kept->second.isBusy);
}

PreparedStatement::~PreparedStatement() {
    if (!isBusy) return;
    statement->tryReset();
    // Bound texts can be large, and a value left bound must not reach the next use. SQLite never fails to clear.
    statement->clearBindings();
    *isBusy = false;
}

}  // namespace server
