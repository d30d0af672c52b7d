/*
 * Drives the HTTP client against a local server process. The fixture starts a fresh peer per test
 * and builds the base URL from the port it prints. Requests either run to their end through
 * PostAndWait, or stay in the test's hands through Post, Settle and Poll.
 */
#include "platform/http/HttpClient.h"

#include <gmock/gmock.h>

#include "platform/codec/Gzip.h"
#include "support/platform/Network.h"
#include "support/platform/PeerProcess.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    PeerProcess peer{"server.js", {"0"}};
    // Must follow peer, as members initialise in declaration order and this reads the peer's first
    // line.
    const std::string url = "http://127.0.0.1:" + peer.ReadLine();
};

TEST_F(HttpClientTest, CarriesHeadersAndRawBytesBothWays) {
    const std::string body = Gzip("left packed");
    const HttpReply reply = PostAndWait({url + "/echo", {{"token", "abc"}}, body});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, body);
    // Lookup ignores case but needs the whole name, so "TOKEN" finds nothing. An empty value stays
    // distinct from an absent header.
    EXPECT_EQ(reply.Header("SEEN-TOKEN"), "abc");
    EXPECT_EQ(reply.Header("TOKEN"), std::nullopt);
    EXPECT_EQ(PostAndWait({url + "/echo", {{"token", ""}}}).Header("Seen-Token"), "");
}

TEST_F(HttpClientTest, ReportsEachKindOfFailure) {
    const std::pair<HttpRequest, const char*> cases[] = {
        {{url + "/missing"}, "404"},
        {{url + "/moved"}, "302"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{"file:///etc/passwd"}, "protocol"},
        {{url + "/echo", {{"token", "a\r\nInjected: b"}}}, "line break"},
        {{.url = url + "/stall", .stallLimit = 1s}, "Timeout"},
    };
    for (const auto& [request, error] : cases) EXPECT_THAT(PostAndWait(request).error, HasSubstr(error));
}

TEST_F(HttpClientTest, ADroppedTransferNeverCallsBackEvenWhenItHadEnded) {
    HttpClient client;
    const auto unexpected = [](const HttpReply&) { ADD_FAILURE(); };
    HttpTransfer stalled = client.Post({url + "/stall"}, unexpected);
    EXPECT_FALSE(client.Settle(50ms));
    stalled.reset();
    EXPECT_FALSE(client.isBusy());

    HttpTransfer first, second;
    // The callback drops its own handle and the other one during delivery. Both transfers may have
    // ended by then, yet the second must stay silent.
    first = client.Post({url + "/echo"}, [&](const HttpReply&) { first = second = nullptr; });
    second = client.Post({url + "/echo"}, unexpected);
    ASSERT_TRUE(client.Settle(kPatience));
    client.Poll();
    EXPECT_EQ(first, nullptr);
}

}  // namespace
