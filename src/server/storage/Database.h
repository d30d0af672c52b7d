#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

namespace server {

class Checkpointer;

/// Bytes that SQL keeps as a blob rather than as a text. They must outlive the statement's run.
struct Blob {
    std::string_view bytes;
};

/// A statement of the connection's, with its values bound, for as long as it is used. A statement that is already in
/// use, as when a query runs again while its rows are still being read, is prepared anew and not kept.
class PreparedStatement {
public:
    PreparedStatement(PreparedStatement&& other) noexcept
        : owned(std::move(other.owned)), statement(other.statement), isBusy(std::exchange(other.isBusy, nullptr)) {}
    PreparedStatement& operator=(PreparedStatement&&) = delete;
    ~PreparedStatement();

    bool executeStep() { return statement->executeStep(); }
    /// Gives the number of rows changed.
    int exec() { return statement->exec(); }
    SQLite::Column getColumn(int index) const { return statement->getColumn(index); }
    SQLite::Column getColumn(const char* name) const { return statement->getColumn(name); }
    bool isColumnNull(int index) const { return statement->isColumnNull(index); }
    operator SQLite::Statement&() { return *statement; }

private:
    friend class Database;
    PreparedStatement(SQLite::Statement& kept, bool& isBusy) : statement(&kept), isBusy(&isBusy) {}
    explicit PreparedStatement(std::unique_ptr<SQLite::Statement> made) : owned(std::move(made)), statement(&*owned) {}

    std::unique_ptr<SQLite::Statement> owned;
    SQLite::Statement* statement;
    /// The kept statement's mark, which is cleared once it has been reset for the next use.
    bool* isBusy = nullptr;
};

/// The server's one SQLite file. Values reach SQL only as bound parameters, and a commit is on the disk when it
/// returns. Each text of SQL is prepared once and kept. Failures are thrown as `SQLite::Exception`.
class Database {
public:
    /// Creates the file or brings its schema up to date. A damaged file is left as it is, and is reported by a
    /// `std::runtime_error` that names it.
    /// `cacheKibibytes` as `ServerOptions` has it.
    explicit Database(const std::filesystem::path& file, int cacheKibibytes = 0);
    ~Database();

    PreparedStatement Query(const char* sql, const auto&... values) {
        PreparedStatement statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return statement;
    }

    /// Gives the number of rows changed.
    int Execute(const char* sql, const auto&... values) { return Query(sql, values...).exec(); }
    /// The rows that the connection has inserted, updated or deleted since it opened.
    int TotalChanges() const { return connection.getTotalChanges(); }

    const std::filesystem::path& file() const { return path; }

    /// False also when SQLite has ended a transaction of its own accord, as it does on a full disk.
    bool IsInTransaction() const;

    /// Keeps everything that `work` changed, or nothing when it throws. Inside another transaction it is a savepoint
    /// of that one, which is on the disk only once the outer one has been committed.
    void Transact(const auto& work) {
        if (depth > 0) return TransactWithin(work);
        SQLite::Transaction transaction(connection);
        Nesting nesting(depth);
        work();
        transaction.commit();
    }

    /// As `Transact`, except that the commit returns before it is on the disk, and a `LogSyncer` has to put it there:
    /// for the calls whose replies wait for that, so that the serving thread need not.
    void TransactUnsynced(const auto& work) {
        Execute("PRAGMA synchronous = NORMAL");
        try {
            Transact(work);
        } catch (...) {
            Execute("PRAGMA synchronous = FULL");
            throw;
        }
        Execute("PRAGMA synchronous = FULL");
    }

private:
    static void Bind(SQLite::Statement& statement, int index, const auto& value) { statement.bind(index, value); }
    static void Bind(SQLite::Statement& statement, int index, Blob blob) {
        statement.bindNoCopy(index, blob.bytes.data(), static_cast<int>(blob.bytes.size()));
    }

    /// Counts the transactions that are open for as long as it lives.
    struct Nesting {
        explicit Nesting(int& depth) : depth(++depth) {}
        ~Nesting() { --depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        int& depth;
    };

    void TransactWithin(const auto& work) {
        ExpectTransaction();
        connection.exec("SAVEPOINT nested");
        Nesting nesting(depth);
        try {
            work();
        } catch (...) {
            // A full disk or a failed write ends the whole transaction at once, savepoints and all.
            if (IsInTransaction()) connection.exec("ROLLBACK TO nested; RELEASE nested");
            throw;
        }
        connection.exec("RELEASE nested");
    }

    /// Outside a transaction that has ended, a savepoint would begin one of its own and keep what it changes without
    /// the rest: so that throws.
    void ExpectTransaction() const;

    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    struct Kept {
        std::unique_ptr<SQLite::Statement> statement;
        bool isBusy = false;
    };

    PreparedStatement Prepare(const char* sql);

    const std::filesystem::path path;
    SQLite::Database connection;
    std::unique_ptr<Checkpointer> checkpointer;
    int depth = 0;
    /// After the connection, so that its statements are finalised before it closes.
    std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> statements;
};

}  // namespace server
