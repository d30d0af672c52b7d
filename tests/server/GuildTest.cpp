/*
 * Exercises the guild endpoints from founding and joining to ranks, presents, coin, items, search
 * and the daily life of computer members. The fixture logs in Alice, Bob and Carol with saves that
 * are far enough along to found a guild. Many tests start from FoundWithBobAndCarol and read the
 * outcome back through Info, which lists the master first and applicants, who have rank 0, last.
 * SQL sets up what calls would not easily reach. Time passes only when a test moves now, and what
 * computer members did meanwhile shows at the next reading.
 */
#include <algorithm>
#include <map>
#include <set>

#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Ids follow the order of first logins, so these hold only while the constructor logs the three in
// as Alice, Bob, Carol.
constexpr int64_t kAlice = 150001, kBob = 150002, kCarol = 150003;

class GuildTest : public ServerFixture {
protected:
    GuildTest() {
        WriteContent("world/guildItems.json",
                     ReadWholeFile(FindProgramFolder("content") / "world/guildItems.json").value());
        // The server has to start anew to take up the file just written.
        Restart();
        for (auto [client, name] : {std::pair{&alice, "Alice"}, {&bob, "Bob"}, {&carol, "Carol"}}) {
            LogIn(*client);
            // Founding a guild takes stage 500, as the first test shows with 499 and 500, so 1500
            // clears it with room to spare.
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
    }

    Json Reply(Client& client, const std::string& endpoint, const Json& body = Json::object()) {
        return Call(client, "guild/" + endpoint + ".php", body);
    }
    int Code(Client& client, const std::string& endpoint, const Json& body = Json::object()) {
        return Reply(client, endpoint, body)["errorCode"];
    }
    // Not a neutral look: the reading also brings the doings of the computer members up to the
    // present, so where it stands among the calls can matter.
    Json Info(Client& client) { return Reply(client, "get_guild_info")["items"]; }
    /// The reply to a player who is in no guild.
    static Json NoGuild() { return {{"members", Json::array()}}; }

    /// Alice's guild, which takes everybody at once, with Bob and Carol in it.
    int64_t FoundWithBobAndCarol() {
        EXPECT_EQ(Code(alice, "create_guild", {{"name", "Lanterns"}}), 0);
        const int64_t guildId = Info(alice)["info"]["id"];
        // Without autoJoin a request is left waiting with status "W". With it the two become
        // members at once, which is the "M" expected below.
        EXPECT_EQ(Code(alice, "set_guild", {{"guildId", guildId}, {"autoJoin", 1}}), 0);
        for (Client* client : {&bob, &carol}) {
            EXPECT_EQ(Reply(*client, "join_guild_request", {{"guildId", guildId}})["items"]["status"], "M");
        }
        return guildId;
    }

    // The ids are built from rank and number: rank 1 gives 990000100, 990000101 and so on, rank 5
    // starts at 990000500. A second call for the same rank would repeat them, and more than 100 of
    // one rank would run into the next.
    void AddMembers(int64_t guildId, int rank, int count) {
        for (int n = 0; n < count; ++n) {
            Sql(
                fmt::format("INSERT INTO guild_members (guild_id, player_id, name, rank, active_at) "
                            "VALUES ({}, {}, 'Extra', {}, 0)",
                            guildId, 990000000 + rank * 100 + n, rank));
        }
    }

    // Computer guilds are told apart by how they treat requests, such as "open" or "full". An
    // unknown behaviour makes at(0) throw.
    int64_t SeededGuild(const std::string& behaviour) {
        return std::stoll(Sql("SELECT id FROM guilds WHERE behaviour = '" + behaviour + "'").at(0));
    }

    Client carol{"carol-device"};
    // Not logged in by the constructor, so a test can call with a device that the server has not
    // met.
    Client dave{"dave-device"};
};

TEST_F(GuildTest, AGuildIsFoundedOnceItsNameIsFreeAndShowsItsMasterAndRequests) {
    EXPECT_EQ(Info(alice), NoGuild());
    Save(alice, Player({{"topClearStage", 499}, {"userName", "Alice"}}));
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Lanterns"}}), 120);
    Save(alice, Player({{"topClearStage", 500}, {"userName", "<b>Alice</b>"}}));
    // The seeded guild is called Dawnbreak, so a name counts as taken whatever its case.
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "dawnbreak"}}), 102);
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Two words"}}), 100);
    // The tags are stripped before the name is checked and stored, which leaves Lanterns.
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "<i>Lanterns</i>"}}), 0);
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Again"}}), 150);

    const Json items = Info(alice);
    EXPECT_EQ(items["info"]["__type"], "Datas.Guild, Game");
    EXPECT_EQ(items["info"]["name"], "Lanterns");
    EXPECT_EQ(items["info"]["memberCount"], 1);
    EXPECT_EQ(items["info"]["waitingSeat"], 3);
    // Alice and two applicants: the list holds both kinds, while memberCount above counts members
    // only.
    ASSERT_EQ(items["members"].size(), 3);
    EXPECT_EQ(items["members"][0]["name"], "Alice");
    EXPECT_EQ(items["members"][0]["rank"], 10);
    EXPECT_EQ(items["members"][1]["rank"], 0);
    EXPECT_EQ(items["logs"][0]["code"], "CreateGuild");
    EXPECT_EQ(items["logs"][0]["senderId"], kAlice);
    EXPECT_EQ(items["items"].size(), 4);
}

