/*
 * Runs the Socket.IO client against a local server process and checks which connection events the
 * game sees, and in what order. The fixture records event names as they are delivered, and tests
 * take them away in batches. Time is stepped by hand: Settle waits for real network work, then
 * Poll delivers results and advances the client's timers by the given seconds. Back-off can thus
 * be tested without waiting for it.
 */
#include "platform/socketio/SocketIoClient.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/files/TemporaryFolder.h"
#include "support/platform/Network.h"
#include "support/platform/PeerProcess.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;

class SocketIoClientTest : public testing::Test {
protected:
    SocketIoClientTest() {
        for (const char* event : {"connect", "connecting", "disconnect", "error"}) {
            client.On(event, [this, event](const Json&) { events.push_back(event); });
        }
    }

    void StartPeer(std::vector<std::string> arguments) { port = peer.emplace("server.js", arguments).ReadLine(); }

    void Open(const std::string& schemeAndHost) {
        client.Open(schemeAndHost + ":" + port + "/socket.io/");
        // Zero seconds delivers the outcome of the attempt without moving any timer.
        Step(0);
    }

    void Connect() {
        StartPeer({"0"});
        Open("http://127.0.0.1");
        ASSERT_THAT(TakeEvents(), ElementsAre("connect"));
    }

    /// One frame of a stepped run.
    void Step(double seconds) {
        ASSERT_TRUE(client.Settle(kPatience));
        client.Poll(seconds);
    }

    /// The value, and the id of the server's side of the connection.
    Json Echo(const Json& value) {
        // Stays null if no acknowledgement arrives within the single step, which is how a lost
        // message shows.
        Json answer;
        client.Emit("echo", value, [&](const Json& arguments) { answer = arguments; });
        Step(0);
        return answer;
    }

    // Empties the list as it returns it, so each assertion sees only what happened since the last
    // call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    std::optional<PeerProcess> peer;
    std::string port;
    SocketIoClient client;
    std::vector<std::string> events;
};

TEST_F(SocketIoClientTest, ExchangesEventsAndAcknowledgements) {
    Connect();
    const std::string large = "안녕 \"" + std::string(100'000, 'x');
    EXPECT_TRUE(Echo(large)[0] == large);

    Json heard;
    client.On("room", [&](const Json& arguments) { heard = arguments; });
    client.Emit("shout", {{"id", 1}});
    ASSERT_TRUE(PollUntil(client, [&] { return !heard.is_null(); }));
    EXPECT_EQ(heard.dump(), R"(["room",{"id":1}])");
}

TEST_F(SocketIoClientTest, AnswersTheHeartbeatWhileTheGameSleepsAndNoticesASilentServer) {
    Connect();
    const Json before = Echo(1);
    // Nothing polls the client during this sleep, so heartbeats have to be answered without Poll.
    std::this_thread::sleep_for(1500ms);
    // Compares the connection id as well as the value. A silent reconnect would give a different
    // id.
    EXPECT_EQ(Echo(1), before);

    peer->Freeze();
    EXPECT_TRUE(PollUntil(client, [&] { return !client.isConnected(); }));
    EXPECT_THAT(TakeEvents(), ElementsAre("disconnect"));
}

TEST_F(SocketIoClientTest, ReconnectsWithBackOffAfterTheServerIsKilled) {
    Connect();
    peer.reset();
    EXPECT_EQ(Echo("lost"), Json());
    EXPECT_THAT(TakeEvents(), ElementsAre("disconnect"));

    // The wait doubles from 1 to 4 seconds and then stops at 5 instead of reaching 8. A step of
    // 0.25 less must do nothing; the last quarter starts the attempt, and the zero step collects
    // its failure.
    for (const double backOff : {1, 2, 4, 5, 5}) {
        Step(backOff - 0.25);
        EXPECT_THAT(TakeEvents(), ElementsAre());
        Step(0.25);
        Step(0);
        EXPECT_THAT(TakeEvents(), ElementsAre("connecting", "error"));
    }

    // Reuses the old port so that the client finds the server at the address it keeps trying.
    StartPeer({port});
    Step(5);
    Step(0);
    EXPECT_THAT(TakeEvents(), ElementsAre("connecting", "connect"));
    EXPECT_EQ(Echo("back")[0], "back");
}

TEST_F(SocketIoClientTest, AHandlerMayCloseTheConnectionWhichThenStaysClosed) {
    Connect();
    // Both messages are sent before the step, so both answers may be waiting when the first
    // handler closes the connection. The second must still not be delivered.
    client.Emit("echo", 1, [&](const Json&) { client.Close(); });
    client.Emit("echo", 2, [](const Json&) { ADD_FAILURE(); });
    Step(0);
    // Far longer than the 5 second limit on back-off, so a pending reconnect would show up here.
    Step(60);
    EXPECT_THAT(TakeEvents(), ElementsAre("disconnect"));
}

TEST_F(SocketIoClientTest, TlsNeedsATrustedCertificateForTheRightHost) {
    const TemporaryFolder folder;
    const std::string makeCertificate = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
        "-keyout key.pem -out cert.pem 2>/dev/null",
        folder.path().string());
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    StartPeer({"0", folder.path()});

    EXPECT_THAT(PostAndWait({"https://localhost:" + port + "/echo"}).error, testing::HasSubstr("certificate"));
    Open("wss://localhost");
    EXPECT_FALSE(client.isConnected());

    // OpenSSL reads its trusted certificates from this variable. The attempts above fail for lack
    // of trust, the next one fails on the host name, and the last meets both conditions. It is
    // unset afterwards because the environment is shared by the whole process.
    setenv("SSL_CERT_FILE", (folder.path() / "cert.pem").c_str(), true);
    Open("wss://127.0.0.1");
    EXPECT_FALSE(client.isConnected());
    Open("wss://localhost");
    EXPECT_EQ(Echo("secret")[0], "secret");
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
