/*
 * Drives the client's HTTP queue against a scripted peer and checks what it sends, how it classes
 * the replies and what the callbacks get. A test sets the peer's answer, queues requests and runs
 * frames; a callback records its error code in codes, so a missing entry means that the caller has
 * not been told. Queue only adds a request, while Ask also runs the frames in which it is served,
 * so Queue followed by Ask puts two requests in line. Many tests take codes with std::exchange so
 * that the next round starts empty. The replies are unsigned unless a test signs them, which
 * matters as soon as needVerifyBody is on.
 */
#include <fmt/format.h>

#include "core/ClientFixture.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/framework/DateTimeExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/net/Security.h"
#include "engine/time/Time.h"
#include "platform/codec/Cipher.h"
#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "player/Player.h"
#include "player/records/Account.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using CachePolicy = QZHttpManager::CachePolicy;

namespace {

HttpReply Reply(std::string body) {
    return {.error = "", .status = 200, .headers = {}, .body = std::move(body)};
}

// The doubled braces are fmt's escape for single ones: Coded(2) gives an object with errorCode 2,
// the message "Hear this" and a url inside items. The url is inserted without JSON escaping, so it
// must contain no quotes or backslashes.
HttpReply Coded(int code, std::string_view url = "https://example.org/news") {
    return Reply(fmt::format(R"({{"errorCode":{},"errorMessage":"Hear this","items":{{"url":"{}"}}}})", code, url));
}

class RequestQueue : public ClientFixture {
protected:
    RequestQueue() { AnswerWith(Coded(0)); }

    // The reply is captured by value, so the same answer serves any number of requests until the
    // next call. An empty optional means that no reply comes, which the client sees as a timeout.
    void AnswerWith(std::optional<HttpReply> reply) {
        peer.answer = [reply](const HttpRequest&) { return reply; };
    }
    void Queue(const JsonMap& data = {}, bool needRetry = false, CachePolicy policy = CachePolicy::None) {
        const auto record = [this](const NetworkData& reply) { codes.push_back(reply.errorCode); };
        http().Request(peer.url() + "/ask.php", data, record, needRetry, policy);
    }
    // Three frames are enough for a peer that answers at once. Tests about timeouts and boxes run
    // further time themselves.
    void Ask(const JsonMap& data = {}, bool needRetry = false, CachePolicy policy = CachePolicy::None) {
        Queue(data, needRetry, policy);
        RunFrames(3);
    }
    static QZHttpManager& http() { return *QZHttpManager::Instance(); }
    const std::vector<std::string>& links() { return platform->links.openedLinks(); }

