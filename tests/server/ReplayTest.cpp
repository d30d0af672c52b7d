/*
 * Sends signed requests to the server more than once and checks that a repeat leaves the database
 * as it was. SendTwice signs a request, takes snapshots of the tables around the first sending and
 * hands over to ExpectReplayChangesNothing, which sends the same bytes again and compares the
 * rows. The long test walks through the endpoints in an order in which each has what it needs, and
 * the set of replayed names proves at its end that none was left out. The shorter tests look at
 * single cases: captured requests, the window of request numbers, refused requests and socket
 * messages.
 */
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/CapturedRequests.h"
#include "server/KingdomPlayFixture.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

/// The kingdom's players, Carol and Dave besides them, and what the arena, the guilds and the world bosses need.
class ReplayTest : public KingdomPlayTest {
protected:
    ReplayTest() {
        Json parties = Json::array();
        // Makes ten parties with powers from 100 to 1000. Their heroes and equips are JSON kept as
        // text inside the JSON, hence the inner dump.
        for (int power = 100; power <= 1000; power += 100) {
            parties.push_back({{"power", power},
                               {"offensivePoint", power},
                               {"defencePoint", power},
                               {"heroes", Json::array({{{"level", power}}}).dump()},
                               {"equips", "[]"}});
        }
        WriteContent("world/parties.json", Json({{"parties", parties}, {"names", {"Aldo", "Brina"}}}).dump());
        // The guild items are the program's own, so the code that the test levels up is a real
        // one.
        WriteContent("world/guildItems.json",
                     ReadWholeFile(FindProgramFolder("content") / "world/guildItems.json").value());
        // The server reads its content at the start, so the files above have to be written before
        // this.
        Restart();
        // The order of the logins gives the player ids. Carol and Dave come after the kingdom's
        // two players, which makes Dave 150004, the value of kDave.
        for (auto [client, name] : {std::pair{&carol, "Carol"}, {&dave, "Dave"}}) {
            LogIn(*client);
            Save(*client, Player({{"topClearStage", 1500}, {"userName", name}}));
        }
    }

    /// Sends the request, whose answer must have the code, and then the same bytes again, which must change nothing.
    /// Gives the first answer's items.
    Json SendTwice(Client& client, const std::string& endpoint, const Json& body = Json::object(), int code = 0,
                   std::optional<int> replayCode = std::nullopt) {
        // Signed only once: signing again would give the request a new number and test nothing.
        const HttpRequest request = SignedRequest(client, endpoint, body.dump());
        const Snapshot before = TakeSnapshot();
        const Json first = Send(client, request);
        EXPECT_EQ(first["errorCode"], code) << endpoint << ": " << first["errorMessage"];
        // Whether the first sending changed any table decides what the second must be answered.
        // The snapshot is taken before the repeat goes out.
        ExpectReplayChangesNothing(client, endpoint, request, TakeSnapshot() != before, replayCode);
        return first["items"];
    }

    /// A request that changed something has used its number, and is refused when it arrives again. One that changed
    /// nothing, as the endpoints before a login or a reading, is answered again, and must still change nothing.
    void ExpectReplayChangesNothing(Client& client, const std::string& endpoint, const HttpRequest& request,
                                    bool hasChanged, std::optional<int> replayCode = std::nullopt) {
        // Taken after the first sending, so that only the repeat's own changes are found below.
        const Snapshot before = TakeSnapshot();
        const Json again = Send(client, request);
        // A repeat of a mere reading may be answered in any way, so its code is checked only when
        // the caller names one. Otherwise kReplayed is expected after a change.
        if (hasChanged || replayCode) {
            EXPECT_EQ(again["errorCode"], replayCode.value_or(kReplayed)) << endpoint;
        }
        const Snapshot after = TakeSnapshot();
        for (const auto& [table, rows] : after) {
            // Compares table by table, so that a failure names the table and the rows concerned.
            const auto changed = ChangedRows(before.at(table), rows);
            EXPECT_THAT(changed, testing::IsEmpty()) << endpoint << " sent again changed " << table;
        }
        // Noted for the check at the end of the long test, which wants to find every endpoint
        // here.
        replayed.insert(endpoint);
    }

    // Takes the body by value, because the season is added to it.
    Json Act(Client& client, const std::string& endpoint, Json body) {
        body["season"] = season;
        return SendTwice(client, "kingdom/" + endpoint + ".php", body);
    }

    // Holds only as long as Dave is the fourth to log in.
    static constexpr int64_t kDave = 150004;
    Client carol{"carol-device"};
    Client dave{"dave-device"};
    std::set<std::string> replayed;
};

