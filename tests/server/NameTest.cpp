/*
 * Checks through set_player_name which names a player may take, and through a league entry that
 * the name kept by the server is the one shown. Name sends one request and gives its error code,
 * and the table player_names shows what was stored.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

class NameTest : public ServerFixture {
protected:
    NameTest() {
        LogIn(alice);
        LogIn(bob);
    }

    int Name(Client& client, const std::string& name) {
        return Call(client, "set_player_name.php", {{"userName", name}})["errorCode"];
    }
};

TEST_F(NameTest, ANameBelongsToOnePlayerInAnyLetterCase) {
    EXPECT_EQ(Name(alice, "Alice"), 0);
    // Asking again for one's own name is no conflict, while Bob is refused it below in other
    // letters.
    EXPECT_EQ(Name(alice, "Alice"), 0);
    EXPECT_EQ(Name(bob, "aLICE"), 100);
    EXPECT_EQ(Name(bob, "앨리스"), 0);
    EXPECT_EQ(Name(alice, "Alicia"), 0);
    // Alice's change to Alicia has freed her old name. Bob's row is replaced too, so two rows
    // remain.
    EXPECT_EQ(Name(bob, "alice"), 0);
    EXPECT_EQ(Sql("SELECT name FROM player_names ORDER BY player_id"), (std::vector<std::string>{"Alicia", "alice"}));
}

TEST_F(NameTest, ANameThatBreaksTheRulesIsRefused) {
    // Among these are names of 2 and of 17 letters, one of 9 Korean syllables, one of digits
    // alone, and some with a space or markup.
    for (const char* name : {"ab", "<b>Bob</b>", "<b>", "Bo b", "12345", "abcdefghijklmnopq", "가나다라마바사아자"}) {
        EXPECT_EQ(Name(alice, name), 400) << name;
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM player_names"), std::vector<std::string>{"0"});
}

TEST_F(NameTest, EntriesCarryTheNameThatTheServerKeeps) {
    Name(alice, "Alice");
    const int season = Call(alice, "get_rankInfos_v4.php")["items"]["rankInfos"][2]["num"];
    // The entry claims another name, which the reply must not repeat.
    const Json rank = {{"type", "Beginner"}, {"num", season}, {"userName", "<color=red>Boss</color>"}};
    const Json reply = Call(alice, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    EXPECT_EQ(reply["items"]["rank"]["userName"], "Alice");
}

}  // namespace
}  // namespace server