TEST_F(GuildTest, WithoutANicknameAPlayerJoinsUnderItsSavesNameAlsoWhenAnOlderServerStoredTheSave) {
    const int64_t guildId = FoundWithBobAndCarol();
    // One character beyond what is taken as a name. Such a player is shown under its id instead,
    // for example 150006 for the third case.
    const std::string tooLong(65, 'd');
    const std::tuple<std::string, bool, std::string> cases[] = {
        {"<b>Dave</b>", false, "Dave"}, {"<b>Dave</b>", true, "Dave"}, {tooLong, false, ""}, {tooLong, true, ""}};
    int number = 0;
    for (const auto& [saved, isOlder, shown] : cases) {
        Client player{fmt::format("player-{}", ++number)};
        LogIn(player);
        Save(player, Player({{"topClearStage", 1500}, {"userName", saved}}));
        // Accounts are numbered in the order of their first logins.
        const int64_t id = kCarol + number;
        // With save_name cleared, the name has to be found in the stored save, and the outcome
        // must be the same. The first player here has account 4, hence id 150004.
        if (isOlder) Sql(fmt::format("UPDATE accounts SET save_name = NULL WHERE id + 150000 = {}", id));
        ASSERT_EQ(Reply(player, "join_guild_request", {{"guildId", guildId}})["items"]["status"], "M");
        std::string name;
        // Kept in a variable because, before C++23, a range-for straight over
        // Info(alice)["members"] would walk through a reply that is already destroyed.
        const Json members = Info(alice)["members"];
        for (const Json& member : members) {
            if (member["playerId"] == id) name = member["name"];
        }
        EXPECT_EQ(name, shown.empty() ? std::to_string(id) : shown) << saved << isOlder;
    }
}