TEST_F(ReplayTest, NoRequestChangesAnythingWhenItArrivesAgain) {
    for (const char* endpoint : {"get_time.php", "get_admin_settings.php", "get_localization.php"}) {
        SendTwice(alice, endpoint);
    }
    SendTwice(alice, "set_email.php", {{"email", "alice@example.org"}});
    SendTwice(alice, "set_push_notification.php", {{"notificationId", "id"}, {"notificationToken", "push"}});
    SendTwice(alice, "get_game_datas.php");
    SendTwice(alice, "save_player_v2.php",
              {{"saveData", Player({{"lastCreatedId", 1}, {"topClearStage", 1500}, {"userName", "Alice"}})},
               {"lastLoginTime", alice.stamp}});
    SendTwice(alice, "get_mail_v2.php");

    // The arena, a league and the tower.
    std::map<std::string, int> seasons;
    const Json infos = SendTwice(alice, "get_rankInfos_v4.php");
    // Maps each league's name to the number of its running season, which the requests below have
    // to carry.
    for (const Json& info : infos["rankInfos"]) seasons[info["type"]] = info["num"];
    for (const char* league : {"Master", "Sky"}) {
        const Json rank = {{"type", league},
                           {"num", seasons[league]},
                           {"heroes", R"([{"level":1}])"},
                           {"offensivePoint", 500},
                           {"defencePoint", 500}};
        // The entry must exist before a fight can be started for it.
        SendTwice(alice, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    }
    const Json master = {{"type", "Master"}, {"num", seasons["Master"]}};
    const Json offers =
        SendTwice(alice, "find_pvp_rank_v7.php", {{"type", "Master"}, {"num", seasons["Master"]}, {"needRefresh", 0}});
    // The request wants the enemy as text, while the offer gives the id as a number.
    const std::string enemy = std::to_string(offers["enemyRanks"][0]["playerId"].get<int64_t>());
    // The fight in Master needs an enemy from the offers, the one in Sky has none and sends an
    // empty text.
    for (const auto& [league, enemyId] : {std::pair{"Master", enemy}, {"Sky", ""}}) {
        const Json rank = {{"type", league}, {"num", seasons[league]}, {"heroes", R"([{"level":2}])"}};
        // A win is reported only after its fight has been started, so the two requests stay in
        // this order.
        SendTwice(alice, "start_pvp.php", {{"type", league}, {"num", seasons[league]}, {"curEnemyIds", enemyId}});
        SendTwice(alice, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "win"}, {"point", 100}});
    }
    SendTwice(alice, "get_ranklist_v3.php", master);
    Json rank = master;
    rank["playerId"] = kAlice;
    SendTwice(alice, "get_rank_v3.php", rank);
    SendTwice(alice, "get_rewardlist_v2.php", master);
    // From here on Alice is found as Alicia, the name that the recommender and the loads further
    // down use.
    SendTwice(alice, "set_player_name.php", {{"userName", "Alicia"}});

    // A world boss gate, found in one second of many.
    for (;;) {
        // Most seconds hold no gate, so the clock moves on by one until a request succeeds.
        // SendTwice does not fit here, since it would fail at the first refusal. Each try is
        // signed anew, as a number can be used once.
        now = now.load() + std::chrono::seconds(1);
        const HttpRequest find =
            SignedRequest(alice, "set_world_boss_info.php", Json({{"type", 5}, {"grade", 5}, {"level", 400}}).dump());
        if (Send(alice, find)["errorCode"] != 0) continue;
        // The gate that was found counts as a change, so the repeat must be refused.
        ExpectReplayChangesNothing(alice, "set_world_boss_info.php", find, true);
        break;
    }
    const Json gate = {{"infoId", SendTwice(alice, "get_world_boss_infos.php")["worldBossInfos"][0]["id"]}};
    // The start comes before the end, which reports the result of the fight begun here.
    SendTwice(alice, "set_world_boss_rank.php", {{"type", "start"}, {"infoId", gate["infoId"]}});
    SendTwice(alice, "set_world_boss_rank.php", {{"type", "end"}, {"infoId", gate["infoId"]}, {"killRate", 0.5}});
    SendTwice(alice, "get_world_boss_ranks.php", gate);
    SendTwice(alice, "get_world_boss_ranks_simple.php", gate);

    // A guild of players: Carol leads it and Dave asks to join it.
    SendTwice(carol, "guild/create_guild.php", {{"name", "Lanterns"}});
    const int64_t guildId = std::stoll(Sql("SELECT id FROM guilds WHERE name = 'Lanterns'").at(0));
    const Json guild = {{"guildId", guildId}};
    const Json applicant = {{"guildId", guildId}, {"playerId", kDave}};
    SendTwice(carol, "guild/get_guild_info.php");
    SendTwice(carol, "guild/set_guild.php", {{"guildId", guildId}, {"notice", "Welcome"}});
    SendTwice(dave, "guild/search_guild.php", {{"name", "Lan"}, {"page", 0}});
    SendTwice(dave, "guild/join_guild_request.php", guild);
    SendTwice(dave, "guild/get_requested_guilds.php");
    SendTwice(carol, "guild/join_guild_refuse.php", applicant);
    // The refusal has used up Dave's request. He asks again so that there is one to cancel, and
    // once more below so that there is one to accept. Plain calls do, as this endpoint has been
    // replayed already.
    Call(dave, "guild/join_guild_request.php", guild);
    SendTwice(dave, "guild/join_guild_request_cancel.php", guild);
    Call(dave, "guild/join_guild_request.php", guild);
    SendTwice(carol, "guild/join_guild_accept.php", applicant);
    Json officer = applicant;
    officer["rank"] = 5;
    // Appointed first, so that the dismissal has a rank to take away. Both send the same body.
    SendTwice(carol, "guild/appoint_member_rank.php", officer);
    SendTwice(carol, "guild/dismiss_member_rank.php", officer);
    SendTwice(dave, "guild/attendance_guild.php", {{"guildId", guildId}, {"localHours", 9}});
    SendTwice(dave, "guild/support_coin.php", {{"guildId", guildId}, {"value", 300}});
    SendTwice(carol, "guild/levelup_guild_item.php",
              {{"guildId", guildId}, {"code", "NormalMark"}, {"currentLevel", 0}});
    SendTwice(carol, "guild/send_daily_present.php", {{"guildId", guildId}, {"playerId", kDave}, {"localHours", 9}});
    const std::string channel = fmt::format("G{}", guildId);
    SendTwice(dave, "guild/set_guild_chat.php", {{"channel", channel}, {"message", "Hello"}, {"userName", "Dave"}});
    SendTwice(dave, "guild/get_guild_chat_history.php", {{"channel", channel}});
    SendTwice(dave, "guild/get_guild_exist_new_chat.php", {{"channel", channel}, {"lastId", 0}});
    // Leaving comes last in this part, because the chat and the gifts above are for members.
    SendTwice(dave, "guild/out_guild.php", applicant);

    // The kingdom: Alice of Dawnbreak attacks Bob of HollowOak, drinks, asks for a castle and walks.
    JoinBoth();
    SendTwice(alice, "kingdom/get_map.php", {{"season", 0}});
    SendTwice(alice, "kingdom/get_datas.php", {{"season", 0}});
    SendTwice(alice, "kingdom/get_kingdom_rank_list.php", {{"season", 0}});
    // Puts Bob's unit on the cell of the castle, where Alice can attack it.
    SetUnit(kBob, "x = " + std::to_string(castle.first) + ", y = " + std::to_string(castle.second));
    GiveParty(kAlice);
    Act(alice, "set_attack_action", {{"action", "Attack"}, {"targetId", std::stoll(Unit(kBob, "id"))}});
    Act(alice, "set_attack_action", {{"action", "Win"}, {"targetId", 0}});
    // Gives the drink some fatigue to take away, so that the request has an effect which a repeat
    // could double.
    SetUnit(kAlice, "fatigue = 50");
    Act(alice, "set_item_action", AtCell(castle, {{"action", "Stamina"}, {"value", 20}, {"actionId", 1}}));
    // With the guild's castle gone and its stores filled, the request for a new castle can be
    // granted.
    Sql("DELETE FROM kingdom_structures WHERE guild_id = " + std::to_string(dawnbreak));
    Sql("UPDATE guilds SET coin = 5000, food = 100 WHERE id = " + std::to_string(dawnbreak));
    Act(alice, "set_structure_action",
        AtCell(castle, {{"action", "RequestConfirm"}, {"targetId", 0}, {"targetType", "Castle"}, {"actionId", 2}}));
    // Picks a step from the castle that stays on land, as a path into the water would be no valid
    // move.
    const auto [step, next] = LandStep(castle, false);
    Act(alice, "set_user_action", AtCell(castle, {{"action", "Move"}, {"paths", std::string{step}}, {"actionId", 3}}));

    // A recommender, a survey, a recovery key and a load that fails before one that moves Dave to Alicia's account.
    SendTwice(dave, "set_recommender.php", {{"userName", "Alicia"}});
    SendTwice(alice, "set_answers.php", {{"answers", "[1,2]"}});
    const std::string key = SendTwice(alice, "get_account_key.php", {{"regenerate", 0}})["key"];
    // The failed try is counted by the server and therefore a change, so its repeat is refused
    // like that of a successful request.
    SendTwice(dave, "load_account.php", {{"type", "check"}, {"userName", "Alicia"}, {"key", "wrong"}}, 102);
    // Bob's reset stands this late because nothing after it needs his player.
    SendTwice(bob, "reset_game.php", {{"lastLoginTime", bob.stamp}});
    // Both logins have ended by the time that it comes again.
    SendTwice(dave, "load_account.php", {{"type", "process"}, {"userName", "Alicia"}, {"key", key}}, 0,
              int(Code::BackToLogin));

    // A login is the one exception: its token is the device's id, with which a captor can sign whatever it likes.
    for (const auto topic : EndpointTopics()) {
        for (const Endpoint& endpoint : topic) {
            EXPECT_TRUE(endpoint.name == "login_v2.php" || replayed.contains(std::string(endpoint.name)))
                << endpoint.name;
        }
    }
}

