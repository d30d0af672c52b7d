/*
 * Moves Bob and a computer's unit about the kingdom's map and checks where Alice, the guild's
 * master, may give him a rank. The fixture founds the guild and has both players open the kingdom,
 * and the test then shifts units by SQL before each appointment. The steps build on one another
 * and cannot be reordered.
 */
#include "server/KingdomPlayFixture.h"

namespace server {
namespace {

/// Alice's own guild, with Bob in it, both on the kingdom's map.
class GuildRankTest : public KingdomPlayTest {
protected:
    GuildRankTest() {
        EXPECT_EQ(Call(alice, "guild/create_guild.php", {{"name", "Lanterns"}})["errorCode"], 0);
        guildId = Call(alice, "guild/get_guild_info.php")["items"]["info"]["id"];
        Call(alice, "guild/set_guild.php", {{"guildId", guildId}, {"autoJoin", 1}});
        EXPECT_EQ(Call(bob, "guild/join_guild_request.php", {{"guildId", guildId}})["items"]["status"], "M");
        for (Client* client : {&alice, &bob}) Call(*client, "kingdom/get_datas.php", {{"season", 0}});
        season = std::stoi(Unit(kAlice, "season"));
        // A corner far from the computer's castles, where their units stand.
        SetUnit(kAlice, "x = 1, y = 1");
    }

    // Returns 0 when Bob gets the rank, 101 when his place is wrong and 102 when another guild's
    // unit is too near.
    int Appoint(int rank) {
        return Call(alice, "guild/appoint_member_rank.php",
                    {{"guildId", guildId}, {"playerId", kBob}, {"rank", rank}})["errorCode"];
    }

    int64_t guildId = 0;
};

TEST_F(GuildRankTest, ARankGoesToAMemberOnTheMastersCellOrTheGuildsLandAndApartFromOtherGuilds) {
    // The lowest id, so each row moves the same unit.
    const std::string computerUnit = "(SELECT min(id) FROM kingdom_units WHERE player_id >= 900000000)";
    struct Case {
        const char* what;
        std::string sql;
        int rank;
        int code;
    };
    // In order: each row finds the map and the ranks as the rows before it left them.
    const Case cases[] = {
        {"two cells from the master", "UPDATE kingdom_units SET x = 3, y = 1 WHERE player_id = 150002", 5, 101},
        {"on the guild's territory",
         fmt::format("INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) "
                     "VALUES ({}, {}, 'Territory', 'Idle', 3, 1)",
                     season, guildId),
         5, 0},
        {"beside another guild's unit", "UPDATE kingdom_units SET x = 4, y = 2 WHERE id = " + computerUnit, 9, 102},
        {"on its cell", "UPDATE kingdom_units SET x = 3, y = 1 WHERE id = " + computerUnit, 9, 102},
        {"two cells from it", "UPDATE kingdom_units SET x = 5, y = 1 WHERE id = " + computerUnit, 9, 0},
        {"off the land once it is gone", "DELETE FROM kingdom_structures WHERE guild_id = " + std::to_string(guildId),
         10, 101},
        {"on the master's cell", "UPDATE kingdom_units SET x = 1, y = 1 WHERE player_id = 150002", 10, 0},
    };
    // With Bob at (3, 1), a unit at (4, 2) touches him diagonally and blocks, while one at (5, 1)
    // is two cells off and does not.
    for (const Case& row : cases) {
        Sql(row.sql);
        EXPECT_EQ(Appoint(row.rank), row.code) << row.what;
    }
    const Json members = Call(bob, "guild/get_guild_info.php")["items"]["members"];
    // Rank 10 is the master's, so the last row has handed Bob the guild and he is listed first.
    EXPECT_EQ(members[0]["playerId"], kBob);
    EXPECT_EQ(members[0]["rank"], 10);
}

}  // namespace
}  // namespace server
