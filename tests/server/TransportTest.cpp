/*
 * Drives a running server from outside, through signed HTTP requests, raw bytes and Socket.IO
 * connections, and reads its database to see what a request left behind. The fixture's constructor
 * logs alice in, so a test starts with a valid token. Refusals are told apart by their code: -1002
 * for a body that does not fit its signature, 400 for bad content or a missing token, 404 for an
 * unknown endpoint. Tests that need other server options change `options` first and then build or
 * restart a server.
 */
#include "platform/codec/Gzip.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/HeldSyncs.h"
#include "server/ServerFixture.h"
#include "server/api/WebApi.h"
#include "support/platform/Network.h"
#include "support/platform/PeerProcess.h"
#include "support/platform/RawPeer.h"

namespace server {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class TransportTest : public ServerFixture {
protected:
    TransportTest() { LogIn(alice); }

    /// What the server sends before it closes the connection; none when it keeps it open.
    std::optional<std::string> SendRaw(const std::string& bytes) const {
        const RawPeer peer(port(), kPatience);
        peer.Send(bytes);
        return peer.Received();
    }
};

TEST_F(TransportTest, TheSignatureCoversTheUnpackedBodyAndOnlyTimeAndSettingsGoWithout) {
    // The signature is made once, over the plain text. Only the body is swapped afterwards, so the
    // packed original still matches, while a packed body with "b" for "a" does not.
    HttpRequest request = SignedRequest(alice, "set_email.php", R"({"email":"a"})");
    request.headers["Content-Encoding"] = "gzip";
    const auto codeWithBody = [&](std::string body) {
        request.body = std::move(body);
        return Send(alice, request)["errorCode"];
    };
    EXPECT_EQ(codeWithBody(Gzip(R"({"email":"a"})")), 0);
    EXPECT_EQ(codeWithBody(Gzip(R"({"email":"b"})")), -1002);
    EXPECT_EQ(codeWithBody("not gzip"), -1002);
    // The accepted request alone has written: the refused "b" did not replace "a".
    EXPECT_THAT(Sql("SELECT email FROM accounts"), ElementsAre("a"));

    // These go out without the `subToken` header. An unknown name gives 404 and not 400, so a
    // missing token does not hide that the endpoint does not exist.
    const std::pair<const char*, int> cases[] = {{"get_time.php", 0},           {"get_admin_settings.php", 0},
                                                 {"get_localization.php", 400}, {"login_v2.php", 400},
                                                 {"get_mail_v2.php", 400},      {"unheard_of.php", 404}};
    for (const auto& [endpoint, code] : cases) {
        request = SignedRequest(alice, endpoint, R"({"account":{"deviceId":"new"}})");
        request.headers.erase("subToken");
        EXPECT_EQ(Send(alice, request)["errorCode"], code) << endpoint;
    }
}

TEST_F(TransportTest, MalformedBodiesAreRefused) {
    // This is well-formed JSON, so its depth alone must get it refused; a parser that recurses
    // once per bracket could run out of stack on it.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& body : {"[]"s, "{"s, "\xff\xfe"s, R"({"email":5})"s, deep}) {
        // Each body is signed as it stands, so 400 speaks of the content; a bad signature would
        // give -1002. The message is cut to 20 characters because the deep body has over 200,000.
        EXPECT_EQ(Send(alice, SignedRequest(alice, "set_email.php", body))["errorCode"], 400) << body.substr(0, 20);
    }

    // Unpacked, the text is two bytes longer than `kMaxBodyBytes`, but a run of spaces packs into
    // a small fraction of that. A limit on the received bytes alone would let it through.
    HttpRequest bomb = SignedRequest(alice, "set_email.php", "{}" + std::string(kMaxBodyBytes, ' '));
    bomb.body = Gzip(bomb.body);
    bomb.headers["Content-Encoding"] = "gzip";
    EXPECT_NE(Send(alice, bomb)["errorCode"], 0);
}

