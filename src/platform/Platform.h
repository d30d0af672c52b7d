#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/Device.h"
#include "platform/device/LinkOpener.h"
#include "platform/files/FolderLock.h"
#include "platform/http/HttpClient.h"
#include "platform/preferences/Preferences.h"
#include "platform/services/Ads.h"
#include "platform/services/Analytics.h"
#include "platform/services/ChatService.h"
#include "platform/services/GameServices.h"
#include "platform/services/InAppStore.h"
#include "platform/services/PushNotifications.h"
#include "platform/services/ShareSheet.h"
#include "platform/socketio/SocketIoClient.h"

/// What the game, the driver or a test chooses of the platform before it starts.
struct PlatformOptions {
    std::filesystem::path dataFolder;
    /// A language code that stands in for the environment's.
    std::string language;
    /// Only the real game lets links reach the browser.
    bool opensLinks = false;
};

/// Everything that a phone would supply. One exists at a time, and it must outlive the game's objects.
class Platform {
    /// First, so that the folder is ours before anything in it is opened.
    FolderLock lock;

public:
    /// Throws `std::runtime_error` with a line fit to show the player when the data folder is in use or unusable.
    explicit Platform(const PlatformOptions& options);
    ~Platform();

    /// Throws `std::logic_error` when there is none.
    static Platform& Get();
    static bool Exists();

    /// Once a frame, with the frame's unscaled length: delivers what the network has brought.
    void Poll(double elapsedSeconds);

    bool isNetworkBusy() const;
    /// Blocks until no reply is awaited, or returns false after `limit`. The next `Poll` delivers the replies, so
    /// a stepped run that settles before each frame repeats exactly.
    bool SettleNetwork(std::chrono::milliseconds limit);

    const std::filesystem::path dataFolder;
    Device device;
    Preferences preferences;
    LinkOpener links;
    HttpClient http;
    SocketIoClient socket;

    /// The desktop's stand-ins, never null. A test may put its own in their place.
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PushNotifications> push;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<ChatService> chat;
    std::unique_ptr<InAppStore> store;
};