TEST_F(GuildTest, AMemberRowShowsTheHeroScrollsThatTheLatestSaveHasGathered) {
    Save(bob, Player({{"topClearStage", 1500}, {"userName", "Bob"}, {"stackedHeroScroll", 1234.5}}));
    Save(carol, Player({{"topClearStage", 1500}, {"userName", "Carol"}, {"stackedHeroScroll", "lots"}}));
    // Founded after the saves above, so the first checks see what joining takes over from a save
    // made earlier.
    const int64_t guildId = FoundWithBobAndCarol();
    const auto scrollsOf = [&](int64_t playerId) {
        const Json members = Info(alice)["members"];
        for (const Json& member : members) {
            if (member["playerId"] == playerId) return member["scroll"].get<double>();
        }
        // Tells a player who is missing from the list apart from one with no scrolls.
        return -1.0;
    };
    EXPECT_EQ(scrollsOf(kBob), 1234.5) << "as the member joined";
    EXPECT_EQ(scrollsOf(kCarol), 0) << "what no game writes counts none";
    const Json applicant = Info(alice)["members"].back();
    ASSERT_EQ(applicant["rank"], 0);
    ASSERT_GT(applicant["scroll"].get<double>(), 0);
    // Applicants show a scroll count before they are let in, and acceptance must keep that number,
    // as there is no save to take it from.
    ASSERT_EQ(Code(alice, "join_guild_accept", {{"guildId", guildId}, {"playerId", applicant["playerId"]}}), 0);
    EXPECT_EQ(scrollsOf(applicant["playerId"]), applicant["scroll"].get<double>()) << "a computer player has no save";
    Save(bob, Player({{"topClearStage", 1500}, {"userName", "Bob"}, {"stackedHeroScroll", 2000}}));
    EXPECT_EQ(scrollsOf(kBob), 2000) << "and with each save after";
    ASSERT_EQ(Call(bob, "reset_game.php", {{"lastLoginTime", bob.stamp}})["errorCode"], 0);
    EXPECT_EQ(scrollsOf(kBob), 0) << "a new game starts from none";
}

TEST_F(GuildTest, ANicknameChosenLaterIsTheNameThatTheGuildShows) {
    const int64_t guildId = FoundWithBobAndCarol();
    const std::string channel = fmt::format("G{}", guildId);
    ASSERT_EQ(Code(bob, "set_guild_chat", {{"channel", channel}, {"message", "before"}}), 0);
    ASSERT_EQ(Call(bob, "set_player_name.php", {{"userName", "Bobbin"}})["errorCode"], 0);
    const Json members = Info(alice)["members"];
    std::vector<std::string> names;
    for (const Json& member : members) names.push_back(member["name"]);
    EXPECT_EQ(std::ranges::count(names, "Bobbin"), 1);
    EXPECT_EQ(std::ranges::count(names, "Bob"), 0);
    const Json chats = Reply(alice, "get_guild_chat_history", {{"channel", channel}})["items"]["chats"];
    ASSERT_FALSE(chats.empty());
    // Bob's line was stored before the renaming, yet it must show the new name. Lines of computer
    // members may be among these, hence the check of the id.
    for (const Json& chat : chats) {
        if (chat["playerId"] == kBob) {
            EXPECT_EQ(chat["userName"], "Bobbin") << chat["message"];
        }
    }
}