TEST_F(ReplayTest, ACapturedDonationAddsItsCoinOnce) {
    const CapturedRequests captured(*this, carol, dave, kDave);
    const HttpRequest donation = captured.Donation();
    // The same signed request arrives six times, and the coin must be added by one of them only.
    for (int arrival = 0; arrival < 6; ++arrival) Send(dave, donation);
    captured.ExpectDonatedOnce();
}

TEST_F(ReplayTest, ACapturedChatLineIsStoredOnceUnderItsSendersName) {
    const CapturedRequests captured(*this, carol, dave, kDave);
    const HttpRequest line = captured.ChatLine();
    // Four arrivals must leave one line in the chat.
    for (int arrival = 0; arrival < 4; ++arrival) Send(dave, line);
    captured.ExpectSaidOnce();
}

TEST_F(ReplayTest, ACapturedTowerStartLeavesTheOpenFightOpen) {
    const CapturedRequests captured(*this, carol, dave, kDave);
    const HttpRequest start = captured.TowerStart();
    // A start that arrives again must not replace or close the fight which the first one opened.
    for (int arrival = 0; arrival < 3; ++arrival) Send(dave, start);
    captured.ExpectFightLeftOpen();
}

TEST_F(ReplayTest, NumbersMayArriveOutOfOrderButEachOnceAlsoAfterARestartTillTheNextLogin) {
    // Signs a request with a number of the test's choosing instead of the client's next one, and
    // gives the code of the answer.
    const auto codeOf = [&](int64_t number) {
        const HttpRequest request = SignedRequest(alice, "set_email.php", R"({"email":"a"})", number);
        return Send(alice, request)["errorCode"].get<int>();
    };
    // In the order of arrival: 64 numbers up to the highest are told apart.
    const std::pair<int64_t, int> arrivals[] = {
        {100, 0},         {98, 0},          {99, 0}, {98, kReplayed},
        {100, kReplayed}, {36, kReplayed},  {37, 0}, {0, int(Code::BadRequest)},
        {1000, 0},        {100, kReplayed},
    };
    for (const auto& [number, code] : arrivals) EXPECT_EQ(codeOf(number), code) << number;
    Restart();
    EXPECT_EQ(codeOf(1000), kReplayed) << "the window outlives the server";
    // 999 lies within the window below 1000 and has not been used, so it is taken even after the
    // restart.
    EXPECT_EQ(codeOf(999), 0);
    LogIn(alice);
    // The number 5 would lie far below the old window, so it passes only because the login has
    // cleared it.
    EXPECT_EQ(codeOf(5), 0) << "a new login begins afresh";
}