    /// What the callbacks got.
    std::vector<int> codes;
};

// Two bodies on either side of the limit show that it counts characters and not bytes, and that
// the signature covers the text before compression.
TEST_F(RequestQueue, CompressesFromAThousandCharactersAndSignsThePlainText) {
    // The fixture's unsigned replies are refused while this is on. That does no harm here, since
    // only the requests are examined.
    http().needVerifyBody = true;
    std::string letters;
    // The JSON around the value takes 8 characters, so 991 letters make 999, still sent plain
    // although they are 2981 bytes in UTF-8. One more x makes 1000 and is compressed.
    for (int i = 0; i < 991; ++i) letters += "가";
    Ask(JsonMap().Set("a", letters));
    Ask(JsonMap().Set("a", letters + "x"));

    ASSERT_EQ(peer.requests.size(), 2);
    EXPECT_EQ(peer.requests[0].body, R"({"a":")" + letters + R"("})");
    EXPECT_FALSE(peer.requests[0].headers.contains("content-encoding"));
    const HttpRequest& large = peer.requests[1];
    EXPECT_EQ(large.headers.at("content-encoding"), "gzip");
    const int64_t number = std::stoll(large.headers.at("requestnumber"));
    // SignerOf gives back the id that the signature was made for. The signed text is built from
    // the endpoint's bare name, the request number and the unpacked body, so a change to any of
    // them would give another result.
    EXPECT_EQ(Security::cipher().SignerOf(large.headers.at("subtoken"),
                                          Cipher::RequestText("ask.php", number, Gunzip(large.body, 1 << 20)),
                                          large.headers.at("token")),
              platform->device.uniqueId());
}

// Unusable replies are turned into negative codes of the client, while a readable reply passes its
// own code on, unknown ones such as 42 included.
TEST_F(RequestQueue, TellsUsableRepliesFromUnusableOnes) {
    const auto gzipped = [](std::string body) {
        HttpReply reply = Reply(std::move(body));
        // Upper case on purpose: the client has to recognise the header whatever its case.
        reply.headers["Content-Encoding"] = "GZIP";
        return reply;
    };
    HttpReply serverError = Coded(0);
    serverError.status = 500;
    const std::string refusal = Coded(150).body;
    // The second entry claims gzip but is plain text, and must be read as it stands. In the third
    // the compressed data breaks off after 20 bytes. "null" is valid JSON but no object, and the
    // status 500 counts although its body would be a success.
    const std::pair<HttpReply, int> cases[] = {{gzipped(Gzip(refusal)), 150},
                                               {gzipped(refusal), 150},
                                               {gzipped(Gzip(refusal).substr(0, 20)), -1001},
                                               {Reply("<html>"), -1001},
                                               {Reply("null"), -1001},
                                               {Reply(""), -1001},
                                               {serverError, -1000},
                                               {Coded(-1002), -1002},
                                               {Coded(1000), 1000},
                                               {Coded(42), 42}};
    for (const auto& [reply, code] : cases) {
        AnswerWith(reply);
        Ask();
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(code)) << reply.body;
    }
    EXPECT_EQ(OpenBoxCount(), 0);

    // Outside debug mode none of the codes above opened a box. In debug mode the 1000 does, but
    // only as a notice: the callback does not wait for it.
    GameManager::SetDebug(true);
    AnswerWith(Coded(1000));
    Ask();
    EXPECT_THAT(codes, ElementsAre(1000)) << "at once, before the box is answered";
    EXPECT_TRUE(Shows("Hear this(1000)"));
}

// Each round signs a good reply and then spoils it. The first leaves it alone, to show that the
// signing itself is accepted.
TEST_F(RequestQueue, RefusesAReplyThatIsNotSignedForThisDeviceAndText) {
    http().needVerifyBody = true;
    const std::function<void(HttpReply&)> tamperings[] = {
        [](HttpReply&) {}, [](HttpReply& reply) { reply.headers.erase("subtoken"); },
        [](HttpReply& reply) { reply.body += " "; },
        [](HttpReply& reply) {
            // Signed properly, with the right body and token, but for another device's id.
            reply.headers["subtoken"] = Security::cipher().Sign(reply.body, "other", *http().token);
        }};
    for (const auto& tamper : tamperings) {
        peer.answer = [&](const HttpRequest& request) {
            HttpReply reply = Coded(0);
            Sign(reply, request);
            tamper(reply);
            return reply;
        };
        Ask();
    }
    EXPECT_THAT(codes, ElementsAre(0, -1001, -1001, -1001));
}

// The peer gives out the new token with each reply and signs after setting it, so the client must
// check a reply with the token that the reply itself brings.
TEST_F(RequestQueue, ANewTokenSignsItsOwnReplyAndServesOnlyLaterRequests) {
    http().needVerifyBody = true;
    peer.answer = [](const HttpRequest& request) {
        HttpReply reply = Coded(0);
        reply.headers["token"] = "fresh";
        Sign(reply, request);
        return reply;
    };
    Queue();
    Ask();
    Ask();
    EXPECT_THAT(codes, ElementsAre(0, 0, 0));
    // The second request was already in the queue when the first reply brought the new token, and
    // it still goes out with the old one, here the device's id. The third was queued later and
    // uses the new token.
    EXPECT_EQ(peer.requests[1].headers.at("token"), platform->device.uniqueId());
    EXPECT_EQ(peer.requests[2].headers.at("token"), "fresh");
}