TEST_F(GuildTest, TheServerKeepsTheRulesOfRanks) {
    const int64_t guildId = FoundWithBobAndCarol();
    const int64_t applicant = Info(alice)["members"].back()["playerId"];
    const int64_t otherGuild = SeededGuild("open");
    // Four officers besides Carol, whose appointment in the table makes five. That is why the next
    // officer is refused with 130.
    AddMembers(guildId, 5, 4);
    AddMembers(guildId, 1, 1);
    // The one that AddMembers makes for rank 1 and number 0: 990000000 + 100 + 0.
    const int64_t extraMember = 990000100;
    struct Case {
        Client* caller;
        const char* endpoint;
        int64_t guild;
        int64_t playerId;
        int rank;
        int code;
    };
    // In order: each row finds the guild as the rows before it left it.
    const Case cases[] = {
        {&bob, "appoint_member_rank", guildId, kCarol, 5, 120},       // only the master appoints
        {&alice, "appoint_member_rank", otherGuild, kBob, 5, 110},    // in its own guild
        {&alice, "appoint_member_rank", guildId, applicant, 5, 150},  // members, not applicants
        {&alice, "appoint_member_rank", guildId, kAlice, 9, 150},     // others, not itself
        {&alice, "appoint_member_rank", guildId, kBob, 9, 0},
        {&alice, "appoint_member_rank", guildId, kBob, 9, 150},    // done already
        {&alice, "appoint_member_rank", guildId, kCarol, 9, 130},  // one sub-master
        {&alice, "appoint_member_rank", guildId, kCarol, 5, 0},
        {&alice, "appoint_member_rank", guildId, extraMember, 5, 130},  // five officers
        {&alice, "appoint_member_rank", guildId, kCarol, 1, 400},       // no such rank to appoint
        {&carol, "dismiss_member_rank", guildId, kBob, 9, 120},         // only the master dismisses
        {&alice, "dismiss_member_rank", guildId, kBob, 5, 150},         // the rank that the member has
        {&alice, "dismiss_member_rank", guildId, kCarol, 5, 0},
        {&carol, "dismiss_member_rank", guildId, kAlice, 10, 120},  // the master is not away
        {&bob, "out_guild", guildId, kCarol, 0, 120},               // only the master expels
        {&alice, "out_guild", guildId, applicant, 0, 150},          // members, not applicants
        {&alice, "out_guild", guildId, kAlice, 0, 120},             // a master with members stays
    };
    for (const Case& row : cases) {
        Json body = {{"guildId", row.guild}, {"playerId", row.playerId}};
        // Rows with rank 0 are for out_guild, whose body goes without a rank.
        if (row.rank != 0) body["rank"] = row.rank;
        EXPECT_EQ(Code(*row.caller, row.endpoint, body), row.code) << row.endpoint << " of " << row.playerId;
    }
    const auto appoint = [&](Client& client, int64_t guild, int64_t playerId, int rank) {
        return Code(client, "appoint_member_rank", {{"guildId", guild}, {"playerId", playerId}, {"rank", rank}});
    };
    const auto dismiss = [&](Client& client, int64_t playerId, int rank) {
        return Code(client, "dismiss_member_rank", {{"guildId", guildId}, {"playerId", playerId}, {"rank", rank}});
    };

    // The master has been away: a sub-master takes over after 3 days, a plain member only after 5.
    now = now.load() + 3 * 24h + 1h;
    // 73 hours have gone by. Carol is a plain member again since the table dismissed her, so three
    // days are not enough for her, while Bob still has rank 9.
    EXPECT_EQ(dismiss(carol, kAlice, 10), 120);
    EXPECT_EQ(dismiss(bob, kAlice, 10), 0);
    // Whoever dismisses an absent master takes its place, so Bob now stands first, and Alice can
    // no longer appoint anybody.
    EXPECT_EQ(Info(bob)["members"][0]["playerId"], kBob);
    EXPECT_EQ(appoint(alice, guildId, kCarol, 5), 120);

    // Being expelled and leaving differ. Alice, whom Bob sends away, may ask again at once; Carol,
    // who goes by herself, gets 105 until 24 hours have passed.
    EXPECT_EQ(Code(bob, "out_guild", {{"guildId", guildId}, {"playerId", kAlice}}), 0);
    EXPECT_EQ(Code(alice, "join_guild_request", {{"guildId", guildId}}), 0);
    EXPECT_EQ(Code(carol, "out_guild", {{"guildId", guildId}, {"playerId", kCarol}}), 0);
    EXPECT_EQ(Code(carol, "join_guild_request", {{"guildId", guildId}}), 105);
    now = now.load() + 24h;
    EXPECT_EQ(Code(carol, "join_guild_request", {{"guildId", guildId}}), 0);
}

TEST_F(GuildTest, AStaleRequestIsWithdrawnThoughItsAcceptanceIsRefused) {
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Lanterns"}}), 0);
    const int64_t guildId = Info(alice)["info"]["id"];
    // autoJoin has not been set, so Bob is left waiting for the master's word.
    ASSERT_EQ(Reply(bob, "join_guild_request", {{"guildId", guildId}})["items"]["status"], "W");
    // Bob has found his way into another guild without the request being withdrawn.
    Sql(fmt::format(
        "INSERT INTO guild_members (guild_id, player_id, name, rank, active_at) VALUES ({}, {}, 'Bob', 1, 0)",
        SeededGuild("open"), kBob));
    // Two things must come of this one call: the refusal, since Bob is a member elsewhere, and the
    // removal of his request, which could not succeed later either.
    EXPECT_EQ(Code(alice, "join_guild_accept", {{"guildId", guildId}, {"playerId", kBob}}), 150);
    EXPECT_TRUE(
        Sql(fmt::format("SELECT id FROM guild_members WHERE guild_id = {} AND player_id = {}", guildId, kBob)).empty());
}

