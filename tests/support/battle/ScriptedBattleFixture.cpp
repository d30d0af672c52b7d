/*
 * Points the battle at a scripted peer that picks its reply by the last part of the request path.
 * The network is served at the start of each engine frame, so requests progress as the test runs
 * frames. The peer records what it receives, and sent bodies are read back from that record.
 */
#include "support/battle/ScriptedBattleFixture.h"

#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"
#include "platform/codec/Gzip.h"

namespace {

constexpr size_t kLargestBody = 1 << 24;

std::string_view EndpointOf(std::string_view url) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is the endpoint.
    return url.substr(url.rfind('/') + 1);
}

constexpr const char* kAgreement =
    R"({"errorCode": 0, "items": {"mailDatas": [], "worldBossInfos": [], "worldBossRanks": []}})";

}  // namespace

ScriptedBattleFixture::ScriptedBattleFixture() {
    QZHttpManager::Instance()->CancelAll();
    Settings::Get().UseServer(peer.url());
    peer.answer = [this](const HttpRequest& request) {
        const std::string endpoint(EndpointOf(request.url));
        // The map is read for each request, so a test can change a reply at any time before the
        // request is served.
        return HttpReply{.status = 200, .body = ValueOr(replies, endpoint, kAgreement)};
    };
    network = engine->FrameBegan.Subscribe([this] {
        // Client and peer share this thread, so a long wait on the client alone would starve the
        // peer. Waits of 1 ms alternate with serving it until the client has settled.
        do {
            peer.Poll();
        } while (!platform.http.Settle(std::chrono::milliseconds(1)));
        platform.Poll(Time::PreciseRealDelta());
    });
    bool isReached = false;
    GameManager::CheckServerSsl([&] { isReached = true; });
    EXPECT_TRUE(RunUntil([&] { return isReached; }));
}

std::vector<std::string> ScriptedBattleFixture::SentTo(std::string_view endpoint) const {
    std::vector<std::string> bodies;
    for (const HttpRequest& request : peer.requests) {
        if (EndpointOf(request.url) != endpoint) continue;
        // Bodies may arrive packed or plain; the first bytes decide, so tests compare plain text
        // either way.
        bodies.push_back(StartsWithGzipMagic(request.body) ? Gunzip(request.body, kLargestBody) : request.body);
    }
    return bodies;
}
