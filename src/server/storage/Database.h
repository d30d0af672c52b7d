#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {

/// The server's one SQLite file. Values reach SQL only as bound parameters, and a commit is on the disk when it
/// returns. Failures are thrown as `SQLite::Exception`.
class Database {
public:
    /// Creates the file or brings its schema up to date. A damaged file is left as it is, and is reported by a
    /// `std::runtime_error` that names it.
    explicit Database(const std::filesystem::path& file);

    SQLite::Statement Query(const char* sql, const auto&... values) {
        SQLite::Statement statement(connection, sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return statement;
    }

    /// The same, but prepared once for the connection's life and only reset and bound afresh: for the statements that
    /// a busy loop runs over and over. Its rows must be read before the same text is asked for again.
    SQLite::Statement& Prepared(const char* sql, const auto&... values) {
        std::unique_ptr<SQLite::Statement>& kept = prepared[sql];
        if (!kept) kept = std::make_unique<SQLite::Statement>(connection, sql);
        kept->reset();
        kept->clearBindings();
        [[maybe_unused]] int index = 0;
        (kept->bind(++index, values), ...);
        return *kept;
    }

    /// Gives the number of rows changed.
    int Execute(const char* sql, const auto&... values) { return Query(sql, values...).exec(); }

    /// Keeps everything that `work` changed, or nothing when it throws.
    void Transact(const auto& work) {
        // A kept statement left on a row would hold its read open past the transaction.
        struct Reset {
            Database& database;
            ~Reset() { database.ResetPrepared(); }
        } reset{*this};
        SQLite::Transaction transaction(connection);
        work();
        ResetPrepared();
        transaction.commit();
    }

private:
    void ResetPrepared() {
        for (auto& [sql, statement] : prepared) statement->reset();
    }

    SQLite::Database connection;
    /// By the address of their text, which is a literal's.
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
};

}  // namespace server
