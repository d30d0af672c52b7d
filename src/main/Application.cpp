#include "main/Application.h"

#include <malloc.h>

#include "battle/world/WorldBattleLink.h"
#include "core/app/AccountManager.h"
#include "core/app/AskingStore.h"
#include "core/app/BuildRecord.h"
#include "core/app/SceneNames.h"
#include "core/app/Settings.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "guild/GuildScreens.h"
#include "guild/chat/GuildChatScreens.h"
#include "platform/Platform.h"
#include "platform/files/Folders.h"
#include "player/DataManager.h"
#include "screens/meta/MetaScreens.h"
#include "screens/modes/ModesScreens.h"
#include "server/GameServer.h"

namespace {

/// A save that has not arrived by then is still in the local copy.
constexpr std::chrono::seconds kLongestFarewell{3};

/// Left to itself, glibc raises this limit to the largest block freed so far. Backdrops and saves then come from the
/// heap, and over the hours their holes add a fifth to the game's memory.
void MapLargeBlocksApart() {
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

constexpr int kLocalServerCacheKibibytes = 512;

std::unique_ptr<server::GameServer> StartLocalServer(const std::filesystem::path& dataFolder, const Clock& clock) {
    server::ServerOptions options = server::ServerOptions::Shipped(dataFolder / "server");
    options.now = [&clock] { return clock.UtcNow(); };
    options.reportFault = Log::Error;
    // One player sends one request at a time.
    options.preparers = 1;
    // One player's requests keep few pages in use, and the game's window has its memory to keep to.
    options.cacheKibibytes = kLocalServerCacheKibibytes;
    return std::make_unique<server::GameServer>(std::move(options));
}

bool IsPlaying() {
    return Scene::Get().Name() == kMainScene && AccountManager::Instance()->isLogin;
}

void SaveBeforeQuitting() {
    if (!IsPlaying()) return;
    DataManager& data = *DataManager::Instance();
    data.SaveWithServer(false, false);

    Platform& platform = Platform::Get();
    const auto deadline = std::chrono::steady_clock::now() + kLongestFarewell;
    for (platform.http.Poll(); data.saveProgressCount > 0 && platform.http.isBusy(); platform.http.Poll()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !platform.http.Settle(left)) return;
    }
}

}  // namespace

struct Application::Parts {
    Platform platform;
    std::unique_ptr<server::GameServer> server;
    BattleLink::Installed<WorldBattleLink> battleLink;
    MetaLink::Installed<MetaScreens> metaLink;
    ScreensLink::Installed<BoxScreens> screensLink;
    GuildLink::Installed<GuildScreens> guildLink;
    ChatLink::Installed<GuildChatScreens> chatLink;
    ModesLink::Installed<ModesScreens> modesLink;
    Engine engine;
    Subscription networkPolling;

    Parts(const ApplicationOptions& options, const Clock& clock)
        : platform({options.dataFolder, options.language, options.opensLinks}),
          server(options.serverUrl.empty() ? StartLocalServer(options.dataFolder, clock) : nullptr),
          engine(FindProgramFolder("resources"), clock),
          networkPolling(engine.FrameBegan.Subscribe([this] { platform.Poll(Time::PreciseRealDelta()); })) {
        platform.store = std::make_unique<AskingStore>();
    }
};

Application::Application(const ApplicationOptions& options, const Clock& clock)
    : parts(std::make_unique<Parts>(options, clock)) {
    MapLargeBlocksApart();
    Settings::Get().UseServer(parts->server ? parts->server->url() : options.serverUrl);
    // Nothing works without it, and here its lack still ends the program with a clear line.
    LoadBuildInfo();
    Scene::Get().Load(kCompanyScene);
}

Application::~Application() = default;

Engine& Application::engine() {
    return parts->engine;
}

server::GameServer* Application::localServer() {
    return parts->server.get();
}

void Application::RunFrame() {
    parts->engine.RunFrame();
}

void Application::PollNetwork() {
    parts->platform.Poll(0);
}

void Application::Quit() {
    // As the last to listen, it saves whatever the scene's own listeners still give the player.
    const Subscription saving = parts->engine.Quitting.Subscribe(SaveBeforeQuitting);
    parts->engine.Shutdown();
}
