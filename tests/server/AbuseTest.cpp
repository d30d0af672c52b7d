#include <thread>

#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/CapturedRequests.h"
#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/api/WebApi.h"
#include "server/endpoints/ArenaEntries.h"
#include "server/endpoints/WorldBosses.h"
#include "server/net/Admission.h"
#include "server/net/Outbox.h"
#include "server/realtime/SocketRoster.h"
#include "server/storage/GuildChats.h"
#include "server/storage/Guilds.h"
#include "server/storage/Journal.h"
#include "support/platform/Network.h"
#include "support/platform/RawPeer.h"
#include "support/server/Attacks.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::HasSubstr;

/// Where the attacks come from. The other players use 127.0.0.1.
constexpr char kAttackerAddress[] = "127.0.0.2";
constexpr auto kAnswerLimit = 1s;
/// How long a read of an attacker's connection waits for more.
constexpr std::chrono::milliseconds kGlance{100};
/// The address sanitizer keeps freed memory aside for a while, so memory is measured only without it; and it makes
/// the server's work take two to four times as long.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresMemory = false;
constexpr int kSlowdown = 3;
#else
constexpr bool kMeasuresMemory = true;
constexpr int kSlowdown = 1;
#endif
/// The longest that one run of a call may keep the server's thread busy, so that every other request waits about so
/// long at most. What a loaded machine adds while the thread waits is left out.
constexpr auto kHoldLimit = 50ms * kSlowdown;
/// How long the server may take to give back an attack's memory once its connections have closed.
constexpr auto kGivingBack = 2s;

/// Another player's requests, one after another on a thread of their own, while an attack goes on.
class Bystander {
public:
    explicit Bystander(std::function<HttpRequest()> request)
        : thread([this, request = std::move(request)] {
              // At least one, also when the attack is over before this thread has begun.
              do {
                  const auto start = Clock::now();
                  const HttpReply reply = PostAndWait(request());
                  const auto took = Clock::now() - start;
                  std::lock_guard lock(mutex);
                  slowest = std::max(slowest, took);
                  ++answers;
                  if (reply.status != 200 || reply.body.find(R"("errorCode":0)") == std::string::npos) {
                      ++failures;
                      firstFailure = fmt::format("{} {}", reply.status, reply.body.substr(0, 200));
                  }
                  std::this_thread::sleep_for(20ms);
              } while (!isDone);
          }) {}

    /// The slowest answer's time in milliseconds. Fails unless every request was answered well, and quickly.
    double Finish() {
        isDone = true;
        thread.join();
        EXPECT_GT(answers, 0);
        EXPECT_EQ(failures, 0) << firstFailure;
        EXPECT_LT(slowest, kAnswerLimit);
        return std::chrono::duration<double, std::milli>(slowest).count();
    }

private:
    std::mutex mutex;
    Clock::duration slowest{};
    int answers = 0, failures = 0;
    std::string firstFailure;
    std::atomic<bool> isDone = false;
    std::thread thread;
};

class AbuseTest : public ServerFixture {
protected:
    AbuseTest() {
        // SQLite's cache of the file, which a server in use has filled to its bound whatever the attacks, is kept
        // small, so that the memory measured is what an attack leaves.
        options.cacheKibibytes = kSqliteCacheKibibytes;
        Restart();
        LogIn(alice);
        Save(alice, aliceSave);
        LogIn(mallory);
    }

    /// The server anew, in a process of its own, so that its memory is measured apart from the test's.
    void Restart() {
        server.reset();
        process.reset();
        process.emplace(options);
        url = process->url;
    }

    /// The server's resident memory before an attack, once it holds what a request needs.
    size_t MemoryBefore() {
        Call(alice, "get_mail_v2.php");
        return process->ResidentBytes();
    }

    /// Fails unless the server, once the attack has ended and its connections have closed, holds at most a tenth
    /// more memory than before it.
    void ExpectMemoryGivenBack(size_t before) {
        if (!kMeasuresMemory) return;
        // Served after whatever of the attacker's the server still had.
        Call(alice, "get_mail_v2.php");
        size_t after = process->ResidentBytes();
        // The server learns of closed connections as it comes to them.
        for (const auto end = Clock::now() + kGivingBack; after >= before * 11 / 10 && Clock::now() < end;) {
            std::this_thread::sleep_for(kGlance);
            after = process->ResidentBytes();
        }
        EXPECT_LT(after, before * 11 / 10)
            << fmt::format("{:.1f} MB before, {:.1f} MB after", before / 1e6, after / 1e6);
    }

    /// A connection of the attacker's, by default from its usual address.
    std::unique_ptr<RawPeer> Attacker(const std::string& address = kAttackerAddress) const {
        return std::make_unique<RawPeer>(port(), kGlance, address);
    }

    Bystander Watch() {
        return Bystander([this] { return SignedRequest(alice, "get_mail_v2.php", "{}"); });
    }

    /// Another player who reads what needs nothing settled, while the world catches up for somebody else.
    Bystander WatchRewards() {
        return Bystander(
            [this] { return SignedRequest(mallory, "get_rewardlist_v2.php", R"({"type":"Master","num":1})"); });
    }

    /// The game's own kingdom and made parties, and Alice a member of the first computer guild who has looked at it.
    void EnterTheKingdom() {
        for (const char* file : {"tables/kdTileBases.json", "tables/kdStructureBases.json", "world/parties.json"}) {
            WriteContent(file, ReadWholeFile(FindProgramFolder("content") / file).value());
        }
        Restart();
        Call(alice, "guild/get_guild_info.php");
        const std::string guild = Sql("SELECT id FROM guilds WHERE name = 'Dawnbreak'").at(0);
        ASSERT_EQ(Call(alice, "guild/join_guild_request.php", {{"guildId", std::stoll(guild)}})["errorCode"], 0);
        ASSERT_EQ(Call(alice, "kingdom/get_datas.php", {{"season", 0}})["errorCode"], 0);
    }

