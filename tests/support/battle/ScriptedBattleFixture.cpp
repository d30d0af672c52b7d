#include "support/battle/ScriptedBattleFixture.h"

#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "engine/Engine.h"
#include "engine/time/Time.h"

namespace {

constexpr const char* kAgreement =
    R"({"errorCode": 0, "items": {"mailDatas": [], "worldBossInfos": [], "worldBossRanks": []}})";

}  // namespace

ScriptedBattleFixture::ScriptedBattleFixture() {
    QZHttpManager::Instance()->CancelAll();
    Settings::Get().UseServer(peer.url());
    peer.answer = [this](const HttpRequest& request) {
        const std::string endpoint = request.url.substr(request.url.rfind('/') + 1);
        return HttpReply{.status = 200, .body = ValueOr(replies, endpoint, kAgreement)};
    };
    network = engine->FrameBegan.Subscribe([this] {
        do {
            peer.Poll();
        } while (!platform.http.Settle(std::chrono::milliseconds(1)));
        platform.Poll(Time::PreciseRealDelta());
    });
    bool isReached = false;
    GameManager::CheckServerSsl([&] { isReached = true; });
    EXPECT_TRUE(RunUntil([&] { return isReached; }));
}