TEST_F(GuildTest, PresentsGoToOtherMembersFiveADayAndPayEachReceiverOnce) {
    const int64_t guildId = FoundWithBobAndCarol();
    const int64_t applicant = Info(alice)["members"].back()["playerId"];
    AddMembers(guildId, 1, 4);
    // Nine hours ahead of UTC, the test's 09:00 is 18:00 for Alice, which leaves six hours of her
    // day.
    const auto send = [&](int64_t playerId) {
        return Code(alice, "send_daily_present", {{"guildId", guildId}, {"playerId", playerId}, {"localHours", 9}});
    };
    EXPECT_EQ(send(kAlice), 150);
    EXPECT_EQ(send(applicant), 150);
    EXPECT_EQ(send(kBob), 0);
    EXPECT_EQ(send(kBob), 150);
    // With Bob these four make five presents, so Carol's would be the sixth and is refused with
    // 130.
    for (int64_t extra = 990000100; extra < 990000104; ++extra) EXPECT_EQ(send(extra), 0);
    EXPECT_EQ(send(kCarol), 130);

    const Json logs = Info(bob)["logs"];
    int toBob = 0, toAlice = 0;
    for (size_t n = 0; n < logs.size(); ++n) {
        if (n > 0) {
            // The log is listed oldest first.
            EXPECT_LT(logs[n - 1]["id"], logs[n]["id"]);
        }
        // Counts 1 where both conditions hold, so a present logged twice or with another sum would
        // show in the total.
        toBob += logs[n]["receiverId"] == kBob && logs[n]["coin"] == 10;
        toAlice += logs[n]["receiverId"] == kAlice && logs[n]["coin"] == 10;
    }
    EXPECT_EQ(toBob, 1);
    // The sender is paid as well, 10 coins for each of the five presents.
    EXPECT_EQ(toAlice, 5);

    // Alice's day ends at 15:00 UTC.
    now = now.load() + 6h;
    EXPECT_EQ(send(kCarol), 0);
}

TEST_F(GuildTest, AnotherPlayersTokenOrGuildGetsNothing) {
    const int64_t guildId = FoundWithBobAndCarol();
    // Alice's token sent from Bob's device. The two do not belong together, so the call is turned
    // away before the guild's rules are looked at.
    Client thief{bob.deviceId, alice.token};
    EXPECT_EQ(Code(thief, "out_guild", {{"guildId", guildId}, {"playerId", kBob}}), 4);
    EXPECT_EQ(Code(dave, "get_guild_info"), 4);
    // Once logged in, Dave gets past code 4, so the 110s below come from his not being a member.
    LogIn(dave);
    EXPECT_EQ(Info(dave), NoGuild());
    EXPECT_EQ(Code(dave, "set_guild", {{"guildId", guildId}, {"notice", "mine"}}), 110);
    EXPECT_EQ(Code(dave, "attendance_guild", {{"guildId", guildId}, {"localHours", 0}}), 110);
    EXPECT_EQ(Code(dave, "support_coin", {{"guildId", guildId}, {"value", 100}}), 110);
    EXPECT_EQ(Code(bob, "levelup_guild_item", {{"guildId", guildId}, {"code", "NormalMark"}, {"currentLevel", 0}}),
              120);
    // The three members and two applicants: none of the refused calls has removed or added
    // anybody.
    EXPECT_EQ(Info(bob)["members"].size(), 5);
}

TEST_F(GuildTest, SetGuildChangesOnlyWhatItIsSentAndStripsMarkup) {
    const int64_t guildId = FoundWithBobAndCarol();
    EXPECT_EQ(Code(bob, "set_guild", {{"guildId", guildId}, {"about", "Bob's"}}), 120);
    // The size tag is left open, and it must be stripped all the same.
    EXPECT_EQ(Code(alice, "set_guild",
                   {{"guildId", guildId}, {"about", "<color=red>Come</color> in"}, {"notice", "<size=90>Attend"}}),
              0);
    // A guild may wear only marks that it has. N_0 is there from the start, while others come from
    // levelling up NormalMark, as the next test shows.
    EXPECT_EQ(Code(alice, "set_guild", {{"guildId", guildId}, {"markCode", "N_5"}}), 150);
    EXPECT_EQ(Code(alice, "set_guild", {{"guildId", guildId}, {"markCode", "N_0"}}), 0);
    const Json guild = Info(alice)["info"];
    EXPECT_EQ(guild["about"], "Come in");
    EXPECT_EQ(guild["notice"], "Attend");
    // The last set_guild calls did not mention autoJoin, so the value set at the founding must
    // have stayed.
    EXPECT_EQ(guild["autoJoin"], true);
}

