#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/Singleton.h"
#include "engine/base/Log.h"
#include "platform/services/PushNotifications.h"

class QZMsgBox;
inline namespace Datas {
class BuildInfo;
}

/// The application object: the server's addresses, the pause of game time, the network dialogs, analytics, ads and
/// the back key. Its static operations work without the instance, which the title scene makes.
class GameManager : public Singleton<GameManager> {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view ServerApiUrl = "/wendrel/json/";
    /// Notifications that the player has opened, until the world scene takes them.
    static inline std::deque<PushNotification> notifications;

    std::shared_ptr<const BuildInfo> buildInfo;

    /// What an endpoint's file name is appended to.
    static std::string GetServerUrl();
    static std::string GetWebUrl();
    static std::string GetSocketServerUrl();
    /// Finds out whether the server speaks HTTPS, else falls back to HTTP; asks to retry until one of them answers.
    static void CheckServerSsl(Action nextAction);

    static bool isDebug();
    /// Switches the log's output with it.
    static void SetDebug(bool debug);
    static void DebugLog(std::string text);

    static bool isTestUser();
    static void LogEvent(const std::string& category, const std::string& action, const std::string& label = "",
                         int64_t value = 0);
    /// Sends errors, assertions and exceptions to analytics. Any thread may call it.
    static void HandleLog(const std::string& message, const std::string& stackTrace, Log::Kind kind);

    /// Game time stands still until every pause has been resumed.
    static void TimePause();
    static void TimeResume();
    static void TimeResumeImmediately();

    // These dialogs outlive the scene, since a request waits for their answer. Every button runs the action.
    static Handle<QZMsgBox> ShowNetworkPopup();
    static Handle<QZMsgBox> ShowNetworkRetryPopup(Action action);
    static Handle<QZMsgBox> ShowNetworkCheckAndRetryPopup(Action action);
    static Handle<QZMsgBox> ShowNetworkReportAndRetryPopup(std::string log, Action action);

    /// What the server knows this device by. The device's id itself is the account's password and goes into no report.
    static std::string DeviceFingerprint();
    static void ShowTestWebPage();
    static void SendEmailReport(const std::string& log);
    static void LinkReview();
    /// Opens a web or mail link, or shows its address for the player to copy where nothing could open it.
    static void OpenLink(const std::string& link);

    /// Shows an ad on every `showByCount`-th call, or always for -1, unless the player has paid.
    void ShowFreeInterstitialAd(int showByCount);
    /// There are no videos to watch: the reward is granted at once.
    static void ShowRewardAds(Action PreAction, Action SuccessAction, Action DeniedAction, int orderIndex);

    /// Logs out and returns to the title, which logs in again.
    static void ResetGame();
    static void QuitApplication();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void Update() override;
    void PressBackKey();
    void OnSceneLoaded(const std::string& scene);
    void OnLoginSuccess();
    void RegisterForNotifications();
    static void HandleNotificationOpened(const PushNotification& notification);
    static void IdsAvailableCallback(const std::string& notificationId, const std::string& notificationToken);
    void LoadInterstitialAd();
    static int& timePauseRetainCount();

    static inline bool isSSL = true;

    int interstitialShowCount = 0;
    std::optional<Log::Hook> logHook;
};