    /// While another player is served, the call is answered over as many runs as its catch-up work takes; no run of
    /// any call kept the server's thread busy for longer than the bound.
    void ExpectAnsweredWhileOthersAreServed(const std::string& endpoint, const Json& body) {
        // Afresh, so that the longest call is one of those that follow.
        Restart();
        const size_t before = MemoryBefore();
        Bystander bystander = WatchRewards();
        EXPECT_EQ(Call(alice, endpoint, body)["errorCode"], 0) << endpoint;
        bystander.Finish();
        EXPECT_LT(process->LongestBusyCall(), kHoldLimit) << endpoint;
        ExpectMemoryGivenBack(before);
    }

    /// After the attacks, and after the bystander has finished.
    void ExpectAliceUntouched() {
        EXPECT_THAT(Sql("SELECT document FROM saves WHERE account_id = 1"), ElementsAre(aliceSave));
        EXPECT_EQ(LogIn(alice)["saveData"], aliceSave);
    }

    static std::string Header(const Client& client, const std::string& endpoint, size_t bodyBytes) {
        return attacks::Header(client.token, endpoint, bodyBytes);
    }

    /// Opens connections that say nothing and gives the number that the server kept open.
    size_t FillConnections(std::vector<std::unique_ptr<RawPeer>>& peers) const {
        for (int peer = 0; peer < 512; ++peer) peers.push_back(Attacker());
        return std::ranges::count_if(peers, [](const auto& peer) { return !peer->Received(); });
    }

    /// Begins the largest bodies as a stranger and as a player, sending a part of each, and gives the number of the
    /// player's that were let in.
    size_t BeginLargeBodies() const {
        const std::string part(kLargeBodyPart, ' ');
        std::vector<std::unique_ptr<RawPeer>> strangers, players;
        for (int peer = 0; peer < 15; ++peer) {
            strangers.push_back(Attacker());
            strangers.back()->Send(Header({"stranger"}, "login_v2.php", kMaxBodyBytes) + part);
            players.push_back(Attacker());
            players.back()->Send(Header(mallory, "save_player_v2.php", kMaxBodyBytes) + part);
        }
        for (const auto& peer : strangers) EXPECT_THAT(peer->Received().value_or(""), HasSubstr("413"));
        return std::ranges::count_if(players, [](const auto& peer) { return !peer->Received(); });
    }

    /// Opens a WebSocket for the realtime channel and says nothing more.
    std::unique_ptr<RawPeer> SilentSocket(const std::string& address) const {
        auto peer = Attacker(address);
        peer->Send(attacks::SocketOpening());
        return peer;
    }

    /// A socket signed in as the client, which it stays while it is let be.
    std::unique_ptr<RawPeer> SignedSocket(const std::string& address, const Client& client) const {
        auto peer = SilentSocket(address);
        peer->Send(attacks::SigningIn(options.cipher, client.deviceId, client.token, ++lastRequestNumber));
        return peer;
    }