TEST_F(TransportTest, WhatIsNotOurProtocolIsClosedAtOnceAndTheServerStaysUp) {
    // A WebSocket handshake without its Sec-WebSocket-Key. The blank line that ends the headers is
    // added where it is used.
    const std::string upgrade =
        "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: "
        "websocket\r\n";
    // Several of these never finish what they begin: a header line without an end, a body that is
    // announced but not sent, a chunk size line that runs on for a megabyte. The server has to
    // give up on them without waiting for the rest.
    const std::string attempts[] = {
        "\x16",
        "\x01\x02 nonsense\r\n\r\n",
        "GET / HTTP/1.1\r\nLong: " + std::string(20'000, 'x'),
        "POST /wendrel/json/get_time.php HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n",
        "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1;" + std::string(1 << 20, 'x'),
        upgrade + "\r\n",
    };
    // The optional is true when the connection was closed, even if nothing was sent before; what
    // was sent does not matter here.
    for (const std::string& bytes : attempts) EXPECT_TRUE(SendRaw(bytes)) << bytes.substr(0, 40);
    // HTTP/1.0 closes after the answer, which is why `SendRaw` has a value to return.
    EXPECT_THAT(SendRaw("GET /check_page.html?deviceId=1 HTTP/1.0\r\n\r\n").value(), HasSubstr("can be reached"));
}

TEST_F(TransportTest, APortInUseIsReported) {
    options.port = port();
    EXPECT_THAT([&] { GameServer second(options); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot listen")));
}

TEST_F(TransportTest, WhileNotAnsweringItFailsRequestsAndDropsSockets) {
    SocketIoClient client;
    Connect(client);
    server->SetAnswering(false);
    // A non-empty `error` means that the request itself failed, rather than being answered with an
    // error code.
    EXPECT_NE(PostAndWait(SignedRequest(alice, "get_time.php", "{}")).error, "");
    EXPECT_TRUE(PollUntil(client, [&] { return !client.isConnected(); }));

    server->SetAnswering(true);
    // Alice does not log in again, so her token has outlived the pause.
    EXPECT_EQ(Call(alice, "get_mail_v2.php")["errorCode"], 0);
}

TEST_F(TransportTest, TheNpmClientAuthenticatesJoinsAndGetsAcknowledgements) {
    // The token is always alice's and only the signer varies, so `presented(bob)` is a genuine
    // token in the wrong hands.
    const auto presented = [&](const Client& signer) {
        Json event = SocketCredentials(signer, alice.token);
        event.insert(event.begin(), "token");
        return event;
    };
    Json unnumbered = presented(alice);
    unnumbered.erase(3);
    // The steps run in this order over one connection: the same join is refused before the
    // credentials are accepted and granted after them.
    const struct {
        Json event;
        bool isAccepted;
    } steps[] = {
        {{"join", "Cmd@Global1"}, false},
        {{"StageLog", R"({"id":1})"}, false},
        {{"token", alice.deviceId}, false},
        {{"token", alice.token}, false},
        {presented(bob), false},
        {unnumbered, false},
        {presented(alice), true},
        {{"join", "Cmd@Global1"}, true},
        {{"join", "Chat@G1"}, false},
        {{"join", {{"not", "a text"}}}, false},
        {{"StageLog", R"({"id":2,"win":1})"}, true},
        {{"StageLog", R"({"id":2,"win":1})"}, true},
        {{"StageLog", "{"}, false},
        {{"leave", "Cmd@Global1"}, true},
        {{"unheard of", ""}, false},
    };
    Json events, expected;
    for (const auto& step : steps) {
        events.push_back(step.event);
        expected.push_back(step.isAccepted);
    }
    EXPECT_EQ(PeerProcess("client.js", {url, events.dump()}).ReadLine(), expected.dump());
    // The entry sent twice was acknowledged twice but stored once, and the one sent before
    // authentication was not stored.
    EXPECT_THAT(Sql("SELECT entry FROM journal"), ElementsAre(R"({"id":2,"win":1})"));
}

TEST_F(TransportTest, ANewLoginEndsASocketsRightsAndAnOversizedMessageItsConnection) {
    SocketIoClient client;
    Connect(client);
    EXPECT_EQ(Authenticate(client, alice), true);
    // A second login gives alice a new token; the socket was authenticated with the old one and
    // stays open, but its events are now refused.
    LogIn(alice);
    EXPECT_EQ(Ask(client, "StageLog", R"({"id":1})"), false);

    // The answer is ignored, as the connection is expected to end instead of giving one.
    Ask(client, "StageLog", std::string(1 << 20, 'x'));
    EXPECT_FALSE(client.isConnected());
}

TEST_F(TransportTest, ASocketsEventIsAcknowledgedOnceOnTheDiskAndTheServerGoesOnMeanwhile) {
    HeldSyncs syncs;
    options.beforeLogSync = syncs.Hook();
    Restart();
    LogIn(alice);
    SocketIoClient client;
    Connect(client);
    ASSERT_EQ(Authenticate(client, alice), true);
    // Holding starts only after the login and the authentication, so that neither has to wait for
    // a held sync.
    syncs.Hold();

    std::optional<Json> answer;
    client.EmitList("StageLog", Json::array({R"({"id":1})"}), [&](const Json& answers) { answer = answers.at(0); });
    ASSERT_TRUE(syncs.AwaitSyncs(1));
    // While the disk has not yet got it, the entry is stored but not acknowledged, and the serving thread goes on:
    // another game's socket opens.
    SocketIoClient other;
    Connect(other);
    EXPECT_TRUE(other.isConnected());
    // That something does not happen can be watched only for a limited time; an early
    // acknowledgement has 200 ms to show itself.
    const auto glance = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PollUntil(client, [&] { return answer.has_value() || std::chrono::steady_clock::now() > glance; });
    EXPECT_FALSE(answer.has_value());
    EXPECT_THAT(Sql("SELECT entry FROM journal"), ElementsAre(R"({"id":1})"));

    syncs.Release();
    EXPECT_TRUE(PollUntil(client, [&] { return answer.has_value(); }));
    EXPECT_EQ(answer, true);
    // `syncs` is a local and is destroyed before the fixture's members, so the server that uses
    // its hook has to end first.
    server.reset();
}

}  // namespace
}  // namespace server
