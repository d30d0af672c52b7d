/*
 * Sends play events and errors to analytics, times the interstitial ads and registers the device
 * for push notifications. Play events pass through isTestUser, while errors do not. Interstitial
 * ads run in a cycle: one is loaded ahead, opening it pauses game time, and closing it resumes
 * time and loads the next. Registration reads the account, so it has to come after AccountManager
 * has one.
 */
#include "core/app/GameManager.h"

#include "core/app/AccountManager.h"
#include "core/app/SceneNames.h"
#include "core/app/Settings.h"
#include "core/net/Api.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/records/BuildInfo.h"
#include "protocol/AccountApi.h"

namespace {

/// The ids below it are the developers' own.
constexpr int64_t kFirstRealPlayerId = 150000;
constexpr int kShowEveryTime = -1;
// Serves as both key and value, since only its presence is tested.
const std::string kPermissionAskedKey = "POST_NOTIFICATIONS";

// Null marks a kind that analytics does not take, and HandleLog drops it.
const char* AnalyticsNameOf(Log::Kind kind) {
    switch (kind) {
        case Log::Kind::Error: return "Error";
        case Log::Kind::Assert: return "Assert";
        case Log::Kind::Exception: return "Exception";
        default: return nullptr;
    }
}

}  // namespace

bool GameManager::isTestUser() {
    // The instance is tested first because the account is read through it. Id 149999 counts as a
    // test user, and 150000 does not unless debug mode is on.
    return !AccountManager::IsInstanced() || AccountManager::Instance()->account->playerId < kFirstRealPlayerId ||
           isDebug();
}

void GameManager::LogEvent(const std::string& category, const std::string& action, const std::string& label,
                           int64_t value) {
    if (isTestUser()) return;
    Platform::Get().analytics->LogEvent(category, {{"EventAction", action}, {"EventLabel", label}, {"Value", value}});
}

void GameManager::HandleLog(const std::string& message, const std::string& stackTrace, Log::Kind kind) {
    const char* name = AnalyticsNameOf(kind);
    // No account is read here, so errors are also sent for test users and before there is an
    // AccountManager.
    if (!name || !Platform::Exists()) return;
    Platform::Get().analytics->LogEvent(name, {{"Message", message}, {"StackTrace", stackTrace}});
}

void GameManager::OnSceneLoaded(const std::string& scene) {
    // Either scene is reported under the same screen name, so the two count as one screen.
    if ((scene != kCompanyScene && scene != kIntroScene) || isTestUser()) return;
    Platform::Get().analytics->LogEvent("screen_view", {{"Screen", "IntroScene"}});
}

void GameManager::LoadInterstitialAd() {
    const auto onClosed = [this] {
        TimeResume();
        LoadInterstitialAd();
    };
    // The pause on opening and the resume on closing must stay paired, since time stands still
    // until every pause is resumed. A failed load is only logged; nothing here tries again.
    Platform::Get().ads->LoadInterstitial(
        Settings::Get().interstitialAdUnitId,
        {.opened = TimePause, .closed = WhileAlive(onClosed), .failedToLoad = Log::Warning});
}

void GameManager::ShowFreeInterstitialAd(int showByCount) {
    if (buildInfo->isPaid || Player::main().money != 0) return;
    // Calls that return above are not counted. With showByCount 3 the ad is due on calls 3, 6 and
    // 9, and all callers share this one counter. A due turn with no ad loaded is lost, not
    // postponed. Zero is never due, and testing for it first also prevents a division by zero.
    ++interstitialShowCount;
    const bool isDue = showByCount == kShowEveryTime || (showByCount > 0 && interstitialShowCount % showByCount == 0);
    if (!isDue || AccountManager::Instance()->account->IsNoInterstitialAds()) return;
    Ads& ads = *Platform::Get().ads;
    if (ads.isInterstitialLoaded()) ads.ShowInterstitial();
}

void GameManager::ShowRewardAds(Action /*PreAction*/, Action SuccessAction, Action /*DeniedAction*/,
                                int /*orderIndex*/) {
    // Runs before this method returns; the other two actions are never called.
    if (SuccessAction) SuccessAction();
}

void GameManager::RegisterForNotifications() {
    Platform& platform = Platform::Get();
    PushNotifications& push = *platform.push;
    push.Initialize(Settings::Get().pushApplicationId);
    push.onOpened = WhileAlive(HandleNotificationOpened);
    push.onSubscriptionChanged = WhileAlive(IdsAvailableCallback);

    const Account& account = *AccountManager::Instance()->account;
    push.SendTag("server", account.server);
    push.SendTag("playerId", std::to_string(account.playerId));

    // Only permission and the stored key together skip the request. A device that has permission
    // but no key asks once more, and one without permission asks at every registration.
    if (push.hasPermission() && platform.preferences.HasKey(kPermissionAskedKey)) return;
    push.RequestPermission();
    platform.preferences.SetString(kPermissionAskedKey, kPermissionAskedKey);
}

void GameManager::HandleNotificationOpened(const PushNotification& notification) {
    notifications.push_back(notification);
}

void GameManager::IdsAvailableCallback(const std::string& notificationId, const std::string& notificationToken) {
    Api::Send<protocol::SetPushNotification>(
        {.notificationId = notificationId, .notificationToken = notificationToken});
}