// The first reply is an error, code 300, and still sets the clock; the next has no "now" and
// leaves it alone. Ten paused seconds take it from 07:08:09 to 07:08:19.
TEST_F(RequestQueue, TheClockFollowsTheNewestReplyThatTellsTheTimeAndRunsOnWhilePaused) {
    AnswerWith(Reply(R"({"errorCode":300,"now":"2031-05-06T07:08:09Z"})"));
    Ask();
    AnswerWith(Coded(0));
    Ask();
    GameManager::TimePause();
    RunSeconds(10);
    EXPECT_EQ(FormatDate(QZHttpManager::ServerNow(), "s"), "2031-05-06T07:08:19");

    // A reply that arrives late is older than the one before it, and one that arrives again is as old.
    AnswerWith(Reply(R"({"errorCode":0,"now":"2031-05-06T07:00:00Z"})"));
    Ask();
    EXPECT_EQ(FormatDate(QZHttpManager::ServerNow(), "s"), "2031-05-06T07:08:19");
    AnswerWith(Reply(R"({"errorCode":0,"now":"2031-05-06T07:10:00Z"})"));
    Ask();
    EXPECT_EQ(FormatDate(QZHttpManager::ServerNow(), "s"), "2031-05-06T07:10:00");
    RunSeconds(10);
    Ask();
    // The same 07:10:00 arrives once more after ten seconds. Taking it again would set the clock
    // back, so it is passed over and the clock stands at 07:10:10.
    EXPECT_EQ(FormatDate(QZHttpManager::ServerNow(), "s"), "2031-05-06T07:10:10");
}

// The same reply read through two clocks: with a shift of 10 hours ServerNow gives 17:08:09, while
// WorldNow stays at the 07:08:09 that the server told.
TEST_F(RequestQueue, ADevelopersShiftMovesTheGamesClockButNotTheServers) {
    GameManager::SetDebug(true);
    AccountManager::Instance()->isLogin = true;
    Player::main().debugServerHours = 10;
    AnswerWith(Reply(R"({"errorCode":0,"now":"2031-05-06T07:08:09Z"})"));
    Ask();
    EXPECT_EQ(FormatDate(QZHttpManager::ServerNow(), "s"), "2031-05-06T17:08:09");
    EXPECT_EQ(FormatDate(QZHttpManager::WorldNow(), "s"), "2031-05-06T07:08:09");
    GameManager::SetDebug(false);
}

// With a limit of 5, the 6 seconds spent paused do not count. The 4.5 after resuming stay below
// the limit, and one more passes it, although 11.5 seconds have run by then.
TEST_F(RequestQueue, TimesOutInGameTime) {
    http().defaultTimeout = 5;
    AnswerWith(std::nullopt);
    Ask();
    GameManager::TimePause();
    RunSeconds(6);
    GameManager::TimeResume();
    RunSeconds(4.5);
    EXPECT_THAT(codes, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(codes, ElementsAre(-1003));
}

// A failed request that asks for retries holds the queue and opens a single box. The plain request
// behind it must wait, or it would meet the same failure and report it to its callback.
TEST_F(RequestQueue, AsksOnceToRetryAndTheQuestionSurvivesASceneLoad) {
    AddResource("Scenes/Empty.xml", "<Node/>");
    http().defaultTimeout = 1;
    // No reply at all, an error code from the server and a body that cannot be parsed. The three
    // seconds below are well past the timeout of one that the first kind needs.
    for (const auto& failure : {std::optional<HttpReply>(), std::optional(Coded(-1002)), std::optional(Reply("?"))}) {
        AnswerWith(failure);
        Queue({}, true);
        Queue();
        RunSeconds(3);
        Scene::Get().Load("Empty");
        RunFrames(3);
        EXPECT_EQ(OpenBoxCount(), 1);
        EXPECT_THAT(codes, IsEmpty());

        AnswerWith(Coded(0));
        TapText("재시도");
        RunSeconds(0.5);
        // Both callbacks are called once, with the result of the retry alone.
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(0, 0));
    }
}

