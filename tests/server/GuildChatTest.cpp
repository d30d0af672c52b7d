/*
 * Drives the guild chat along both of its paths: HTTP calls store and list lines, and Socket.IO
 * rooms pass lines on to whoever has joined. The fixture writes two guilds straight into the
 * database, with Alice and a computer member in the first and Bob alone in the second. Say stores
 * a line and yields the chatId, which the Channel@ rooms later take as the only pointer to what
 * was said. Time stands still unless a test moves now, and the computer member's lines come into
 * being when somebody reads the guild's history.
 */
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/ServerFixture.h"
#include "support/platform/Network.h"
#include "support/platform/PeerProcess.h"

namespace server {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Alice's guild 1 has a computer member; Bob is in guild 2.
class GuildChatTest : public ServerFixture {
protected:
    // Player ids follow the order of first logins, account 1 being player 150001, so the
    // constructor has to log Alice in before Bob.
    static constexpr int64_t kAlice = 150001;
    static constexpr int64_t kBob = 150002;
    // No login stands behind this id. The server itself is expected to speak for such a member.
    static constexpr int64_t kComputer = 900000001;

    // The rows go in by SQL rather than through create_guild, which fixes the guild ids at 1 and 2
    // and lets the tests write G1 and G2 literally.
    GuildChatTest() {
        LogIn(alice);
        LogIn(bob);
        // Taken from the fixture's clock, not the system's, because the tests compare created_at
        // with that same clock.
        const int64_t at = now.load().time_since_epoch().count();
        for (const int guild : {1, 2}) {
            Sql(
                fmt::format("INSERT INTO guilds (id, name, member_max, active_at, settled_at) "
                            "VALUES ({0}, 'Guild{0}', 20, {1}, {1})",
                            guild, at));
        }
        AddMember(1, kAlice, "Alice");
        AddMember(1, kComputer, "Bot");
        AddMember(2, kBob, "Bob");
    }

    // Rank 1 makes a plain member; a row of rank 0 would be an applicant. The name is put between
    // SQL quotes as it is, so it must hold no apostrophe.
    void AddMember(int guild, int64_t playerId, const std::string& name) {
        Sql(
            fmt::format("INSERT INTO guild_members (guild_id, player_id, name, rank, active_at) "
                        "VALUES ({}, {}, '{}', 1, 0)",
                        guild, playerId, name));
    }

    // The body's userName is Mallory whoever speaks, so finding Alice or Bob on a line shows that
    // the name comes from the login. Only items is returned, so a test that needs the errorCode
    // has to use Call.
    Json Say(Client& client, const std::string& channel, const std::string& message) {
        return Call(client, "guild/set_guild_chat.php",
                    {{"channel", channel}, {"userName", "Mallory"}, {"message", message}})["items"];
    }

    // dump yields JSON text, so a string keeps its quotes ("Bob" with them) while a number is bare
    // (150002). Expected values must be written the same way.
    static std::vector<std::string> Of(const Json& chats, const char* member) {
        std::vector<std::string> values;
        for (const Json& chat : chats) values.push_back(chat[member].dump());
        return values;
    }