    /// How long alice waits for her mail.
    std::chrono::milliseconds TimeAliceWaits() const {
        const auto start = Clock::now();
        const HttpReply reply = PostAndWait(SignedRequest(alice, "get_mail_v2.php", "{}"));
        EXPECT_EQ(reply.status, 200);
        EXPECT_THAT(reply.body, HasSubstr(R"("errorCode":0)"));
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    /// Legal bodies that unpack to the largest size, of values so small that each would take the server a second.
    /// Each signed anew, as an attacker would, since the server takes each request's number once.
    HttpRequest CostlyToUnpack(const Client& client) const {
        static const std::string values = attacks::CostlyBody(kMaxBodyBytes);
        static const std::string packed = Gzip(values);
        HttpRequest request = SignedRequest(client, "set_email.php", values);
        request.body = packed;
        request.headers["Content-Encoding"] = "gzip";
        return request;
    }

    static constexpr size_t kLargeBodyPart = 4 << 20;

    /// Wide objects that, read one member at a time, would take the server seconds.
    HttpRequest CostlyObjects() {
        std::string members;
        for (int member = 0; member < 4096; ++member) members += fmt::format("\"{}\":0,", member);
        members.back() = '}';
        std::string body = R"({"list":[)";
        for (int object = 0; object < 409; ++object) body += "{" + members + ",";
        body.back() = ']';
        HttpRequest request = SignedRequest(mallory, "set_email.php", body + "}");
        request.body = Gzip(body + "}");
        request.headers["Content-Encoding"] = "gzip";
        return request;
    }

    void OpenSocket(SocketIoClient& client) const {
        client.Open(url + "/socket.io/");
        EXPECT_TRUE(PollUntil(client, [&] { return client.isConnected(); }));
    }

    /// Emits the event and waits for its acknowledgement.
    static bool Ask(SocketIoClient& client, const std::string& event, const Json& arguments) {
        std::optional<bool> answer;
        client.EmitList(event, arguments, [&](const Json& answers) { answer = answers.at(0) == true; });
        EXPECT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
        return answer.value_or(false);
    }

    bool AuthenticateAsMallory(SocketIoClient& client, const Client& signer) const {
        return Ask(client, "token", SocketCredentials(signer, mallory.token));
    }

    /// Stage logs as large as are kept, more than the account may keep. Gives the number accepted.
    int FloodStageLogs(SocketIoClient& client, int firstId, int count) const {
        int accepted = 0;
        for (int id = firstId; id < firstId + count; ++id) {
            const Json entry = {{"id", id}, {"left", std::string(Journal::kMaxEntryBytes - 100, 'x')}};
            accepted += Ask(client, "StageLog", Json::array({entry.dump()}));
        }
        return accepted;
    }

    int64_t StoredJournalBytes() const { return std::stoll(Sql("SELECT total(length(entry)) FROM journal")[0]); }

    /// Guild 1, which Mallory leads and Alice is a member of.
    void FoundGuild() const {
        const int64_t at = now.load().time_since_epoch().count();
        Sql(fmt::format(
            "INSERT INTO guilds (id, name, member_max, active_at, settled_at) VALUES (1, 'Abuse', 20, {0}, {0})", at));
        for (const auto& [playerId, name, rank] :
             {std::tuple{kMallory, "Mallory", GuildRank::kMaster}, std::tuple{kAlice, "Alice", GuildRank::kMember}}) {
            Sql(
                fmt::format("INSERT INTO guild_members (guild_id, player_id, name, rank, active_at) "
                            "VALUES (1, {}, '{}', {}, 0)",
                            playerId, name, rank));
        }
    }

    Json Say(Client& client, const std::string& message) const {
        return Call(client, "guild/set_guild_chat.php", {{"channel", "G1"}, {"message", message}});
    }

    /// The number of the league's running season.
    int SeasonOf(Client& client, const std::string& league) const {
        const Json infos = Call(client, "get_rankInfos_v4.php")["items"]["rankInfos"];
        for (const Json& season : infos) {
            if (season["type"] == league) return season["num"];
        }
        return 0;
    }

    Json EnterTower(Client& client, const std::string& heroes, const std::string& equips = "[]") const {
        const Json rank = {{"type", "Sky"}, {"num", SeasonOf(client, "Sky")}, {"heroes", heroes}, {"equips", equips}};
        return Call(client, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    }

    void Name(Client& client, const std::string& name) const {
        ASSERT_EQ(Call(client, "set_player_name.php", {{"userName", name}})["errorCode"], 0);
    }

    std::string KeyOf(Client& client) const {
        return Call(client, "get_account_key.php", {{"regenerate", 0}})["items"]["key"];
    }

    int Load(Client& client, const std::string& type, const std::string& name, const std::string& key) const {
        return Call(client, "load_account.php", {{"type", type}, {"userName", name}, {"key", key}})["errorCode"];
    }

    static constexpr int kSqliteCacheKibibytes = 128;
    static constexpr int64_t kAlice = 150001;
    static constexpr int64_t kMallory = 150002;
    static constexpr int64_t kBob = 150003;

    const std::string aliceSave = Player({{"userName", "alice"}});
    Client mallory{"mallory-device"};
    std::optional<ServerProcess> process;
};

TEST_F(AbuseTest, IdleConnectionsTakeOnlyTheirAddresssShareAndMakeRoomForOthers) {
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    std::vector<std::unique_ptr<RawPeer>> peers;
    EXPECT_EQ(FillConnections(peers), Admission::kMaxConnectionsPerNetwork);
    // Enough other addresses to take every connection there is.
    for (size_t address = 0; address < Admission::kMaxConnections / Admission::kMaxConnectionsPerNetwork; ++address) {
        for (size_t peer = 0; peer < Admission::kMaxConnectionsPerNetwork; ++peer) {
            peers.push_back(Attacker(fmt::format("127.0.1.{}", address + 1)));
        }
    }
    std::this_thread::sleep_for(1s);
    bystander.Finish();
    peers.clear();
    ExpectMemoryGivenBack(before);
}

TEST(AdmissionTest, ANetworkIsAnIpv4AddressOrAnIpv6Slash64) {
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:10.1.2.3", "10.1.2.3"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, network] : cases) EXPECT_EQ(NetworkOf(address), network) << address;
}

TEST(SocketRosterTest, NoAccountOrNetworkHoldsMoreThanItsShareOfTheSockets) {
    SocketRoster roster;
    std::vector<int> closed;
    const auto admit = [&](int socket, int64_t account, const std::string& network) {
        roster.Admit(account, network, [&closed, socket] { closed.push_back(socket); });
    };
    // One account on one network, then many accounts on that network, then one each on many networks.
    for (int socket = 0; socket < 5; ++socket) admit(socket, 1, "a");
    EXPECT_THAT(closed, ElementsAre(0));
    for (int socket = 5; socket < 10; ++socket) admit(socket, socket, "a");
    EXPECT_THAT(closed, ElementsAre(0, 1));
    closed.clear();
    for (int socket = 10; socket < 10 + static_cast<int>(SocketRoster::kMaxSockets); ++socket) {
        admit(socket, socket, fmt::format("n{}", socket));
    }
    EXPECT_EQ(roster.size(), SocketRoster::kMaxSockets);
    // The network that had the most gave up its oldest.
    EXPECT_THAT(closed, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(OutboxTest, TakesTheServersOwnBurstsAndLetsGoOfAReaderThatFallsBehind) {
    for (const size_t length : {size_t{130}, size_t{0}}) {
        Outbox outbox;
        const std::string message(length, 'c');
        const size_t held = sizeof(std::string) + length;
        // An hour of the kingdom's commands relayed to both command rooms, as a watching game hears them at once.
        size_t taken = 0;
        for (; taken < 1000; ++taken) ASSERT_TRUE(outbox.Push(message)) << length << ", " << taken;
        // A reader that takes none of them is let go before they hold more than the bound, empty ones too.
        while (outbox.Push(message)) ++taken;
        EXPECT_EQ(outbox.size(), taken) << length;
        EXPECT_LE(outbox.Bytes(), Outbox::kMaxBytes) << length;
        EXPECT_GT(outbox.Bytes() + held, Outbox::kMaxBytes) << length;
        EXPECT_EQ(outbox.Bytes(), outbox.size() * held) << length;
        while (!outbox.empty()) outbox.pop_front();
        EXPECT_EQ(outbox.Bytes(), 0u);
    }
    // A message larger than the bound leaves while nothing else waits, and nothing goes beside it.
    Outbox outbox;
    EXPECT_TRUE(outbox.Push(std::string(Outbox::kMaxBytes, 'x')));
    EXPECT_FALSE(outbox.Push(""));
    outbox.pop_front();
    EXPECT_TRUE(outbox.Push(""));
}

TEST_F(AbuseTest, BodiesAnnouncedAndNeverSentHoldNothing) {
    const size_t before = MemoryBefore();
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int peer = 0; peer < 8; ++peer) {
        peers.push_back(Attacker(fmt::format("127.0.2.{}", peer / 2 + 1)));
        peers.back()->Send(Header(mallory, "save_player_v2.php", kMaxBodyBytes));
    }
    for (const auto& peer : peers) EXPECT_FALSE(peer->Received());
    EXPECT_EQ(Save(alice, aliceSave)["errorCode"], 0);
    peers.clear();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, ABodyOverTheLimitHearsWhyAndTheGameIsNotAskedToSendItAgain) {
    const auto peer = Attacker();
    peer->Send(Header(mallory, "save_player_v2.php", kMaxBodyBytes + 1));
    EXPECT_THAT(peer->Received().value_or(""), HasSubstr(R"("errorCode":413)"));
}

TEST_F(AbuseTest, ConnectionsThatServeNoPlayerMakeRoomForOne) {
    std::vector<Client> accounts;
    for (int account = 0; account < 136; ++account) {
        accounts.push_back({fmt::format("filler-{}", account)});
        LogIn(accounts.back());
    }
    using Filler = std::function<std::unique_ptr<RawPeer>(const std::string& address, int peer)>;
    const std::pair<const char*, Filler> fillers[] = {
        {"a stalled body",
         [&](const std::string& address, int) {
             auto peer = Attacker(address);
             peer->Send(Header(mallory, "save_player_v2.php", 1000) + "{");
             return peer;
         }},
        {"a socket that never signs in", [&](const std::string& address, int) { return SilentSocket(address); }},
        {"a signed-in socket",
         [&](const std::string& address, int peer) { return SignedSocket(address, accounts[peer % accounts.size()]); }},
    };
    for (const auto& [name, fill] : fillers) {
        SCOPED_TRACE(name);
        const size_t before = MemoryBefore();
        Bystander bystander = Watch();
        std::vector<std::unique_ptr<RawPeer>> peers;
        for (size_t address = 0; address < 16; ++address) {
            for (size_t peer = 0; peer < Admission::kMaxConnectionsPerNetwork; ++peer) {
                peers.push_back(fill(fmt::format("127.0.1.{}", address + 1), peers.size()));
            }
        }
        std::this_thread::sleep_for(1s);
        EXPECT_LT(TimeAliceWaits(), kAnswerLimit);
        bystander.Finish();
        peers.clear();
        ExpectMemoryGivenBack(before);
    }
}

TEST_F(AbuseTest, BodiesCostlyToReadTakeTurnsWithOthersAndGiveTheirMemoryBack) {
    // The first round fills what a server in use holds anyway.
    EXPECT_EQ(Send(mallory, CostlyToUnpack(mallory))["errorCode"], 400);
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    std::atomic<bool> isDone = false;
    std::vector<std::thread> attackers;
    for (int attacker = 0; attacker < 4; ++attacker) {
        attackers.emplace_back([&] {
            while (!isDone) PostAndWait(CostlyToUnpack(mallory));
        });
    }
    std::this_thread::sleep_for(5s);
    isDone = true;
    for (std::thread& attacker : attackers) attacker.join();
    bystander.Finish();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, BodiesAreChargedAsTheyArriveAndTheirMemoryIsGivenBack) {
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    // The connections that were let in end with the attacker's.
    EXPECT_EQ(BeginLargeBodies(), Admission::kMaxBodyBytesPerNetwork / kLargeBodyPart);
    ExpectMemoryGivenBack(before);
    bystander.Finish();
    ExpectAliceUntouched();
}

TEST_F(AbuseTest, ObjectsTooCostlyToReadAreRefusedAtOnce) {
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    for (int attacker = 0; attacker < 3; ++attacker) {
        // Each under a number of its own, since the same bytes again would be refused as a replay.
        const HttpRequest request = CostlyObjects();
        const auto start = Clock::now();
        EXPECT_EQ(Send(mallory, request)["errorCode"], 400);
        EXPECT_LT(Clock::now() - start, kAnswerLimit);
    }
    bystander.Finish();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, AnAccountKeepsAFewSocketsAndATokenAloneOpensNone) {
    const size_t before = MemoryBefore();
    SocketIoClient thief;
    OpenSocket(thief);
    EXPECT_FALSE(AuthenticateAsMallory(thief, alice));

    std::vector<std::unique_ptr<SocketIoClient>> sockets;
    for (size_t socket = 0; socket < 2 * SocketRoster::kMaxSocketsPerAccount; ++socket) {
        sockets.push_back(std::make_unique<SocketIoClient>());
        OpenSocket(*sockets.back());
        EXPECT_TRUE(AuthenticateAsMallory(*sockets.back(), mallory));
    }
    for (size_t socket = 0; socket < sockets.size(); ++socket) {
        const bool isKept = socket >= SocketRoster::kMaxSocketsPerAccount;
        EXPECT_TRUE(PollUntil(*sockets[socket], [&] { return sockets[socket]->isConnected() == isKept; })) << socket;
    }
    thief.Close();
    sockets.clear();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, StageLogsOnTheSocketStayWithinTheAccountsShare) {
    const size_t before = MemoryBefore();
    SocketIoClient client;
    OpenSocket(client);
    AuthenticateAsMallory(client, mallory);
    EXPECT_EQ(FloodStageLogs(client, 1, 400), 400);
    const Json tooLarge = {{"id", 401}, {"left", std::string(Journal::kMaxEntryBytes, 'x')}};
    EXPECT_FALSE(Ask(client, "StageLog", Json::array({tooLarge.dump()})));
    client.Close();
    EXPECT_LE(StoredJournalBytes(), Journal::kKeptBytes);
    EXPECT_GT(StoredJournalBytes(), Journal::kKeptBytes * 9 / 10);
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, TheKingdomCatchesUpOnAQuietDayInSlicesWhileOthersAreServed) {
    EnterTheKingdom();
    now = now.load() + 24h;
    ExpectAnsweredWhileOthersAreServed("kingdom/get_datas.php", {{"season", 0}});
}

TEST_F(AbuseTest, ANewKingdomSeasonIsSettledAndMadeInSlicesWhileOthersAreServed) {
    // The last day of a season, which ends on 2024-03-18.
    now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 17);
    EnterTheKingdom();
    now = now.load() + 30h;
    ExpectAnsweredWhileOthersAreServed("kingdom/get_map.php", {{"season", 0}});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM kingdom_maps").at(0), "2");
    EXPECT_NE(Sql("SELECT COUNT(*) FROM kingdom_results").at(0), "0") << "the ended season is ranked";
}

TEST_F(AbuseTest, AThousandGatesLeftAloneAreFoughtOverInSlicesWhileOthersAreServed) {
    EnterTheKingdom();
    Call(alice, "get_world_boss_infos.php");
    // Gates of two days ago, whose days nobody has looked at since.
    Sql(fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) INSERT INTO world_boss_gates "
        "(code, level, limit_level, total, finder, finder_name, point_rate, jewel_type, jewel_rate, reward_type, "
        "equip_grade, equip_level, start_time, end_time) SELECT 'HellGolem', 400, 400, 28, 150002, 'mallory', 1, "
        "'Diamond', 0.05, 0, 7, 400, {0}, {0} + 86400 FROM n",
        Seconds(now.load() - 50h)));
    now = now.load() + 1h;
    ExpectAnsweredWhileOthersAreServed("get_world_boss_infos.php", Json::object());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM world_boss_gates WHERE finder = 150002 AND computer_fights < 48").at(0), "0");
}