TEST_F(GuildTest, ItemsCostTheGuildsCoinAndGiveMarksThatTheGuildMayWear) {
    const int64_t guildId = FoundWithBobAndCarol();
    const Json levelUp = {{"guildId", guildId}, {"code", "NormalMark"}, {"currentLevel", 0}};
    // The guild has no coin yet. The same body succeeds once Bob has given 300.
    EXPECT_EQ(Code(alice, "levelup_guild_item", levelUp), 150);
    EXPECT_EQ(Code(bob, "support_coin", {{"guildId", guildId}, {"value", 300}}), 0);
    // A negative gift would take coin out of the guild, so it is refused as a bad value.
    EXPECT_EQ(Code(bob, "support_coin", {{"guildId", guildId}, {"value", -300}}), 400);
    EXPECT_EQ(Code(alice, "levelup_guild_item", {{"guildId", guildId}, {"code", "ReturnBonus"}, {"currentLevel", 0}}),
              120);
    const Json reply = Reply(alice, "levelup_guild_item", levelUp);
    ASSERT_EQ(reply["errorCode"], 0);
    // Which mark comes is left to the server, so the number is read from the reply and not written
    // down here.
    const int mark = reply["items"]["markNumber"];
    // The body still says level 0, but the guild has moved on to the next level and has spent its
    // coin.
    EXPECT_EQ(Code(alice, "levelup_guild_item", levelUp), 150);
    EXPECT_EQ(Code(alice, "set_guild", {{"guildId", guildId}, {"markCode", fmt::format("N_{}", mark)}}), 0);

    const Json items = Info(alice);
    // The price was the whole 300.
    EXPECT_EQ(items["info"]["coin"], 0);
    EXPECT_EQ(items["items"][0]["contents"], fmt::format("0,{}", mark));
    EXPECT_EQ(items["logs"].back()["code"], "LvUpItem.NormalMark");
}

TEST_F(GuildTest, WhatAComputersGuildSaysOfItselfComesInTheReadersLanguage) {
    WriteContent("translations/en/server.json",
                 ReadWholeFile(FindProgramFolder("content") / "translations/en/server.json").value());
    Restart();
    LogIn(bob);
    ASSERT_EQ(Code(bob, "create_guild", {{"name", "Lanterns"}}), 0);
    ASSERT_EQ(Code(bob, "set_guild", {{"guildId", Info(bob)["info"]["id"]}, {"about", "안녕하세요!"}}), 0);
    for (const auto& [language, dawnbreak] :
         {std::pair{"ko", "누구나 환영합니다. 매일 출석해 주세요!"}, {"en", "Everyone is welcome. Attend daily!"}}) {
        SCOPED_TRACE(language);
        Call(bob, "login_v2.php", {{"account", {{"deviceId", bob.deviceId}, {"localCode", language}}}});
        // An empty name finds every guild. The five seeded ones and Lanterns fit on the first
        // page.
        const Json guilds = Reply(bob, "search_guild", {{"name", ""}, {"page", 0}})["items"]["items"];
        std::map<std::string, std::string> abouts;
        // A guild missing from the reply would read as an empty text below and fail the
        // comparison.
        for (const Json& guild : guilds) abouts[guild["name"]] = guild["about"];
        EXPECT_EQ(abouts["Dawnbreak"], dawnbreak);
        EXPECT_EQ(abouts["Lanterns"], "안녕하세요!") << "a player's own words stay as written";
    }
}

