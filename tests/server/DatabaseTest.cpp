/*
 * Checks that Database can keep a prepared statement for reuse and still give each use its own
 * rows and parameters, and that transactions, also nested ones, undo what they should. The tests
 * repeat the same SQL text on purpose, since that is what brings a kept statement back into use.
 * Each starts with the notes a, b and c under the ids 1, 2 and 3.
 */
#include <gmock/gmock.h>

#include "platform/files/TemporaryFolder.h"
#include "server/storage/Database.h"

namespace server {
namespace {

using testing::ElementsAre;

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() {
        database.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
        for (const char* text : {"a", "b", "c"}) database.Execute("INSERT INTO notes (text) VALUES (?)", text);
    }

    // Uses the very SQL text that the tests also run themselves, so calling it while such a query
    // is open asks for a statement already in use.
    std::vector<std::string> Texts(int fromId) {
        std::vector<std::string> texts;
        for (auto row = database.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", fromId);
             row.executeStep();) {
            texts.push_back(row.getColumn(0).getString());
        }
        return texts;
    }

    TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: the database file is closed by the
    // time the folder goes.
    Database database{folder.path() / "server.db"};
};

TEST_F(DatabaseTest, AStatementRunAgainWhileItsRowsAreReadGivesEachItsOwnRows) {
    std::vector<std::string> seen;
    // The outer query steps through a, b and c, and after each step Texts(3) adds its own c: a c,
    // b c, c c. Had the inner run reset the outer one, the order would break.
    for (auto row = database.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 1); row.executeStep();) {
        seen.push_back(row.getColumn(0).getString());
        for (const std::string& text : Texts(3)) seen.push_back(text);
    }
    EXPECT_THAT(seen, ElementsAre("a", "c", "b", "c", "c", "c"));
    // Both the kept statement and the one made beside it are free again.
    EXPECT_THAT(Texts(2), ElementsAre("b", "c"));
    EXPECT_THAT(Texts(1), ElementsAre("a", "b", "c"));
}

TEST_F(DatabaseTest, AKeptStatementStartsEachUseAfreshWithNothingBound) {
    {
        auto row = database.Query("SELECT count(*) FROM notes WHERE text = ?", "b");
        ASSERT_TRUE(row.executeStep());
        EXPECT_EQ(row.getColumn(0).getInt(), 1);
        // Left with a row still unread.
    }
    // Nothing bound this time: the parameter is null, which matches no note.
    auto row = database.Query("SELECT count(*) FROM notes WHERE text = ?");
    // Were the "b" of the block above still bound, the count would be 1 again.
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getInt(), 0);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesItsStatementsUsable) {
    EXPECT_THROW(database.Transact([&] {
        database.Execute("INSERT INTO notes (text) VALUES (?)", "d");
        // The exception leaves while this row is still open, so the rollback has to work with a
        // statement that was being read a moment before.
        auto row = database.Query("SELECT text FROM notes WHERE id >= ? ORDER BY id", 1);
        row.executeStep();
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_THAT(Texts(1), ElementsAre("a", "b", "c"));
    // Id 1 is taken, so the insert fails in SQLite itself. The statements after it must still run.
    EXPECT_THROW(database.Execute("INSERT INTO notes (id, text) VALUES (?, ?)", 1, "again"), SQLite::Exception);
    // The same text as the insert that was rolled back; it returns the number of rows changed. The
    // new note gets id 4, as the first "d" left nothing behind.
    EXPECT_EQ(database.Execute("INSERT INTO notes (text) VALUES (?)", "d"), 1);
    EXPECT_THAT(Texts(4), ElementsAre("d"));
}

TEST_F(DatabaseTest, ATransactionInsideAnotherUndoesOnlyItsOwnChangesAndIsKeptOnlyWithIt) {
    // "d" takes id 4, the inner failure removes just its own "refused", and "e" takes id 5. The
    // outer failure then removes both, although the transaction that added "e" had ended well.
    EXPECT_THROW(database.Transact([&] {
        database.Execute("INSERT INTO notes (text) VALUES (?)", "d");
        EXPECT_THROW(database.Transact([&] {
            database.Execute("INSERT INTO notes (text) VALUES (?)", "refused");
            throw std::runtime_error("refused");
        }),
                     std::runtime_error);
        database.Transact([&] { database.Execute("INSERT INTO notes (text) VALUES (?)", "e"); });
        EXPECT_THAT(Texts(4), ElementsAre("d", "e"));
        throw std::runtime_error("the whole group fails");
    }),
                 std::runtime_error);
    EXPECT_THAT(Texts(1), ElementsAre("a", "b", "c"));
    EXPECT_FALSE(database.IsInTransaction());
}

}  // namespace
}  // namespace server