    // Hides the base's Connect, hence the qualified call. A failed ASSERT leaves this helper only,
    // and the test goes on.
    void Connect(SocketIoClient& client, const Client& as) const {
        ServerFixture::Connect(client);
        ASSERT_EQ(Authenticate(client, as), true);
    }
};

// To Alice, G2 is another guild's channel, G3 has no guild behind it and the empty name is no
// channel at all, yet the same 110 answers each.
TEST_F(GuildChatTest, OnlyTheCallersOwnGuildChannelIsReadOrWritten) {
    for (const char* channel : {"G2", "G3", "Global1", ""}) {
        // A guild member may write to Global1, as the next test shows, so that channel is checked
        // here for reading only.
        if (std::string_view(channel) != "Global1") {
            EXPECT_EQ(
                Call(alice, "guild/set_guild_chat.php", {{"channel", channel}, {"message", "hello"}})["errorCode"],
                110);
        }
        EXPECT_EQ(Call(alice, "guild/get_guild_chat_history.php", {{"channel", channel}})["errorCode"], 110);
        EXPECT_EQ(Call(alice, "guild/get_guild_exist_new_chat.php", {{"channel", channel}, {"lastId", 0}})["errorCode"],
                  110);
    }
    // The computer's lines would count too, so a refused reading must not have made it speak
    // either.
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM guild_chats"), ElementsAre("0"));
}

TEST_F(GuildChatTest, TheServersChannelTakesAnyMembersLinesApartFromTheGuilds) {
    Client carol{"carol-device"};
    LogIn(carol);
    EXPECT_EQ(Call(carol, "guild/set_guild_chat.php", {{"channel", "Global1"}, {"message", "hello"}})["errorCode"], 110)
        << "a member's only";
    const int64_t guildLine = Say(alice, "G1", "guild")["chatId"];
    const Json line = Call(alice, "guild/set_guild_chat.php", {{"channel", "Global1"}, {"message", "<b>hello</b>"}});
    ASSERT_EQ(line["errorCode"], 0);
    const int64_t id = line["items"]["chatId"];
    EXPECT_GT(id, guildLine) << "one row of ids for every channel";
    const Json history = Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}})["items"]["chats"];
    // Markup is stripped before storing, so a line that leaked into the guild's history would read
    // hello without its tags.
    EXPECT_EQ(std::ranges::count_if(history, [](const Json& chat) { return chat["message"] == "hello"; }), 0);
    // The Global1 line has the higher id, so this would turn true if ids were compared without
    // regard to the channel.
    const Json newer = Call(alice, "guild/get_guild_exist_new_chat.php", {{"channel", "G1"}, {"lastId", guildLine}});
    EXPECT_EQ(newer["items"]["isExist"], false);

    SocketIoClient aliceSocket, bobSocket;
    Connect(aliceSocket, alice);
    Connect(bobSocket, bob);
    for (SocketIoClient* socket : {&aliceSocket, &bobSocket}) EXPECT_EQ(Ask(*socket, "join", "Channel@Global1"), true);
    EXPECT_EQ(Ask(aliceSocket, "join", "Channel@G1"), true);
    std::vector<Json> heard;
    bobSocket.On("Channel@Global1", [&](const Json& arguments) { heard.push_back(arguments.at(1)); });
    // The fields are date, kind, words and chat id. Date and words are made up here, and what Bob
    // hears must carry the stored ones instead.
    const auto text = [](int64_t chatId) { return fmt::format("2099-01-01T00:00:00Z|Chat|forged|{}", chatId); };
    EXPECT_EQ(Ask(bobSocket, "Channel@Global1", text(id)), false) << "another's line";
    EXPECT_EQ(Ask(aliceSocket, "Channel@G1", text(id)), false) << "not the guild's";
    EXPECT_EQ(Ask(aliceSocket, "Channel@Global1", text(guildLine)), false) << "not the server's";
    EXPECT_EQ(Ask(aliceSocket, "Channel@Global1", text(id)), true);
    // Had the refused text for another's line been passed on, it would have arrived first and
    // heard[0] would not match.
    ASSERT_TRUE(PollUntil(bobSocket, [&] { return heard.size() == 1; }));
    EXPECT_EQ(heard[0], Json({{"sender", "Alice"}, {"text", fmt::format("2024-03-06T09:00:00Z|Chat|hello|{}", id)}}));
}

TEST_F(GuildChatTest, LinesAreStrippedSignedByTheTokenAndListedNewestFirst) {
    const Json first = Say(bob, "G2", "<size=500>big</size> <color=#ff0000>red</color>\n");
    const Json second = Say(bob, "G2", "second");
    // Nothing is left once the tags are gone, so no line is stored and the id is 0. The history
    // below holds just the other two.
    EXPECT_EQ(Say(bob, "G2", "<b></b>")["chatId"], 0);
    EXPECT_GT(first["chatId"], 0);
    EXPECT_GT(second["chatId"], first["chatId"]);
    EXPECT_GT(Say(alice, "G1", "alice's")["chatId"], second["chatId"]);

    const Json chats = Call(bob, "guild/get_guild_chat_history.php", {{"channel", "G2"}})["items"]["chats"];
    EXPECT_THAT(Of(chats, "message"), ElementsAre(R"("second")", R"("big red")"));
    EXPECT_THAT(Of(chats, "userName"), Each(R"("Bob")"));
    EXPECT_THAT(Of(chats, "playerId"), Each(std::to_string(kBob)));
    EXPECT_THAT(Of(chats, "channel"), Each(R"("G2")"));
    EXPECT_EQ(chats[0]["created"], "2024-03-06T09:00:00Z");

    const auto isExist = [&](int64_t lastId) {
        return Call(bob, "guild/get_guild_exist_new_chat.php",
                    {{"channel", "G2"}, {"lastId", lastId}})["items"]["isExist"];
    };
    EXPECT_EQ(isExist(first["chatId"]), true);
    // Alice's line in G1 has a higher id still, so false here also shows that other guilds' lines
    // do not count as new.
    EXPECT_EQ(isExist(second["chatId"]), false);
}