TEST_F(AbuseTest, ALeagueOfThousandsIsSettledWhileOthersAreServed) {
    const Json infos = Call(alice, "get_rankInfos_v4.php")["items"]["rankInfos"];
    const int season = infos[0]["num"];
    // Two thousand players' entries of the Master league, each with a party as large as the game's.
    const std::string lineUp = Json({{"heroes", std::string(6000, 'h')}, {"equips", "[]"}}).dump();
    Sql(
        fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO "
                    "entries (player_id, league, season, line_up, saved_at, point) SELECT 160000 + i, 'Master', {}, "
                    "'{}', '', i FROM n",
                    season, lineUp));
    now = now.load() + std::chrono::weeks(1);
    ExpectAnsweredWhileOthersAreServed("get_rankInfos_v4.php", Json::object());
    EXPECT_EQ(
        Sql(fmt::format("SELECT rank FROM season_results WHERE player_id = 162000 AND season = {}", season)).at(0),
        "1");
}

TEST_F(AbuseTest, APlayerFindsAFewWorldBossGatesADayHoweverOftenTheWinIsReported) {
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    int found = 0;
    for (int second = 0; second < 20; ++second) {
        now = now.load() + 1s;
        // Sent again and again within the second, as a captured request or a changed game would.
        for (int report = 0; report < 20; ++report) {
            const Json body = {{"type", 5}, {"grade", 7}, {"level", 400}};
            found += Call(mallory, "set_world_boss_info.php", body)["errorCode"] == 0;
        }
    }
    bystander.Finish();
    EXPECT_EQ(found, WorldBosses::kFoundPerDay);
    EXPECT_EQ(Call(alice, "get_world_boss_infos.php")["items"]["worldBossInfos"].size(), WorldBosses::kFoundPerDay);
    now = now.load() + 24h;
    EXPECT_EQ(Call(alice, "get_world_boss_infos.php")["items"]["worldBossInfos"].size(), WorldBosses::kFoundPerDay)
        << "the day's gates are still listed, ended";
    bool isFoundAgain = false;
    for (int second = 0; second < 40 && !isFoundAgain; ++second) {
        now = now.load() + 1s;
        isFoundAgain =
            Call(mallory, "set_world_boss_info.php", {{"type", 5}, {"grade", 7}, {"level", 400}})["errorCode"] == 0;
    }
    EXPECT_TRUE(isFoundAgain) << "a new day, new finds";
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, WhatPlayersWriteLeavesTheDiskReserveToTheSaves) {
    FoundGuild();
    LogIn(bob);
    Save(bob, Player({{"topClearStage", 500}}));
    options.diskReserveBytes = std::numeric_limits<uint64_t>::max();
    Restart();
    const struct {
        const char* what;
        Client& client;
        std::string endpoint;
        Json body;
    } writes[] = {
        {"a chat line", mallory, "guild/set_guild_chat.php", {{"channel", "G1"}, {"message", "hello"}}},
        {"a nickname", mallory, "set_player_name.php", {{"userName", "Mallory"}}},
        {"a guild's notice", mallory, "guild/set_guild.php", {{"guildId", 1}, {"notice", "hello"}}},
        {"guild news", mallory, "guild/support_coin.php", {{"guildId", 1}, {"value", 100}}},
        {"a guild", bob, "guild/create_guild.php", {{"name", "Founders"}}},
    };
    for (const auto& [what, client, endpoint, body] : writes) {
        EXPECT_EQ(Call(client, endpoint, body)["errorCode"], 3) << what;
    }
    EXPECT_EQ(EnterTower(mallory, "[]")["errorCode"], 3) << "a line-up";
    SocketIoClient socket;
    OpenSocket(socket);
    AuthenticateAsMallory(socket, mallory);
    EXPECT_FALSE(Ask(socket, "Chat@G1", Json::array({"hello"}))) << "a chat line on the socket";
    // None of it: no line, no news of Mallory's, no guild, name or entry, and the notice as it was.
    EXPECT_THAT(Sql(fmt::format("SELECT (SELECT COUNT(*) FROM guild_chats) || (SELECT COUNT(*) FROM guild_logs WHERE "
                                "sender_id = {0}) || (SELECT COUNT(*) FROM guilds WHERE name = 'Founders') || (SELECT "
                                "COUNT(*) FROM player_names WHERE player_id = {0}) || (SELECT COUNT(*) FROM entries "
                                "WHERE player_id = {0}) || (SELECT notice FROM guilds WHERE id = 1)",
                                kMallory)),
                ElementsAre("00000"));

    const std::string newer = Player({{"userName", "alice"}, {"lastCreatedId", 1}});
    EXPECT_EQ(Save(alice, newer)["errorCode"], 0);
    EXPECT_THAT(Sql("SELECT document FROM saves WHERE account_id = 1 ORDER BY id DESC LIMIT 1"), ElementsAre(newer));
}

