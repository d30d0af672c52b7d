#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "platform/codec/Gzip.h"
#include "platform/http/Url.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/ServerFixture.h"
#include "server/api/WebApi.h"
#include "server/net/Admission.h"
#include "server/realtime/SocketRoster.h"
#include "support/platform/Network.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Where the attacks come from. The other players use 127.0.0.1.
constexpr char kAttackerAddress[] = "127.0.0.2";
constexpr auto kAnswerLimit = 1s;

size_t ResidentBytes() {
    size_t pages = 0, resident = 0;
    FILE* statm = fopen("/proc/self/statm", "r");
    EXPECT_EQ(fscanf(statm, "%zu %zu", &pages, &resident), 2);
    fclose(statm);
    return resident * sysconf(_SC_PAGESIZE);
}

/// A raw TCP connection from the attacker's address.
class RawPeer {
public:
    explicit RawPeer(uint16_t port) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{AF_INET, 0, {}};
        inet_pton(AF_INET, kAttackerAddress, &from.sin_addr);
        bind(descriptor, reinterpret_cast<const sockaddr*>(&from), sizeof from);
        const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        const timeval patience{0, 100'000};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~RawPeer() { close(descriptor); }
    RawPeer(const RawPeer&) = delete;

    void Send(std::string_view bytes) const { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What has come within a moment; none while the server keeps the connection open and says nothing.
    std::optional<std::string> Received() const {
        std::string received;
        char chunk[4096];
        for (ssize_t count; (count = read(descriptor, chunk, sizeof chunk)) != 0;) {
            if (count < 0) return errno == ECONNRESET ? std::optional(received) : std::nullopt;
            received.append(chunk, count);
        }
        return received;
    }

private:
    int descriptor;
};

/// Another player's requests, one after another on a thread of their own, while an attack goes on.
class Bystander {
public:
    explicit Bystander(std::function<HttpRequest()> request)
        : thread([this, request = std::move(request)] {
              while (!isDone) {
                  const auto start = Clock::now();
                  const HttpReply reply = PostAndWait(request());
                  const auto took = Clock::now() - start;
                  std::lock_guard lock(mutex);
                  slowest = std::max(slowest, took);
                  ++answers;
                  if (reply.status != 200 || reply.body.find(R"("errorCode":0)") == std::string::npos) ++failures;
                  std::this_thread::sleep_for(20ms);
              }
          }) {}

    /// The slowest answer's time in milliseconds. Fails unless every request was answered well, and quickly.
    double Finish() {
        isDone = true;
        thread.join();
        EXPECT_GT(answers, 0);
        EXPECT_EQ(failures, 0);
        EXPECT_LT(slowest, kAnswerLimit);
        return std::chrono::duration<double, std::milli>(slowest).count();
    }

private:
    std::mutex mutex;
    Clock::duration slowest{};
    int answers = 0, failures = 0;
    std::atomic<bool> isDone = false;
    std::thread thread;
};

class AbuseTest : public ServerFixture {
protected:
    AbuseTest() {
        LogIn(alice);
        Save(alice, aliceSave);
        LogIn(mallory);
    }

    uint16_t port() const { return static_cast<uint16_t>(std::stoi(Url::Parse(server->url())->port)); }

    Bystander Watch() {
        return Bystander([this] { return SignedRequest(alice, "get_mail_v2.php", "{}"); });
    }

    /// Alice's account as the attacks found it.
    void ExpectAliceUntouched() {
        EXPECT_EQ(LogIn(alice)["saveData"], aliceSave);
        EXPECT_THAT(Sql("SELECT count(*) FROM saves"), testing::ElementsAre("1"));
    }

    std::string Header(const Client& client, const std::string& endpoint, size_t bodyBytes) const {
        return fmt::format("POST /wendrel/json/{} HTTP/1.1\r\nHost: x\r\ntoken: {}\r\nContent-Length: {}\r\n\r\n",
                           endpoint, client.token, bodyBytes);
    }

    const std::string aliceSave = Player({{"userName", "alice"}});
    Client mallory{"mallory-device"};
};

TEST_F(AbuseTest, IdleConnectionsFromOneAddressTakeOnlyItsShare) {
    Bystander bystander = Watch();
    std::vector<std::unique_ptr<RawPeer>> peers;
    for (int peer = 0; peer < 512; ++peer) peers.push_back(std::make_unique<RawPeer>(port()));
    size_t kept = 0;
    for (const auto& peer : peers) kept += !peer->Received().has_value();
    EXPECT_EQ(kept, Admission::kMaxConnectionsPerAddress);
    bystander.Finish();
}

TEST_F(AbuseTest, BodiesAreRefusedBeforeTheyAreHeldAndTheirMemoryIsGivenBack) {
    // Warms the allocator with what a request needs.
    Call(alice, "get_mail_v2.php");
    const size_t before = ResidentBytes();
    Bystander bystander = Watch();
    {
        const std::string part(1 << 20, ' ');
        std::vector<std::unique_ptr<RawPeer>> strangers, players;
        for (int peer = 0; peer < 15; ++peer) {
            strangers.push_back(std::make_unique<RawPeer>(port()));
            strangers.back()->Send(Header({"stranger"}, "login_v2.php", kMaxBodyBytes) + part);
            players.push_back(std::make_unique<RawPeer>(port()));
            players.back()->Send(Header(mallory, "save_player_v2.php", kMaxBodyBytes) + part);
        }
        size_t held = 0;
        for (const auto& peer : strangers) EXPECT_THAT(peer->Received().value_or(""), testing::HasSubstr("413"));
        for (const auto& peer : players) held += !peer->Received().has_value();
        EXPECT_EQ(held, Admission::kMaxBodyBytesPerAddress / kMaxBodyBytes);
    }
    // The connections that were let in end with the attacker's.
    Call(alice, "get_mail_v2.php");
    EXPECT_LT(ResidentBytes(), before * 11 / 10) << before;
    bystander.Finish();
}

TEST_F(AbuseTest, AnObjectTooCostlyToReadIsRefusedAtOnce) {
    std::string members;
    for (int member = 0; member < 4096; ++member) members += fmt::format("\"{}\":0,", member);
    members.back() = '}';
    std::string body = R"({"list":[)";
    for (int object = 0; object < 409; ++object) body += "{" + members + ",";
    body.back() = ']';
    body += "}";

    HttpRequest request = SignedRequest(mallory, "set_email.php", body);
    request.body = Gzip(body);
    request.headers["Content-Encoding"] = "gzip";
    Bystander bystander = Watch();
    for (int attacker = 0; attacker < 3; ++attacker) {
        const auto start = Clock::now();
        EXPECT_EQ(Send(mallory, request)["errorCode"], 400);
        EXPECT_LT(Clock::now() - start, kAnswerLimit);
    }
    bystander.Finish();
}

TEST_F(AbuseTest, AnAccountKeepsAFewSocketsAndATokenAloneOpensNone) {
    const auto authenticate = [&](SocketIoClient& client, const Client& signer) {
        client.Open(server->url() + "/socket.io/");
        EXPECT_TRUE(PollUntil(client, [&] { return client.isConnected(); }));
        std::optional<bool> answer;
        const std::string signature =
            options.cipher.Sign(Cipher::RequestText("token", mallory.token), signer.deviceId, mallory.token);
        client.EmitList("token", Json::array({mallory.token, signature}),
                        [&](const Json& answers) { answer = answers.at(0) == true; });
        EXPECT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
        return answer.value_or(false);
    };
    SocketIoClient thief;
    EXPECT_FALSE(authenticate(thief, alice));

    std::vector<std::unique_ptr<SocketIoClient>> sockets;
    for (size_t socket = 0; socket < 2 * SocketRoster::kMaxSocketsPerAccount; ++socket) {
        sockets.push_back(std::make_unique<SocketIoClient>());
        EXPECT_TRUE(authenticate(*sockets.back(), mallory));
    }
    for (size_t socket = 0; socket < sockets.size(); ++socket) {
        const bool isKept = socket >= SocketRoster::kMaxSocketsPerAccount;
        EXPECT_TRUE(PollUntil(*sockets[socket], [&] { return sockets[socket]->isConnected() == isKept; })) << socket;
    }
}

}  // namespace
}  // namespace server