TEST_F(ReplayTest, ARefusedRequestKeepsItsNumberAndWhatItsEndpointKeeps) {
    ASSERT_EQ(Call(alice, "set_player_name.php", {{"userName", "Alicia"}})["errorCode"], 0);
    const HttpRequest wrongKey = SignedRequest(
        dave, "load_account.php", Json({{"type", "check"}, {"userName", "Alicia"}, {"key", "wrong"}}).dump());
    EXPECT_EQ(Send(dave, wrongKey)["errorCode"], 102);
    // The answer 102 has used the number too, so the repeat is refused before the key is looked at
    // again.
    EXPECT_EQ(Send(dave, wrongKey)["errorCode"], kReplayed);
    // Two arrivals, but one failure on record: the row survives the refusal, and the repeat does
    // not count towards the limit of tries.
    EXPECT_THAT(Sql("SELECT count(*) FROM load_failures"), testing::ElementsAre("1"));
}

TEST_F(ReplayTest, ACapturedTokenMessageOpensNoOtherSocket) {
    SocketIoClient first, second;
    Connect(first);
    Connect(second);
    const Json credentials = SocketCredentials(alice, alice.token);
    EXPECT_EQ(Ask(first, "token", credentials), true);
    // The credentials were used up by the first socket, so the second stays without a login and
    // its StageLog is refused as well.
    EXPECT_EQ(Ask(second, "token", credentials), false);
    EXPECT_EQ(Ask(second, "StageLog", R"({"id":1})"), false);
    // Freshly made credentials of the same login open the second socket, so it was the repeat that
    // was refused and not the socket.
    EXPECT_EQ(Ask(second, "token", SocketCredentials(alice, alice.token)), true);
}

}  // namespace
}  // namespace server