TEST_F(GuildTest, ComputerGuildsAnswerRequestsEachInItsOwnWay) {
    const auto request = [&](Client& client, const std::string& behaviour) {
        return Reply(client, "join_guild_request", {{"guildId", SeededGuild(behaviour)}});
    };
    EXPECT_EQ(Reply(alice, "search_guild", {{"name", ""}, {"page", 0}})["items"]["items"].size(), 5);
    EXPECT_EQ(request(alice, "full")["errorCode"], 130);
    EXPECT_EQ(request(alice, "no-seats")["errorCode"], 130);
    // The request waits at first, and the next reading finds it accepted: Info already shows the
    // guild, and no request is left over.
    EXPECT_EQ(request(alice, "accepts-next")["items"]["status"], "W");
    EXPECT_EQ(Info(alice)["info"]["name"], "HollowOak");
    EXPECT_TRUE(Reply(alice, "get_requested_guilds")["items"]["guilds"].empty());

    EXPECT_EQ(request(bob, "accepts-next")["items"]["status"], "W");
    // Bob cancels before anything is read for him, so the acceptance does not come about. A second
    // cancel has nothing left to withdraw and gets 150.
    EXPECT_EQ(Code(bob, "join_guild_request_cancel", {{"guildId", SeededGuild("accepts-next")}}), 0);
    EXPECT_EQ(Code(bob, "join_guild_request_cancel", {{"guildId", SeededGuild("accepts-next")}}), 150);
    EXPECT_EQ(Info(bob), NoGuild());

    EXPECT_EQ(request(carol, "master-away")["items"]["status"], "M");
    const int64_t master = Info(carol)["members"][0]["playerId"];
    // Carol has only just joined as a plain member, so this succeeds only if the master has been
    // away long enough for any member to take over.
    EXPECT_EQ(Code(carol, "dismiss_member_rank",
                   {{"guildId", SeededGuild("master-away")}, {"playerId", master}, {"rank", 10}}),
              0);
}

TEST_F(GuildTest, SearchTakesTheNameLiterallyAndPages) {
    const auto search = [&](const std::string& name, int page) {
        return Reply(alice, "search_guild", {{"name", name}, {"page", page}})["items"];
    };
    EXPECT_EQ(search("o", 0)["items"].size(), 3);
    // In an SQL LIKE pattern % and _ are wildcards that would match every guild here. Taken
    // literally they match none.
    EXPECT_TRUE(search("%", 0)["items"].empty());
    EXPECT_TRUE(search("_", 0)["items"].empty());
    EXPECT_EQ(search("<b>Mist</b>", 0)["items"][0]["name"], "Mistral");
    // Ten rows on top of the five seeded guilds make 15, which is a page of ten and one of five.
    // They come after the search for "o", which they would match as well.
    for (int n = 0; n < 10; ++n)
        Sql(
            fmt::format("INSERT INTO guilds (name, member_max, active_at, settled_at) "
                        "VALUES ('Row{}', 20, 0, 0)",
                        n));
    EXPECT_EQ(search("", 0)["isNextPage"], true);
    EXPECT_EQ(search("", 1)["items"].size(), 5);
    EXPECT_EQ(search("", 1)["isNextPage"], false);
}

TEST_F(GuildTest, TheLastMemberToLeaveDissolvesTheGuildAndLeavingEndsTheKingdomEntry) {
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Lanterns"}}), 0);
    const int64_t guildId = Info(alice)["info"]["id"];
    // The entry is written by SQL, so the test needs no league play to show that leaving removes
    // it.
    Sql("INSERT INTO entries (player_id, league, season, line_up, saved_at) VALUES (150001, 'Kingdom', 1, '{}', '')");
    EXPECT_EQ(Code(alice, "out_guild", {{"guildId", guildId}, {"playerId", kAlice}}), 0);
    EXPECT_TRUE(Sql("SELECT * FROM entries WHERE league = 'Kingdom'").empty());
    // The applicants' rows have to go too, not only Alice's.
    EXPECT_TRUE(Sql(fmt::format("SELECT * FROM guild_members WHERE guild_id = {}", guildId)).empty());
    // Founding is held back after leaving just as joining is: the same 105 that Carol gets in the
    // test of ranks.
    EXPECT_EQ(Code(alice, "create_guild", {{"name", "Lanterns"}}), 105);
}