// The two cancelled requests end without a callback, so the only code comes from the last Ask. The
// exception is recorded as a fault and must not keep the queue from serving the request behind it.
TEST_F(RequestQueue, GoesOnAfterACancellationAndAfterACallbackThatThrows) {
    Queue();
    Queue();
    http().CancelAll();
    http().Request(peer.url() + "/ask.php", {}, [](const NetworkData&) { throw std::runtime_error("Oops"); });
    Ask();
    EXPECT_THAT(codes, ElementsAre(0));
    EXPECT_THAT(TakeFaults(), ElementsAre("Oops"));
}

TEST_F(RequestQueue, CachesOnlySuccessesAndOnlyPermanentOnesOutliveTheRun) {
    // Returns how many of the two requests reached the peer; an answer from the cache leaves no
    // trace there. Taking the list resets the count for the next call.
    const auto askBoth = [this] {
        Ask(JsonMap().Set("kept", true), false, CachePolicy::Permanent);
        Ask(JsonMap().Set("kept", false), false, CachePolicy::Impermanent);
        return std::exchange(peer.requests, {}).size();
    };
    AnswerWith(Coded(150));
    EXPECT_EQ(askBoth(), 2);
    AnswerWith(Coded(0));
    EXPECT_EQ(askBoth(), 2);
    EXPECT_EQ(askBoth(), 0);
    Restart();
    // After the restart only the permanent answer is left, so one request goes out, and its
    // success is cached again for this run.
    EXPECT_EQ(askBoth(), 1);

    // A cached answer is stored under the request's url directly followed by its body, so other
    // data means another entry.
    const std::string key = R"(http://127.0.0.1/ask.php{"kept":true})";
    ASSERT_TRUE(platform->preferences.HasKey(key));
    platform->preferences.SetString(key, "{damaged");
    // The impermanent answer is still cached from the call before, so this one request is for the
    // damaged entry: it is discarded and fetched anew.
    EXPECT_EQ(askBoth(), 1);
    // Five calls of two requests each: the callbacks are called for cached answers as well.
    EXPECT_THAT(codes, ElementsAre(150, 150, 0, 0, 0, 0, 0, 0, 0, 0));
}

// Code 1 asks the client to open the url without a question. A file or mail address is ignored,
// but its request still finishes with the same code.
TEST_F(RequestQueue, OpensOnlyWebPagesForTheServer) {
    for (const char* url : {"https://example.org/a", "file:///etc/passwd", "mailto:a@example.org"}) {
        AnswerWith(Coded(1, url));
        Ask();
    }
    EXPECT_THAT(codes, ElementsAre(1, 1, 1));
    EXPECT_THAT(links(), ElementsAre("https://example.org/a"));
}

TEST_F(RequestQueue, NoticesFinishOnceWhenAnsweredHoweverLongThatTakes) {
    http().defaultTimeout = 1;
    // Code, button and the number of links opened up to then: closing opens none, and each
    // confirmation adds one.
    const std::tuple<int, const char*, size_t> cases[] = {{2, "닫기", 0}, {2, "확인", 1}, {3, "확인", 2}};
    for (const auto& [code, button, openedSoFar] : cases) {
        AnswerWith(Coded(code));
        Ask();
        // Twice the timeout. The reply has arrived and only the player's answer is awaited, so the
        // request must not end as timed out.
        RunSeconds(2);
        EXPECT_TRUE(Shows("Hear this"));
        EXPECT_THAT(codes, IsEmpty());
        TapText(button);
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(code));
        EXPECT_EQ(links().size(), openedSoFar);
    }
}

