/*
 * Starts a local server in the scratch folder, logs in to it and stores a new game there. A
 * subscription to the start of each frame settles the network before the game goes on, so login
 * and saving are simply waited for by running frames.
 */
#include "support/core/OnlineFixture.h"

#include "core/app/AccountManager.h"
#include "core/app/Settings.h"
#include "engine/time/Time.h"

namespace {

constexpr std::chrono::seconds kLongestReply{30};
constexpr double kLongestLoginSeconds = 60;

server::ServerOptions OptionsFor(const std::filesystem::path& folder, const Clock& clock) {
    server::ServerOptions options = server::ServerOptions::Shipped(folder);
    // The server tells time by the fixture's stepped clock. It is held by reference and outlives
    // the server, being a member of a base class.
    options.now = [&clock] { return clock.UtcNow(); };
    options.reportFault = Log::Error;
    return options;
}

}  // namespace

OnlineFixture::OnlineFixture()
    : server(OptionsFor(scratch / "server", clock)), networkPolling(engine->FrameBegan.Subscribe([this] {
          platform.SettleNetwork(kLongestReply);
          platform.Poll(Time::PreciseRealDelta());
      })) {
    Settings::Get().UseServer(server.url());
    LogIn();
    // Replaces the player object from the offline setup, so that the new game starts from a fresh
    // one.
    data().player = std::make_shared<Player>();
    data().NewGame();
    // Waits for the first upload, so a test begins with no save under way.
    FinishSaves();
}

void OnlineFixture::LogIn() {
    AccountManager& accounts = *AccountManager::Instance();
    accounts.Logout();
    accounts.BeginLogin("", nullptr);
    ASSERT_TRUE(RunUntil([&] { return accounts.isLogin; }, kLongestLoginSeconds));
}

void OnlineFixture::FinishSaves() {
    ASSERT_TRUE(RunUntil([] { return data().saveProgressCount == 0; }));
}
