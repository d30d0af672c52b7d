/*
 * Starts the game client from its title scene against a real game server running inside the test,
 * and checks what is requested, shown and stored on the way to the main scene. The client talks to
 * the fixture's peer, whose answer function forwards a request to the server, may apply a JSON
 * merge patch to the reply, and signs the result again. A test usually sets the tampering first,
 * then calls Launch, which only loads the title, and then Enters, which runs the frames.
 * Preferences and the server's data outlast a Launch, so a second start within one test meets what
 * the first one left behind. The list of requests is emptied at each Launch and so describes the
 * current start alone.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/ClientFixture.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/SceneNames.h"
#include "core/app/Settings.h"
#include "core/net/QZHttpManager.h"
#include "core/net/QZSocketIo.h"
#include "core/net/Security.h"
#include "engine/assets/Resources.h"
#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/stage/StageLog.h"
#include "server/GameServer.h"
#include "support/platform/Network.h"

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The peer passes requests on to the real server, and lets a test change what comes back.
class Login : public ClientFixture {
protected:
    // The server works in a folder of its own under scratch, so the tests can use other paths
    // there, such as the resources folder, without touching its data.
    Login() : server(server::ServerOptions::Shipped(scratch / "server")) {
        Settings::Get().socketServerDomain = server.url();
        peer.answer = [this](const HttpRequest& request) { return PassOn(request); };
    }

    // The query is cut off before the last slash is looked for, because a query may contain
    // slashes itself: "/a/login_v2.php?x=b/c" gives "login_v2.php". Without a '?' or a '/' the
    // npos arithmetic keeps the whole text.
    static std::string EndpointOf(const HttpRequest& request) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        return path.substr(path.rfind('/') + 1);
    }

    // Replays the request on the server and builds a fresh reply from the status, the body and the
    // token header; no other header is carried over. A body that is not JSON makes the parse
    // throw, so this suits only endpoints that answer with JSON.
    HttpReply PassOn(const HttpRequest& request) {
        HttpRequest forwarded = request;
        forwarded.url = server.url() + request.url;
        // These headers belong to the client's exchange with the peer; the forwarded request is a
        // new one to another host.
        for (const char* name : {"host", "content-length", "content-type"}) forwarded.headers.erase(name);
        const HttpReply real = PostAndWait(forwarded);
        HttpReply reply{.error = "", .status = real.status, .headers = {}, .body = {}};
        // The server may compress its reply, so the first bytes decide whether to unpack, with 64
        // MiB as the limit. The client is then given plain text, as the new reply has no encoding
        // header.
        Json document = Json::parse(StartsWithGzipMagic(real.body) ? Gunzip(real.body, 1 << 26) : real.body);
        if (EndpointOf(request) == tamperedEndpoint) document.merge_patch(patch);
        reply.body = document.dump();
        if (const auto token = real.Header("token")) reply.headers["token"] = *token;
        // Signing comes last: dumping the document again, patched or not, can change its text, so
        // the server's own signature would no longer fit, and the token has to be in the headers
        // by then.
        Sign(reply, request);
        return reply;
    }

    // Takes a JSON merge patch: objects are merged member by member, null removes a member and any
    // other value replaces it. So {"items":{"saveData":null}} drops saveData and leaves the rest
    // of items alone. Clearing tamperedEndpoint ends the tampering, and the patch may then stay as
    // it is.
    void Tamper(std::string endpoint, std::string_view mergePatch) {
        tamperedEndpoint = std::move(endpoint);
        patch = Json::parse(mergePatch);
    }

    /// Starts the title afresh, with a bare world behind it.
    void Launch() {
        Restart();
        AddResource("Scenes/MainScene.xml", "<Node/>");
        Resources::SetFolder(scratch / "resources");
        Resources::AddFolder(ProjectFolder() / "resources");
        // Endpoints() must not see requests of an earlier start, or the checks for requests that
        // were not made would fail.
        peer.requests.clear();
        Scene::Get().Load(kIntroScene);
    }
    /// False when a dialog stops it on the way.
    bool Enters() {
        // Either outcome ends the wait, and so do 20 seconds without one. The scene's name alone
        // decides the result, so false can also mean that time ran out; tests that expect a dialog
        // go on to look for its text or tap its button.
        RunUntil([] { return Scene::Get().Name() == kMainScene || OpenBoxCount() > 0; }, 20);
        return Scene::Get().Name() == kMainScene;
    }
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> endpoints;
        std::ranges::transform(peer.requests, std::back_inserter(endpoints), EndpointOf);
        return endpoints;
    }

    server::GameServer server;
    std::string tamperedEndpoint;
    // Null until Tamper is called. As a merge patch, null would replace the whole document, but an
    // empty tamperedEndpoint keeps it from being applied.
    Json patch;
};

// The first start fills the stored copies, the second must live on them, and the later ones find
// the game data spoilt in two ways. Each of these must fetch it again and still reach the main
// scene.
TEST_F(Login, ASecondStartFetchesNeitherTranslationsNorGameDataUnlessTheCopyIsDamaged) {
    Launch();
    ASSERT_TRUE(Enters());
    EXPECT_THAT(Endpoints(),
                testing::IsSupersetOf({"get_localization.php", "get_game_datas.php", "save_player_v2.php"}));

    Launch();
    ASSERT_TRUE(Enters());
    EXPECT_THAT(Endpoints(), Not(Contains("get_localization.php")));
    EXPECT_THAT(Endpoints(), Not(Contains("get_game_datas.php")));

    // The copy is stored under a name that includes the version from the admin settings, so
    // another gameDataVersion means another entry.
    const std::string entry = "3.0.0_" + AccountManager::Instance()->AdminSetting("gameDataVersion");
    // The first value is not a stored copy at all. The second is encrypted with the entry's name
    // like a proper one but holds no items, so readable JSON alone is not enough for a copy to be
    // used.
    for (const std::string& damaged : {std::string("?"), Security::AES_encrypt(R"({"items":{}})", entry)}) {
        // Checked in each round, which also shows that the fetch of the round before has put a
        // copy back in place of the damaged one.
        ASSERT_TRUE(platform->preferences.HasKey(entry));
        platform->preferences.SetString(entry, damaged);
        Launch();
        EXPECT_TRUE(Enters());
        EXPECT_THAT(Endpoints(), Contains("get_game_datas.php"));
    }
}

// Each case breaks a single reply, expects the start to stop with the given button, then restores
// the replies and presses that button. Getting in afterwards shows that nothing from the bad reply
// was kept and used again.
TEST_F(Login, AFailedStepAsksToTryAgainAndLeavesNothingThatSpoilsTheNextTry) {
    // Endpoint, merge patch and the text of the button that leads on. The patches cover error
    // codes, values of the wrong type and members removed by null; three error codes of
    // login_v2.php lead to buttons other than the usual retry.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"get_time.php", R"({"errorCode":-1002})", "재시도"},
        {"get_admin_settings.php", R"({"items":{"networkTimeout":"soon"}})", "재시도"},
        {"get_admin_settings.php", R"({"items":{"gameDataVersion":null}})", "재시도"},
        {"get_localization.php", R"({"items":{"localizations":[{"text":"?"}]}})", "재시도"},
        {"login_v2.php", R"({"items":{"saveData":null}})", "재시도"},
        {"login_v2.php", R"({"items":{"playerId":"me"}})", "재시도"},
        {"login_v2.php", R"({"errorCode":150})", "연결테스트"},
        {"login_v2.php", R"({"errorCode":101})", "로그인"},
        {"login_v2.php", R"({"errorCode":302})", "로그인"},
        {"get_game_datas.php", R"({"items":{"tipBases":null}})", "재시도"},
        {"get_game_datas.php", R"({"items":{"skillBases":7}})", "재시도"},
        {"get_rankInfos_v4.php", R"({"errorCode":150})", "재시도"}};
    for (const auto& [endpoint, mergePatch, button] : cases) {
        SCOPED_TRACE(std::string(endpoint) + mergePatch);
        // Without this, translations and game data stored by an earlier round would be used, and
        // the tampered replies for them would never be requested.
        platform->preferences.DeleteAll();
        Tamper(endpoint, mergePatch);
        Launch();
        ASSERT_FALSE(Enters());
        // A start that stopped halfway must not send a save, since the player has not been loaded
        // completely and would overwrite the one on the server.
        EXPECT_THAT(Endpoints(), Not(Contains("save_player_v2.php")));
        // Has to come before the tap, because the retry sends its requests through the same
        // PassOn.
        tamperedEndpoint.clear();
        TapText(button);
        EXPECT_TRUE(Enters());
    }
}

// The server first gets a save with a recognisable name. A start that receives a broken copy must
// then stop without saving, and the retry must bring that name back, which proves the server's
// save was left alone.
TEST_F(Login, ASaveThatCannotBeReadIsNeverReplaced) {
    Launch();
    ASSERT_TRUE(Enters());
    Player::main().userName = "Edda";
    DataManager::Instance()->SaveWithServer(false, false);
    // SaveWithServer only starts the exchange; the frames run here let it reach the server before
    // the next Launch.
    RunSeconds(1);

    platform->preferences.DeleteAll();
    // The reply as a whole stays valid JSON. Only the text inside saveData breaks off after
    // "gold", so the failure arises when the save is parsed and not when the reply is read.
    Tamper("login_v2.php", R"({"items":{"saveData":"{\"gold\": "}})");
    Launch();
    ASSERT_FALSE(Enters());
    EXPECT_TRUE(Shows("오류신고"));
    EXPECT_THAT(Endpoints(), Not(Contains("save_player_v2.php")));

    tamperedEndpoint.clear();
    TapText("재시도");
    ASSERT_TRUE(Enters());
    EXPECT_EQ(Player::main().userName, "Edda");
}

// Saves the same oversized player twice. The first attempt explains itself in one box and the
// second stays silent, but both must call the completion, as a caller waiting for it would hang
// otherwise.
TEST_F(Login, ASaveTooLargeForTheServerIsToldOnceInsteadOfRetriedForEver) {
    Launch();
    ASSERT_TRUE(Enters());
    constexpr std::string_view kTooLarge = "진행 상황이 서버가 받을 수 있는 크기를 넘어 서버에 저장되지 않았습니다.";
    // 17 MiB of a letter that needs no escaping in JSON, so the save is at least that long.
    Player::main().userName = std::string(17 << 20, 'x');
    // The number of boxes expected after each attempt: one after the first, none after the second.
    // The box is tapped away in between so that the second count starts from zero.
    for (const size_t boxes : {1, 0}) {
        bool isDone = false;
        DataManager::Instance()->SaveWithServer(true, false, [&] { isDone = true; });
        RunUntil([&] { return isDone; }, 20);
        EXPECT_EQ(OpenBoxCount(), boxes);
        EXPECT_EQ(Shows(kTooLarge), boxes == 1);
        if (boxes == 1) TapText("확인");
    }
}

// Loads the title without Restart, so the session in memory is still there. The start must then go
// through without a request and keep the player and the chosen server.
TEST_F(Login, AReturnToTheTitleReEntersWithoutARequestOrALoad) {
    Launch();
    ASSERT_TRUE(Enters());
    const auto player = DataManager::Instance()->player;
    peer.requests.clear();
    Scene::Get().Load(kIntroScene);
    // Enters is content as soon as the main scene is current, so the title gets two frames to take
    // its place first.
    RunFrames(2);
    ASSERT_TRUE(Enters());
    EXPECT_THAT(Endpoints(), testing::IsEmpty());
    EXPECT_EQ(DataManager::Instance()->player, player);
    EXPECT_EQ(AccountManager::Instance()->account->server, "Global1");
}

// The developer's choice is made once on the title, and the first try then fails on the admin
// settings. The retry must log in with that choice and not ask or fall back.
TEST_F(Login, ARetryKeepsTheServerThatTheDeveloperChose) {
    Settings::Get().debugBuild = true;
    Tamper("get_admin_settings.php", R"({"items":{"networkTimeout":"soon"}})");
    Launch();
    RunFrames(2);
    // The debug build is needed only while the title sets itself up with its choice of server; the
    // rest of the start runs as an ordinary build.
    Settings::Get().debugBuild = false;
    TapText("Global1");
    TapText("LOGIN");
    ASSERT_FALSE(Enters());

    tamperedEndpoint.clear();
    TapText("재시도");
    ASSERT_TRUE(Enters());
    const auto login = std::ranges::find(peer.requests, "login_v2.php", EndpointOf);
    ASSERT_NE(login, peer.requests.end());
    const std::string& body = login->body;
    // A body may go out compressed, depending on its length, so the first bytes are looked at
    // before it is parsed.
    EXPECT_EQ(Json::parse(StartsWithGzipMagic(body) ? Gunzip(body, 1 << 20) : body)["account"]["server"], "Global1");
}

// The version comes from the server and becomes part of the name of a stored entry. With "../" in
// it, the name must not be followed to a file outside the resource folder, even when a usable one
// lies there.
TEST_F(Login, AGameDataVersionCannotReachOutOfTheResourceFolder) {
    const std::string version = "v/../../../outside";
    Tamper("get_admin_settings.php", Json{{"items", {{"gameDataVersion", version}}}}.dump());
    Launch();
    ASSERT_TRUE(Enters());

    // A copy of the game data, just where the entry's name would lead if it were taken as a path.
    const std::string entry = "3.0.0_" + version;
    // As a path, the entry would run from resources/Json through 3.0.0_v and three steps up: to
    // Json, to resources, to scratch, and so to scratch/outside.json. The folder has to exist, or
    // the path might fail to resolve and the test would pass for the wrong reason.
    std::filesystem::create_directories(scratch / "resources/Json/3.0.0_v");
    // The temporary stream closes the file at the end of the statement. The text must be copied
    // before the entry is deleted on the next line.
    std::ofstream(scratch / "outside.json") << platform->preferences.GetString(entry);
    platform->preferences.DeleteKey(entry);
    Launch();
    ASSERT_TRUE(Enters());
    // With the entry gone from the preferences, a start without this request could have got its
    // data only from the planted file.
    EXPECT_THAT(Endpoints(), Contains("get_game_datas.php"));
}

// Collects each credential that passes through the peer, runs a start, a save and a realtime
// connection as developer and as player, and then searches the whole log and the analytics file
// for them.
TEST_F(Login, NoTokenOrSubTokenOfAWholeStartReachesTheLogOrTheAnalytics) {
    std::string logged;
    const Log::Hook hook([&](const Log::Entry& entry) { logged += entry.message + "\n" + entry.stackTrace + "\n"; });
    std::vector<std::string> secrets;
    const auto noteCredentials = [&](const auto& headers) {
        for (const char* name : {"token", "subtoken"}) {
            if (headers.contains(name)) secrets.push_back(headers.at(name));
        }
    };
    peer.answer = [&](const HttpRequest& request) {
        HttpReply reply = PassOn(request);
        noteCredentials(request.headers);
        noteCredentials(reply.headers);
        return reply;
    };
    // A developer's build logs every exchange, and a player's reports them to the analytics.
    Settings::Get().devSocketServerDomain = server.url();
    for (const bool isDeveloper : {true, false}) {
        Settings::Get().debugBuild = isDeveloper;
        Launch();
        RunFrames(2);
        // Switched off again once the title has been set up, as in the test of the developer's
        // server choice.
        Settings::Get().debugBuild = false;
        if (isDeveloper) TapText("LOGIN");
        ASSERT_TRUE(Enters());
        DataManager::Instance()->SaveWithServer(false, false);
        // Long enough for the realtime connection to present the token.
        RunSeconds(2);
        ASSERT_EQ(QZSocketIo::Instance()->status(), QZSocketIo::Status::Ready);
    }
    // The device's id counts as a credential too: it is sent as the token until the server gives
    // out another.
    secrets.push_back(platform->device.uniqueId());

    const std::string analytics = ReadWholeFile(platform->dataFolder / "analytics.log").value_or("");
    // These two guard against an empty success: if nothing had been recorded, the searches below
    // would find no secret either. A missing analytics file reads as empty and fails here.
    EXPECT_THAT(logged, HasSubstr("save_player_v2.php"));
    EXPECT_THAT(analytics, HasSubstr("save_player_v2.php"));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(logged, Not(HasSubstr(secret)));
        EXPECT_THAT(analytics, Not(HasSubstr(secret)));
    }
}

// Stands for a device whose game services turn the player down. Authenticate reports the failure
// from within the call itself, and the two Report methods drop their completion without calling
// it.
struct RefusingGameServices : GameServices {
    bool isAuthenticated() const override { return false; }
    void Authenticate(Completion onDone) override { onDone(false); }
    void SignOut() override {}
    std::string playerId() const override { return ""; }
    std::optional<std::string> email() const override { return std::nullopt; }
    void ReportScore(const std::string&, int64_t, Completion) override {}
    void ReportProgress(const std::string&, double, Completion) override {}
    std::map<std::string, int64_t> scores() const override { return {}; }
    std::map<std::string, double> achievements() const override { return {}; }
};

// Without a stored id, the refusal must lead to a box about a guest account, and confirming it
// lets the player in. With one, the start must go through without any box and use that id.
TEST_F(Login, AFailedSignInFallsBackOnTheStoredIdAndElseOnAGuest) {
    Launch();
    // Put in place after Launch and before Enters runs the title's frames, and again for the
    // second start.
    platform->gameServices = std::make_unique<RefusingGameServices>();
    ASSERT_FALSE(Enters());
    EXPECT_TRUE(Shows("게스트 계정"));
    TapText("확인");
    ASSERT_TRUE(Enters());
    EXPECT_FALSE(AccountManager::Instance()->IsSocialLogin());

    Launch();
    platform->gameServices = std::make_unique<RefusingGameServices>();
    platform->preferences.SetString("SocialId", "stored-id");
    ASSERT_TRUE(Enters());
    EXPECT_EQ(AccountManager::Instance()->account->socialId, "stored-id");
}

// Follows the status changes through login, through a refused room and through a forced
// disconnect. Each std::exchange or emptiness check splits the list, so a later expectation covers
// only what happened since.
TEST_F(Login, TheRealtimeConnectionAnswersWhenReadyAndReconnectsAfterARefusal) {
    using Status = QZSocketIo::Status;
    Launch();
    QZSocketIo& socket = *QZSocketIo::Instance();
    std::vector<Status> statuses;
    std::vector<bool> answers;
    const Subscription listening = socket.AddChangedStatusEvent([&](Status status) { statuses.push_back(status); });
    const auto sendLog = [&] {
        socket.Request<bool>("StageLog", StageLog(), [&](bool stored) { answers.push_back(stored); });
    };

    // Sent before the login, when there is no connection, so it is answered with false; the same
    // call after entering gets true. Each request is answered exactly once.
    sendLog();
    ASSERT_TRUE(Enters());
    sendLog();
    RunSeconds(21);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(std::exchange(statuses, {}),
                ElementsAre(Status::Disconnected, Status::Connecting, Status::Connected, Status::Ready));

    socket.JoinRoom<bool>(
        "NoSuchRoom", [] { ADD_FAILURE() << "Joined"; }, nullptr);
    // The refusal itself changes no status. The list is still empty after 19 seconds and holds a
    // complete new connection after 21, so the wait before reconnecting ends between the two, and
    // no Disconnected is reported.
    RunSeconds(19);
    EXPECT_THAT(statuses, testing::IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(statuses, ElementsAre(Status::Connecting, Status::Connected, Status::Ready));

    socket.ForceDisconnect();
    RunSeconds(5);
    EXPECT_EQ(socket.status(), Status::Disconnected);
}

// The server has already carried out the first sending when its reply is lost. The retry must
// carry a new number to be accepted as a new request, and the caller must hear of the final result
// only.
TEST_F(Login, EverySendingHasANewNumberSoThatARetryAfterALostReplyIsCarriedOut) {
    Launch();
    ASSERT_TRUE(Enters());
    // The server carries out the first sending; its reply is lost on the way back.
    bool losesReply = true;
    peer.answer = [&](const HttpRequest& request) -> std::optional<HttpReply> {
        HttpReply reply = PassOn(request);
        // The && matters: the flag is taken only by the request in question, so the others cannot
        // use up the loss. The first such request finds true and leaves false, and the retry gets
        // its reply.
        if (EndpointOf(request) == "set_player_name.php" && std::exchange(losesReply, false)) return std::nullopt;
        return reply;
    };
    std::vector<int> codes;
    QZHttpManager::Instance()->Request(
        GameManager::GetServerUrl() + "set_player_name.php", JsonMap().Set("userName", "Edda"),
        [&](const NetworkData& reply) { codes.push_back(reply.errorCode); }, true);
    ASSERT_TRUE(RunUntil([] { return OpenBoxCount() > 0; }, 30));
    TapText("재시도");
    ASSERT_TRUE(RunUntil([&] { return !codes.empty(); }));
    // One zero and nothing else: the lost attempt is not reported to the callback, and the retry
    // is not refused.
    EXPECT_THAT(codes, ElementsAre(0));
    EXPECT_EQ(OpenBoxCount(), 0);

    EXPECT_EQ(std::ranges::count(Endpoints(), "set_player_name.php"), 2);
    std::vector<int64_t> numbers;
    for (const HttpRequest& request : peer.requests) {
        const auto number = request.headers.find("requestnumber");
        if (number != request.headers.end()) numbers.push_back(std::stoll(number->second));
    }
    EXPECT_GT(numbers.size(), 2);
    // Searches for neighbours where the first is greater than or equal to the second, so finding
    // none means strictly rising: 4, 5, 6 passes and 4, 5, 5 does not.
    EXPECT_EQ(std::ranges::adjacent_find(numbers, std::greater_equal<>()), numbers.end())
        << "rising: " << testing::PrintToString(numbers);
}

}  // namespace
