/*
 * Builds the platform's services and keeps the address of the one live `Platform` in a file-level
 * pointer, which the constructor sets, `Get` and `Exists` read and the destructor clears. Network
 * work sits in `http`, `socket` and `chat`, and the polling, busy and settling calls each go
 * through all three.
 */
#include "platform/Platform.h"

#include <stdexcept>

#include "platform/services/AnalyticsFile.h"
#include "platform/services/LocalProfile.h"
#include "platform/services/RoomChatService.h"

namespace {

constexpr size_t kAnalyticsFileBytes = 512 * 1024;

Platform* current = nullptr;

}  // namespace

// Members are built in the header's order, so `device` and `preferences` are ready when
// `LocalProfile` takes them.
Platform::Platform(const PlatformOptions& options)
    : lock(options.dataFolder),
      dataFolder(options.dataFolder),
      device(dataFolder, options.language),
      preferences(dataFolder / "preferences.db"),
      links(options.opensLinks),
      gameServices(std::make_unique<LocalProfile>(device.uniqueId(), preferences)),
      ads(std::make_unique<NoAds>()),
      analytics(std::make_unique<AnalyticsFile>(dataFolder / "analytics.log", kAnalyticsFileBytes)),
      push(std::make_unique<NoPushNotifications>()),
      shareSheet(std::make_unique<ClipboardShareSheet>()),
      chat(std::make_unique<RoomChatService>()),
      store(std::make_unique<FreeStore>()) {
    // Throwing here skips the destructor, so `current` still points at the first instance.
    if (current) throw std::logic_error("There is a Platform already");
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& Platform::Get() {
    if (!current) throw std::logic_error("There is no Platform");
    return *current;
}

bool Platform::Exists() {
    return current != nullptr;
}

void Platform::Poll(double elapsedSeconds) {
    // The socket goes first: a reply's callback may open it, and that must not race with this frame's delivery.
    socket.Poll(elapsedSeconds);
    chat->Poll(elapsedSeconds);
    http.Poll();
}

bool Platform::isNetworkBusy() const {
    return http.isBusy() || socket.isBusy() || chat->isBusy();
}

bool Platform::SettleNetwork(std::chrono::milliseconds limit) {
    // The first client that fails to settle ends the wait for those after it.
    return http.Settle(limit) && socket.Settle(limit) && chat->Settle(limit);
}