TEST_F(GuildChatTest, ComputerMembersSpeakNowAndThenAndTheSameOnEveryRun) {
    EXPECT_TRUE(Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}})["items"]["chats"].size() >= 1);
    // Date and words are joined into one text, so the comparison below notices a change in either.
    const std::vector<std::string> before = Sql("SELECT created_at || message FROM guild_chats ORDER BY id");
    EXPECT_THAT(Sql("SELECT DISTINCT user_name FROM guild_chats"), ElementsAre("Bot"));
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM guild_chats WHERE created_at > " +
                    std::to_string(now.load().time_since_epoch().count())),
                ElementsAre("0"));

    now = now.load() + std::chrono::hours(3);
    Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}});
    const std::vector<std::string> after = Sql("SELECT created_at || message FROM guild_chats ORDER BY id");
    EXPECT_GT(after.size(), before.size());
    // The earlier rows must be the exact beginning of the later ones: a reading may add lines but
    // not reword, redate or reorder them.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM guild_chats WHERE guild_id = 2"), ElementsAre("0"));
}

TEST_F(GuildChatTest, AComputerMemberSaysNothingDatedBeforeItJoined) {
    const std::string joined = std::to_string(now.load().time_since_epoch().count());
    // This log row dates the joining at 09:00. The reading at 12:00 could reach back six hours to
    // 06:00, so without regard to the row the Bot might speak three hours too early.
    Sql(fmt::format("INSERT INTO guild_logs (guild_id, receiver_id, code, created_at) VALUES (1, {}, 'MemberJoin', {})",
                    kComputer, joined));
    now = now.load() + std::chrono::hours(3);
    Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}});
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM guild_chats WHERE created_at < " + joined), ElementsAre("0"));
    // Keeps the check above from passing merely because the Bot said nothing.
    EXPECT_THAT(Sql("SELECT COUNT(*) > 0 FROM guild_chats WHERE created_at >= " + joined), ElementsAre("1"));
}

TEST_F(GuildChatTest, ComputerMembersSpeakTheLanguageThatTheReaderLoggedInWith) {
    // The program's own rows are copied into the test's content, and the restart lets the server
    // take them up.
    const std::string rows = ReadWholeFile(FindProgramFolder("content") / "translations/en/server.json").value();
    WriteContent("translations/en/server.json", rows);
    Restart();
    // A reading writes what they said in the last six hours at most.
    for (int reading = 0; reading < 4; ++reading) {
        // Each step equals the reach of one reading, so four readings cover a whole day without a
        // gap.
        now = now.load() + std::chrono::hours(6);
        Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}});
    }
    // Hangul syllables, U+AC00 to U+D7A3, begin with the bytes EA to ED in UTF-8, and no
    // continuation byte has those values.
    const auto hasKorean = [](const std::string& text) { return text.find_first_of("\xEA\xEB\xEC\xED") != text.npos; };
    for (const auto& [language, isKorean] : {std::pair{"en", false}, {"ko", true}}) {
        SCOPED_TRACE(language);
        Call(alice, "login_v2.php", {{"account", {{"deviceId", alice.deviceId}, {"localCode", language}}}});
        const Json chats = Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}})["items"]["chats"];
        // An empty history would pass the English round without showing anything.
        ASSERT_GT(chats.size(), 8u);
        bool isAnyKorean = false;
        for (const Json& chat : chats) isAnyKorean |= hasKorean(chat["message"]);
        EXPECT_EQ(isAnyKorean, isKorean);
    }
}

TEST_F(GuildChatTest, RoomsTakeOnlyMembersAndEchoEveryLineToEveryMember) {
    SocketIoClient aliceSocket, bobSocket;
    Connect(aliceSocket, alice);
    Connect(bobSocket, bob);
    // Reading the history and speaking are refused in their own right, so skipping join gains an
    // outsider nothing.
    EXPECT_EQ(Ask(bobSocket, "join", "Chat@G1"), false);
    EXPECT_EQ(Ask(bobSocket, "history", "Chat@G1"), false);
    EXPECT_EQ(Ask(bobSocket, "Chat@G1", "intruder"), false);
    EXPECT_EQ(Ask(bobSocket, "join", "Chat@G01"), false);
    EXPECT_EQ(Ask(aliceSocket, "join", "Chat@G1"), true);
    EXPECT_EQ(Ask(bobSocket, "join", "Cmd@Global1"), true);
    EXPECT_EQ(Ask(aliceSocket, "join", "Cmd@Global1"), true);

    std::vector<Json> aliceHeard, bobHeard;
    // Both rooms feed one vector. The guild's line is sent first, so index 0 is Alice's own line
    // echoed back and index 1 is Bob's command.
    aliceSocket.On("Chat@G1", [&](const Json& arguments) { aliceHeard.push_back(arguments); });
    aliceSocket.On("Cmd@Global1", [&](const Json& arguments) { aliceHeard.push_back(arguments); });
    bobSocket.On("Cmd@Global1", [&](const Json& arguments) { bobHeard.push_back(arguments); });
    EXPECT_EQ(Ask(aliceSocket, "Chat@G1", "<size=500>hi</size>"), true);
    EXPECT_EQ(Ask(bobSocket, "Cmd@Global1", "KdSync|3|4"), true);
    ASSERT_TRUE(PollUntil(aliceSocket, [&] { return aliceHeard.size() == 2; }));
    ASSERT_TRUE(PollUntil(bobSocket, [&] { return bobHeard.size() == 1; }));

    const Json line = aliceHeard[0].at(1);
    EXPECT_EQ(line["message"], "hi");
    EXPECT_EQ(line["playerId"], kAlice);
    EXPECT_EQ(line["userName"], "Alice");
    EXPECT_EQ(line["channel"], "Chat@G1");
    EXPECT_GT(line["id"], 0);
    EXPECT_EQ(aliceHeard[1].at(1)["message"], "KdSync|3|4");
    EXPECT_EQ(aliceHeard[1].at(1)["playerId"], kBob);

    const Json history = Ask(aliceSocket, "history", "Chat@G1");
    ASSERT_TRUE(history.is_array());
    EXPECT_EQ(history.back()["message"], "hi");
    // Oldest first, the reverse of get_guild_chat_history. Only the Bot can have spoken before
    // Alice, so a smaller id in front means that its lines are in the room's history too.
    EXPECT_LT(history.front()["id"], history.back()["id"]);
}