// These commands never report to the callback, and the second request in the queue must not be
// sent. The game stands still from the reply until the button is pressed.
TEST_F(RequestQueue, CommandsThatEndTheSessionPauseTheGameAndHoldTheQueue) {
    const auto quits = [this] { return engine->IsQuitRequested(); };
    const std::tuple<int, const char*, std::function<bool()>> cases[] = {
        {4, "확인", [] { return Scene::Get().Name() == "IntroScene" && Time::Scale() == 1; }},
        {5, "확인", [this] { return OpenBoxCount() == 1 && links().size() == 1 && Time::Scale() == 0; }},
        {6, "확인", quits},
        {7, "닫기", quits},
        {7, "오류신고", [this] { return links().at(0).find("NW%3aHear%20this") != std::string::npos; }}};
    for (const auto& [code, button, hasHappened] : cases) {
        SCOPED_TRACE(code);
        // Gives each round a fresh session, as pauses, opened links and a requested quit would
        // otherwise carry over to the next case.
        Restart();
        AnswerWith(Coded(code));
        Queue();
        Ask();
        EXPECT_EQ(Time::Scale(), 0);
        TapText(button);
        RunSeconds(0.5);
        EXPECT_TRUE(hasHappened());
        EXPECT_THAT(codes, IsEmpty());
        EXPECT_EQ(std::exchange(peer.requests, {}).size(), 1);
    }
}

// Sends an account key and fresh tokens through a good reply, an unsigned one and a broken one, as
// developer and as player, and then searches both records for each credential used.
TEST_F(RequestQueue, KeepsCredentialsOutOfTheLogAndTheAnalyticsAlsoWhenAReplyFails) {
    http().needVerifyBody = true;
    // Only a real player's requests are reported, and only a developer's are logged in full.
    AccountManager::Instance()->account->playerId = 150000;
    std::string logged;
    const Log::Hook hook([&](const Log::Entry& entry) { logged += entry.message + "\n" + entry.stackTrace + "\n"; });
    std::vector<std::string> secrets = {"SESAME", platform->device.uniqueId()};
    const std::function<void(HttpReply&)> spoilings[] = {[](HttpReply&) {},
                                                         [](HttpReply& reply) { reply.headers.erase("subtoken"); },
                                                         [](HttpReply& reply) { reply.body.pop_back(); }};
    for (const bool isDeveloper : {true, false}) {
        GameManager::SetDebug(isDeveloper);
        for (const auto& spoil : spoilings) {
            peer.answer = [&](const HttpRequest& request) {
                HttpReply reply = Reply(R"({"errorCode":0,"items":{"key":"SESAME"}})");
                reply.headers["token"] = fmt::format("fresh{}", peer.requests.size());
                Sign(reply, request);
                // Noted before the reply is spoilt: the second spoiling removes the subtoken, and
                // at() would then throw.
                secrets.push_back(reply.headers.at("token"));
                secrets.push_back(reply.headers.at("subtoken"));
                spoil(reply);
                return reply;
            };
            for (const char* endpoint : {"/get_account_key.php", "/load_account.php"}) {
                http().Request(peer.url() + endpoint, JsonMap().Set("key", "SESAME"));
                RunFrames(3);
            }
        }
    }
    for (const HttpRequest& request : peer.requests) {
        for (const char* header : {"token", "subtoken"}) secrets.push_back(request.headers.at(header));
    }

    const std::string analytics = ReadWholeFile(platform->dataFolder / "analytics.log").value_or("");
    // These four show that both records were really written and that each outcome was reported;
    // without them the searches below could pass on empty text.
    EXPECT_THAT(logged, HasSubstr("load_account.php"));
    EXPECT_THAT(analytics, HasSubstr("VerifyTokenError"));
    EXPECT_THAT(analytics, HasSubstr("JsonParsingError"));
    EXPECT_THAT(analytics, HasSubstr("RequestSuccess"));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
        EXPECT_THAT(analytics, Not(HasSubstr(secret)));
    }
}

}  // namespace
