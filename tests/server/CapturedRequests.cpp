/*
 * Builds signed requests for a test to send as often as it likes, and checks through SQL what they
 * left in the tables. The constructor first makes what they need: a guild with the member in it
 * and an entry in the tower, whose ids go into the request bodies. The fixture and the member are
 * held by reference and must outlive the object.
 */
#include "server/CapturedRequests.h"

namespace server {

CapturedRequests::CapturedRequests(ServerFixture& fixture, Client& leader, Client& member, int64_t memberId)
    : fixture(fixture), member(member), memberId(memberId) {
    fixture.Call(leader, "guild/create_guild.php", {{"name", "Lanterns"}});
    // Throws when the guild was not made, which stops the test here instead of going on with a
    // guild id of 0.
    guildId = std::stoll(fixture.Sql("SELECT id FROM guilds WHERE name = 'Lanterns'").at(0));
    // Must come before the join: with autoJoin set, the request makes the member a member at once,
    // shown by the status "M".
    fixture.Call(leader, "guild/set_guild.php", {{"guildId", guildId}, {"autoJoin", 1}});
    EXPECT_EQ(fixture.Call(member, "guild/join_guild_request.php", {{"guildId", guildId}})["items"]["status"], "M");

    const Json infos = fixture.Call(member, "get_rankInfos_v4.php")["items"];
    for (const Json& info : infos["rankInfos"]) {
        // TowerRank puts this number into the entry below, so the search has to come first.
        if (info["type"] == "Sky") season = info["num"];
    }
    EXPECT_EQ(
        fixture.Call(member, "set_rank_v6.php", {{"rank", TowerRank().dump()}, {"process", "create"}})["errorCode"], 0);
}

Json CapturedRequests::TowerRank() const {
    return {{"type", "Sky"}, {"num", season}, {"heroes", R"([{"level":1}])"}};
}

// Each call signs a new request. To let one arrive twice, a test keeps the returned request and
// sends that again.
HttpRequest CapturedRequests::Donation() const {
    return fixture.SignedRequest(member, "guild/support_coin.php",
                                 Json({{"guildId", guildId}, {"value", kCoin}}).dump());
}

HttpRequest CapturedRequests::ChatLine() const {
    return fixture.SignedRequest(member, "guild/set_guild_chat.php",
                                 Json({{"channel", fmt::format("G{}", guildId)}, {"message", "Hi"}}).dump());
}

HttpRequest CapturedRequests::TowerStart() const {
    return fixture.SignedRequest(member, "start_pvp.php",
                                 Json({{"type", "Sky"}, {"num", season}, {"curEnemyIds", ""}}).dump());
}

void CapturedRequests::ExpectDonatedOnce() const {
    // Count and sum in one text: one donation of 7 gives "1:7.0", a second would give "2:14.0".
    // The sum prints as a floating-point number, hence the ".0".
    EXPECT_THAT(fixture.Sql(fmt::format("SELECT count(*) || ':' || sum(coin) FROM guild_logs WHERE sender_id = {} AND "
                                        "code = 'SupportCoin'",
                                        memberId)),
                testing::ElementsAre(fmt::format("1:{}.0", kCoin)));
}

void CapturedRequests::ExpectSaidOnce() const {
    EXPECT_THAT(fixture.Sql(fmt::format("SELECT message FROM guild_chats WHERE player_id = {}", memberId)),
                testing::ElementsAre("Hi"));
}

void CapturedRequests::ExpectFightLeftOpen() const {
    // An empty result marks an open fight. A start that took effect twice would leave a second
    // row, the first fight being closed as lost.
    EXPECT_THAT(fixture.Sql(fmt::format("SELECT result FROM fights WHERE player_id = {}", memberId)),
                testing::ElementsAre(""));
    // This closes the fight, so the check can be made once for a start.
    const Json win =
        fixture.Call(member, "set_rank_v6.php", {{"rank", TowerRank().dump()}, {"process", "win"}, {"point", 100}});
    EXPECT_EQ(win["items"]["rank"]["lose"], 0);
}

}  // namespace server