TEST_F(GuildChatTest, HostedTextsAreSentAsTheServerStoredThem) {
    SocketIoClient aliceSocket;
    Connect(aliceSocket, alice);
    EXPECT_EQ(Ask(aliceSocket, "join", "Channel@G1"), true);
    EXPECT_EQ(Ask(aliceSocket, "join", "Channel@G2"), false);
    EXPECT_EQ(Ask(aliceSocket, "join", "Channel@Global1"), true);
    std::vector<Json> heard;
    for (const char* room : {"Channel@G1", "Channel@Global1"}) {
        aliceSocket.On(room, [&](const Json& arguments) { heard.push_back(arguments.at(1)); });
    }
    const int64_t id = Say(alice, "G1", "a|b")["chatId"];
    const int64_t bobsId = Say(bob, "G2", "bob's")["chatId"];
    EXPECT_EQ(Ask(aliceSocket, "Channel@G1", fmt::format("2099-01-01T00:00:00Z|Chat|forged|{}", bobsId)), false);
    EXPECT_EQ(Ask(aliceSocket, "Channel@G1", fmt::format("2099-01-01T00:00:00Z|Chat|forged|{}", id)), true);
    // A Cmd text has no stored line and carries the id 0. It is passed on with its markup
    // stripped, whereas the Chat text with 0 below is refused, having no line to point to.
    EXPECT_EQ(Ask(aliceSocket, "Channel@Global1", "2099-01-01T00:00:00Z|Cmd|<b>KdSync</b>|0"), true);
    EXPECT_EQ(Ask(aliceSocket, "Channel@Global1", "2099-01-01T00:00:00Z|Chat|hello|0"), false);
    ASSERT_TRUE(PollUntil(aliceSocket, [&] { return heard.size() == 2; }));
    // The bar in "a|b" has become a space, since a bar in the words would look like the start of
    // another field.
    EXPECT_EQ(heard[0], Json({{"sender", "Alice"}, {"text", fmt::format("2024-03-06T09:00:00Z|Chat|a b|{}", id)}}));
    EXPECT_EQ(heard[1], Json({{"sender", "Alice"}, {"text", "2024-03-06T09:00:00Z|Cmd|KdSync|0"}}));
}

TEST_F(GuildChatTest, TheNpmClientJoinsWithAMembersTokenOnlyAndHearsTheRoom) {
    // The third credential goes over as JSON text, since a process takes only strings as
    // arguments.
    const auto arguments = [&](const Client& player) {
        const Json credentials = SocketCredentials(player, player.token);
        return std::vector<std::string>{url, credentials[0], credentials[1], credentials[2].dump(), "Chat@G1"};
    };
    PeerProcess stranger("room.js", arguments(bob));
    EXPECT_EQ(stranger.ReadLine(), "false");
    // Waiting for the answer makes sure that the peer is in the room before Alice speaks; a line
    // sent earlier could pass it by.
    PeerProcess member("room.js", arguments(alice));
    EXPECT_EQ(member.ReadLine(), "true");

    SocketIoClient aliceSocket;
    Connect(aliceSocket, alice);
    // This socket has not joined the room: speaking takes membership of the guild, not a join.
    EXPECT_EQ(Ask(aliceSocket, "Chat@G1", "for everyone"), true);
    const Json heard = Json::parse(member.ReadLine());
    EXPECT_EQ(heard.at(0), "Chat@G1");
    EXPECT_EQ(heard.at(1)["message"], "for everyone");
    EXPECT_EQ(heard.at(1)["userName"], "Alice");
}

}  // namespace
}  // namespace server