TEST_F(AbuseTest, LineUpsHoldAPartyAndRankingsReadNone) {
    const auto list = [](int count, size_t bytes) {
        Json members = Json::array();
        for (int member = 0; member < count; ++member) {
            members.push_back({{"id", member}, {"pad", std::string(bytes, 'x')}});
        }
        return members.dump();
    };
    const struct {
        const char* what;
        std::string heroes, equips;
        int code;
    } lineUps[] = {
        {"a whole party", list(4, 1000), list(4 * ArenaEntries::kEquipsPerHero, 1000), 0},
        {"a hero more than the league's party", list(5, 10), "[]", 400},
        {"an equip more than the heroes wear", list(1, 10), list(4 * ArenaEntries::kEquipsPerHero + 1, 10), 400},
        {"a party of too many bytes", list(4, ArenaEntries::kMaxLineUpBytes / 4), "[]", 400},
    };
    // A hundred entries at the top of the tower, as a server before these bounds kept them, whose line-ups no reader
    // could take.
    const int season = SeasonOf(mallory, "Sky");
    Sql(
        fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                    "INSERT INTO entries (player_id, league, season, line_up, saved_at, floor) SELECT 160000 + i, "
                    "'Sky', {}, '{{\"heroes\":\"' || replace(hex(zeroblob(131072)), '0', 'x'), '', 1000000 FROM n",
                    season));
    const auto attack = [&](int reads) {
        for (const auto& [what, heroes, equips, code] : lineUps) {
            EXPECT_EQ(EnterTower(mallory, heroes, equips)["errorCode"], code) << what;
        }
        for (int read = 0; read < reads; ++read) {
            const Json ranks =
                Call(mallory, "get_ranklist_v3.php", {{"type", "Sky"}, {"num", season}})["items"]["ranks"];
            EXPECT_EQ(ranks.size(), 100);
        }
    };
    // The first round fills what a server in use holds anyway.
    attack(1);
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    attack(10);
    bystander.Finish();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, OneSaveDoesNotSetTheDailyGateAboveTheOtherPlayers) {
    Save(alice, Player({{"topClearStage", 600}}));
    Save(mallory, Player({{"topClearStage", 2'000'000'000}}));
    // The computer players, one of whom finds the daily gate.
    WriteContent("world/parties.json",
                 R"({"parties": [{"power": 1, "offensivePoint": 1, "defencePoint": 1, "heroes": "[]", "equips": "[]"}],
                     "names": ["Aldo"]})");
    Restart();
    now = now.load() + std::chrono::hours(24);
    const Json gates = Call(alice, "get_world_boss_infos.php")["items"]["worldBossInfos"];
    ASSERT_FALSE(gates.empty());
    const Json& daily =
        *std::ranges::max_element(gates, {}, [](const Json& gate) { return gate["id"].get<int64_t>(); });
    EXPECT_EQ(daily["limitLevel"], 450) << "three quarters of the stage that Alice reached";
    EXPECT_EQ(Call(alice, "set_world_boss_rank.php", {{"type", "start"}, {"infoId", daily["id"]}})["errorCode"], 0);
}

TEST_F(AbuseTest, FailedLoadsHoldBackOnlyTheDeviceThatFailedAndOnlyForItsQuarter) {
    Name(alice, "Alice");
    const std::string key = KeyOf(alice);
    Client owner{"owners-new-device"}, typist{"owners-other-device"};
    LogIn(owner);
    LogIn(typist);
    for (int failure = 0; failure < 5; ++failure) {
        EXPECT_EQ(Load(mallory, "check", "Alice", "WRONGKEY"), 102);
        EXPECT_EQ(Load(typist, "check", "Alice", "TYPO"), 102);
    }
    // The stranger goes on trying every two minutes, as if to keep the name locked, and so does the one who mistyped.
    for (int minute = 2; minute <= 42; minute += 2) {
        now = now.load() + std::chrono::minutes(2);
        EXPECT_EQ(Load(mallory, "check", "Alice", "WRONGKEY"), 102) << minute;
        EXPECT_EQ(Load(owner, "check", "Alice", key), 0) << "the owner's device, at minute " << minute;
        EXPECT_EQ(Load(typist, "check", "Alice", key), minute < 15 ? 102 : 0)
            << "its own quarter, at minute " << minute;
    }
}

TEST_F(AbuseTest, ARetiredAccountsKeysEndWithIt) {
    Name(alice, "Alice");
    Name(mallory, "Mallory");
    const std::string key = KeyOf(alice), malloryKey = KeyOf(mallory);
    ASSERT_EQ(Load(mallory, "process", "Alice", key), 0);
    Client finder{"finder-device"};
    LogIn(finder);
    EXPECT_EQ(Load(finder, "check", "Mallory", malloryKey), 102);
    EXPECT_THAT(Sql(fmt::format("SELECT COUNT(*) FROM account_keys WHERE account_id = {}", kMallory - 150000)),
                ElementsAre("0"));
}

TEST_F(AbuseTest, NumbersFromABodyAreCheckedBeforeTheyAreConverted) {
    FoundGuild();
    const int season = SeasonOf(mallory, "Sky");
    constexpr uint64_t kAllBits = std::numeric_limits<uint64_t>::max();
    const struct {
        const char* what;
        std::string endpoint;
        Json body;
        int code;
    } cases[] = {
        {"an hour of all bits", "guild/attendance_guild.php", {{"guildId", 1}, {"localHours", kAllBits}}, 400},
        {"a chat id of all bits", "guild/get_guild_exist_new_chat.php", {{"channel", "G1"}, {"lastId", kAllBits}}, 400},
        {"a gate of all bits", "get_world_boss_ranks.php", {{"infoId", kAllBits}}, 400},
        {"the season 2^32 after the running one",
         "start_pvp.php",
         {{"type", "Sky"}, {"num", (int64_t{1} << 32) + season}, {"curEnemyIds", ""}},
         102},
    };
    for (const auto& [what, endpoint, body, code] : cases) {
        EXPECT_EQ(Call(mallory, endpoint, body)["errorCode"], code) << what;
    }

    SocketIoClient socket;
    OpenSocket(socket);
    AuthenticateAsMallory(socket, mallory);
    EXPECT_FALSE(Ask(socket, "StageLog", Json::array({Json({{"id", kAllBits}}).dump()}))) << "a stage log of all bits";

    // A claim of points far beyond what an int holds gets the most that the fight allows, as any claim above it.
    ASSERT_EQ(EnterTower(mallory, R"([{"level":1}])")["errorCode"], 0);
    ASSERT_EQ(Call(mallory, "start_pvp.php", {{"type", "Sky"}, {"num", season}, {"curEnemyIds", ""}})["errorCode"], 0);
    const Json rank = {{"type", "Sky"}, {"num", season}, {"heroes", R"([{"level":1}])"}};
    const Json won = Call(mallory, "set_rank_v6.php", {{"rank", rank.dump()}, {"process", "win"}, {"point", 1e308}});
    EXPECT_EQ(won["items"]["rank"]["point"], 300 + 2 * 90 + 300);
}

TEST_F(AbuseTest, PlayerTextDropsBidiControlsAndInvisibleCharacters) {
    FoundGuild();
    const std::pair<std::string, std::string> texts[] = {
        {"\u202Eevil", "evil"},       {"Al\u200Bice", "Alice"},
        {"a\u200C\u200Db", "ab"},     {"\u2066x\u2069\u202A\u202B\u202C\u202D", "x"},
        {"\u200E\u200F\u061Cy", "y"}, {"\uFEFFz\u2060\u2064", "z"},
        {"so\u00ADft", "soft"},       {"\u180Em\u3164", "m"},
        {"\u0085c\u2028d", "cd"},     {"flag\U000E0067", "flag"},
        {"\u2665\uFE0F", "\u2665"},   {"안녕하세요, é ü ß 日本", "안녕하세요, é ü ß 日本"},
    };
    for (const auto& [typed, shown] : texts) {
        ASSERT_EQ(Call(mallory, "guild/set_guild.php", {{"guildId", 1}, {"notice", typed}})["errorCode"], 0);
        EXPECT_THAT(Sql("SELECT notice FROM guilds WHERE id = 1"), ElementsAre(shown)) << shown;
    }

    // Every other way in.
    const std::string typed = "\u202Eevil\u200B";
    EXPECT_EQ(Call(mallory, "guild/set_guild.php", {{"guildId", 1}, {"about", typed}})["errorCode"], 0);
    EXPECT_EQ(Say(mallory, typed)["errorCode"], 0);
    SocketIoClient socket;
    OpenSocket(socket);
    AuthenticateAsMallory(socket, mallory);
    EXPECT_TRUE(Ask(socket, "Chat@G1", Json::array({typed})));
    LogIn(bob);
    Save(bob, Player({{"topClearStage", 500}}));
    EXPECT_EQ(Call(bob, "guild/create_guild.php", {{"name", "Gu\u200Bild\u202E"}})["errorCode"], 0);
    EXPECT_THAT(Sql("SELECT about FROM guilds WHERE id = 1 UNION ALL SELECT message FROM guild_chats UNION ALL "
                    "SELECT name FROM guilds WHERE id != 1"),
                ElementsAre("evil", "evil", "evil", "Guild"));
    // A nickname holds only letters and digits, and a Hangul filler, which shows nothing, is no letter.
    EXPECT_EQ(Call(bob, "set_player_name.php", {{"userName", "\u3164\u3164\u3164"}})["errorCode"], 400);
}

TEST_F(AbuseTest, ChatIsPacedForEachSenderAndAGuildKeepsItsNewestLines) {
    FoundGuild();
    const size_t before = MemoryBefore();
    SocketIoClient socket;
    OpenSocket(socket);
    AuthenticateAsMallory(socket, mallory);
    Bystander bystander = Watch();
    const std::string line(GuildChats::kMaxMessageBytes, 'x');
    for (int window = 0; window < 15; ++window) {
        int stored = 0;
        for (int sent = 0; sent < 3 * GuildChats::kPostsPerWindow; ++sent) {
            stored += Ask(socket, "Chat@G1", Json::array({line}));
        }
        EXPECT_EQ(stored, GuildChats::kPostsPerWindow) << window;
        EXPECT_EQ(Say(mallory, line)["errorCode"], 100) << "the other way in counts the same lines";
        EXPECT_EQ(Call(mallory, "guild/set_guild_chat.php", {{"channel", "Global1"}, {"message", line}})["errorCode"],
                  100)
            << "and so does the server's own channel";
        EXPECT_GT(Say(alice, "still here")["items"]["chatId"], 0) << window;
        now = now.load() + GuildChats::kPostingWindow;
    }
    bystander.Finish();
    EXPECT_GT(Say(alice, "and the last word")["items"]["chatId"], 0);
    const Json history = Call(alice, "guild/get_guild_chat_history.php", {{"channel", "G1"}})["items"]["chats"];
    ASSERT_EQ(history.size(), GuildChats::kHistoryLength);
    EXPECT_EQ(history[0]["message"], "and the last word");
    EXPECT_THAT(Sql("SELECT COUNT(*) FROM guild_chats"), ElementsAre(std::to_string(GuildChats::kKeptLines)));
    socket.Close();
    ExpectMemoryGivenBack(before);
}

TEST_F(AbuseTest, RequestsCapturedFromAPlayerDoNoHarmWhenSentAgainFromElsewhere) {
    Client leader{"leader-device"};
    LogIn(bob);
    LogIn(leader);
    Save(leader, Player({{"topClearStage", 500}}));
    const CapturedRequests captured(*this, leader, bob, kBob);
    const size_t before = MemoryBefore();
    Bystander bystander = Watch();
    using Capture = HttpRequest (CapturedRequests::*)() const;
    const std::pair<const char*, Capture> captures[] = {
        {"a donation", &CapturedRequests::Donation},
        {"a chat line", &CapturedRequests::ChatLine},
        {"a tower fight's start", &CapturedRequests::TowerStart},
    };
    for (const auto& [what, capture] : captures) {
        HttpRequest request = (captured.*capture)();
        EXPECT_EQ(Send(bob, request)["errorCode"], 0) << what;
        // The captor's copies, from an address of its own, as many as it likes.
        request.localAddress = kAttackerAddress;
        Client captor = bob;
        for (int copy = 0; copy < 20; ++copy) EXPECT_EQ(Send(captor, request)["errorCode"], kReplayed) << what;
    }
    bystander.Finish();
    captured.ExpectDonatedOnce();
    captured.ExpectSaidOnce();
    captured.ExpectFightLeftOpen();
    ExpectMemoryGivenBack(before);
}

/// Every attack again and again for a while, with the figures printed at the end. Run by `./check --long`.
TEST_F(AbuseTest, DISABLED_TheServerHoldsThroughAMinuteOfAttacks) {
    // The largest save that a body holds, over and over: a player's own right, which must not starve the others.
    const std::string hugeSave = Player({{"userName", std::string(kMaxBodyBytes * 3 / 4, 'x')}});
    SocketIoClient socket;
    OpenSocket(socket);
    AuthenticateAsMallory(socket, mallory);
    int stageLogId = 1;
    double slowestSaveMs = 0;
    const auto attack = [&] {
        std::vector<std::unique_ptr<RawPeer>> idle;
        EXPECT_EQ(FillConnections(idle), Admission::kMaxConnectionsPerNetwork);
        idle.clear();
        EXPECT_EQ(BeginLargeBodies(), Admission::kMaxBodyBytesPerNetwork / kLargeBodyPart);
        EXPECT_EQ(Send(mallory, CostlyObjects())["errorCode"], 400);
        FloodStageLogs(socket, stageLogId, 100);
        stageLogId += 100;
        const auto saveStart = Clock::now();
        EXPECT_EQ(Save(mallory, hugeSave)["errorCode"], 0);
        slowestSaveMs =
            std::max(slowestSaveMs, std::chrono::duration<double, std::milli>(Clock::now() - saveStart).count());
    };
    // The first round fills what a server in use holds anyway, such as SQLite's page cache of 2 MB.
    attack();
    const size_t before = process->ResidentBytes();
    size_t peakBytes = before;
    int rounds = 0;
    Bystander bystander = Watch();
    for (const auto end = Clock::now() + 60s; Clock::now() < end; ++rounds) {
        attack();
        peakBytes = std::max(peakBytes, process->ResidentBytes());
    }
    // Connections that say nothing are closed after a while, also when they are all that an address has.
    std::vector<std::unique_ptr<RawPeer>> idle;
    FillConnections(idle);
    std::this_thread::sleep_for(11s);
    EXPECT_EQ(std::ranges::count_if(idle, [](const auto& peer) { return !peer->Received(); }), 0);

    socket.Close();
    idle.clear();
    Call(alice, "get_mail_v2.php");
    const size_t after = process->ResidentBytes();
    const double slowestMs = bystander.Finish();
    if (kMeasuresMemory) {
        EXPECT_LT(after, before * 11 / 10);
    }
    EXPECT_LE(StoredJournalBytes(), Journal::kKeptBytes);
    ExpectAliceUntouched();
    fmt::print(
        "rounds {} | server memory MB before {:.1f}, peak {:.1f}, after {:.1f} | slowest answer to another player "
        "{:.0f} ms | slowest huge save {:.0f} ms | journal bytes {}\n",
        rounds, before / 1e6, peakBytes / 1e6, after / 1e6, slowestMs, slowestSaveMs, StoredJournalBytes());
}

}  // namespace
}  // namespace server