TEST_F(GuildTest, ComputerMembersAreLastSeenWhenTheyCameByToAttend) {
    EXPECT_EQ(Info(alice), NoGuild());
    const int64_t guildId = SeededGuild("open");
    EXPECT_EQ(Reply(alice, "join_guild_request", {{"guildId", guildId}})["items"]["status"], "M");
    const auto computers = [&] {
        std::map<int64_t, std::string> seen;
        const Json members = Info(alice)["members"];
        for (const Json& member : members) {
            if (member["playerId"] != kAlice) seen[member["playerId"]] = member["activeTime"];
        }
        return seen;
    };
    std::map<int64_t, Time> first;
    for (const std::string& row : Sql(fmt::format(
             "SELECT player_id || ' ' || active_at FROM guild_members WHERE guild_id = {} AND player_id != {}", guildId,
             kAlice))) {
        // A row reads like "900000005 1709715600". stoll stops at the space and so yields the
        // player, and the part after the space is the time in seconds.
        first[std::stoll(row)] = TimeOfSeconds(std::stoll(row.substr(row.find(' ') + 1)));
    }
    std::set<Time> times;
    for (const auto& [playerId, time] : first) {
        times.insert(time);
        EXPECT_LE(time, now.load()) << playerId;
        EXPECT_GT(time, now.load() - 24h) << playerId;
    }
    // The set drops equal moments, so this fails if the members were all given one and the same
    // time. A few may still coincide.
    EXPECT_GT(times.size(), first.size() / 2) << "each at its own moment of the day";

    // A day later each has come by once more, at the same moment, and the news says so then.
    now = now.load() + 24h;
    const Json items = Info(alice);
    int stayed = 0;
    for (const auto& [playerId, time] : computers()) {
        // One who joined since has no moment of yesterday.
        if (!first.contains(playerId)) continue;
        ++stayed;
        // Yesterday's moment plus 24 hours, as text, because activeTime and the log's created come
        // as text.
        const std::string next = ToText(first.at(playerId) + 24h);
        EXPECT_EQ(time, next) << playerId;
        EXPECT_TRUE(std::ranges::any_of(items["logs"], [&](const Json& log) {
            return log["code"] == "Attendance" && log["senderId"] == playerId && log["created"] == next;
        })) << playerId;
    }
    // Without anybody from yesterday the loop would check nothing and still pass.
    EXPECT_GT(stayed, 0);
}

TEST_F(GuildTest, ComputerMembersOfAPlayersGuildAttendDonateAndSendPresentsEachDay) {
    const int64_t guildId = FoundWithBobAndCarol();
    const Json members = Info(alice)["members"];
    for (const Json& member : members) {
        // The two applicants are let in, so the guild has computer members who can act on the
        // following day.
        if (member["rank"] == 0) {
            EXPECT_EQ(Code(alice, "join_guild_accept", {{"guildId", guildId}, {"playerId", member["playerId"]}}), 0);
        }
    }
    EXPECT_EQ(Code(alice, "attendance_guild", {{"guildId", guildId}, {"localHours", 9}}), 0);
    // Attendance counts once a day, and the second call leaves no further log entry to upset the
    // count below.
    EXPECT_EQ(Code(alice, "attendance_guild", {{"guildId", guildId}, {"localHours", 9}}), 150);
    now = now.load() + 24h;
    const Json items = Info(alice);
    // Three players and the two accepted applicants.
    EXPECT_EQ(items["info"]["memberCount"], 5);
    int presents = 0, attendances = 0;
    for (const Json& log : items["logs"]) {
        presents += log["code"] == "SendDaily" && log["receiverId"] != 0;
        attendances += log["code"] == "Attendance";
    }
    // One present from each of the two computer members, as no player has sent any.
    EXPECT_EQ(presents, 2);
    // Alice's own from the day before and one from each computer member. Bob and Carol did not
    // attend.
    EXPECT_EQ(attendances, 3);
    EXPECT_EQ(items["info"]["waitingSeat"], 4);
}

}  // namespace
}  // namespace server
