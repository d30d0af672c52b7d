#pragma once

#include <filesystem>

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

    /// Gives the number of rows changed.
    int Execute(const char* sql, const auto&... values) { return Query(sql, values...).exec(); }

    /// Keeps everything that `work` changed, or nothing when it throws.
    void Transact(const auto& work) {
        SQLite::Transaction transaction(connection);
        work();
        transaction.commit();
    }

private:
    SQLite::Database connection;
};

}  // namespace server
