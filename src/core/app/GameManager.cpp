/*
 * Sets up the application's shared services, answers the back key and a finished login, and offers
 * static helpers for server addresses, debug mode and pausing. The login calls `CheckServerSsl`
 * early, which fixes the scheme that later addresses use, and comes back here through
 * `LoginSuccessEvent`. Debug mode, `isSSL` and the pause count are not held by one instance, so
 * the code has to reset them itself.
 */
#include "core/app/GameManager.h"

#include "core/app/AccountManager.h"
#include "core/app/BuildRecord.h"
#include "core/app/SceneNames.h"
#include "core/app/Settings.h"
#include "core/net/Api.h"
#include "core/net/QZHttpManager.h"
#include "core/net/QZSocketIo.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/records/BuildInfo.h"
#include "protocol/LaunchApi.h"

namespace {

bool isDebugMode = false;

}  // namespace

void GameManager::OnCreated() {
    // Comes first because the login reads `buildInfo` through the instance without a null check; a
    // missing record throws here.
    buildInfo = LoadBuildInfo();
    Log::Info(FormatText("buildInfo {0} {1} {2} {3}", buildInfo->packageName, buildInfo->versionName,
                         buildInfo->versionCode, buildInfo->isPaid));
    SetDebug(Settings::Get().debugBuild);
    Platform::Get().analytics->StartAttribution(Settings::Get().attributionId);
    LoadInterstitialAd();
    Localization::PrepareInstance();
    AccountManager::PrepareInstance();
    ListenAlways(AccountManager::LoginSuccessEvent, &GameManager::OnLoginSuccess);
}

void GameManager::OnActivated() {
    // The log's faults reach analytics only while the log is written, in debug mode; the request layer calls
    // `HandleLog` itself for what every player's reports must carry.
    logHook.emplace([](const Log::Entry& entry) {
        if (Log::IsOutputEnabled()) HandleLog(entry.message, entry.stackTrace, entry.kind);
    });
    Listen(Scene::Get().Loaded, &GameManager::OnSceneLoaded);
    Listen(Engine::Get().BackgroundChanged, [](bool isAway) { Log::Info(isAway ? "endSession" : "startSession"); });
}

void GameManager::OnFirstFrame() {
    Log::Info("startSession");
}

void GameManager::OnDeactivated() {
    logHook.reset();
}

void GameManager::OnDestroyed() {
    SetDebug(false);
    isSSL = true;
    notifications.clear();
}

void GameManager::Update() {
    if (Input::Get().WasBackPressed()) PressBackKey();
}

void GameManager::PressBackKey() {
    if (const Handle<Node> popup = Canvas::FindFrontmost(IPressedBackKey::kTag)) {
        if (auto* receiver = popup->Peek<IPressedBackKey>()) receiver->OnPressedBackKey();
        // An open popup uses up the press even when it has no receiver, so the quit question
        // appears only when no popup is found.
        return;
    }
    const std::string question = Localization::Get("게임을 종료하시겠습니까?", "Do you want to quit the game?");
    QZMsgBox::ShowOkCancel(question + "\n", "", [](bool ok) {
        if (ok) QuitApplication();
    });
}

// Runs at every `LoginSuccessEvent`, also the one `BeginLogin` raises for a player already logged
// in, so each step here must stand being repeated.
void GameManager::OnLoginSuccess() {
    const AccountManager& accounts = *AccountManager::Instance();
    if (accounts.IsAdminSettingOn("kelvorinServer2.3.7") || accounts.IsAdminSettingOn("kelvorinLog2.3.7")) {
        QZSocketIo::Instance()->Connect(GetSocketServerUrl(), QZHttpManager::Instance()->token.value_or(""));
    }
    RegisterForNotifications();
    LogEvent("Start", buildInfo->isPaid ? "Paid" : "Free");
}

std::string GameManager::GetServerUrl() {
    return GetWebUrl().append(ServerApiUrl);
}

std::string GameManager::GetWebUrl() {
    const Settings& settings = Settings::Get();
    // Both flags are read at each call, so an account with debug 1 moves the addresses built after
    // its login reply to the development domain.
    return (isSSL ? "https://" : "http://") + (isDebug() ? settings.devServerDomain : settings.serverDomain);
}

std::string GameManager::GetSocketServerUrl() {
    return isDebug() ? Settings::Get().devSocketServerDomain : Settings::Get().socketServerDomain;
}

void GameManager::CheckServerSsl(Action nextAction) {
    const auto probe = [nextAction](bool secure, Action onFailure) {
        // Set before the send, since `GetWebUrl` takes the scheme from it.
        isSSL = secure;
        Api::Send<protocol::GetTime>({}, [=](const NetworkData& reply) {
            if (reply.errorCode != 0) return onFailure();
            DebugLog(secure ? "YES SSL" : "NO SSL");
            nextAction();
        });
    };
    const auto askToRetry = [nextAction] {
        ShowNetworkCheckAndRetryPopup([nextAction] { CheckServerSsl(nextAction); });
    };
    // Tries https, then http, then asks the player, whose retry starts again with https;
    // `nextAction` runs only after a reply with code 0.
    probe(true, [=] { probe(false, askToRetry); });
}

bool GameManager::isDebug() {
    return isDebugMode;
}

void GameManager::SetDebug(bool debug) {
    isDebugMode = debug;
    Log::SetOutputEnabled(debug);
}

void GameManager::DebugLog(std::string text) {
    if (isDebug()) Log::Info(std::move(text));
}

int& GameManager::timePauseRetainCount() {
    // Time starts afresh with every engine, and so must the count.
    static int generation = -1;
    static int count = 0;
    // The exchange stores the current generation and gives back the one last seen, so the count is
    // cleared once for each new engine.
    if (std::exchange(generation, Engine::Generation()) != Engine::Generation()) count = 0;
    return count;
}

void GameManager::TimePause() {
    if (timePauseRetainCount()++ == 0) Time::SetScale(0);
}

void GameManager::TimeResume() {
    // Two pauses need two resumes: the count goes 2, 1, 0, and time runs again at 0. One resume
    // too many gives -1, which is set back to 0, so the next pause still stops time.
    if (--timePauseRetainCount() <= 0) TimeResumeImmediately();
}

void GameManager::TimeResumeImmediately() {
    timePauseRetainCount() = 0;
    Time::SetScale(1);
}

void GameManager::ResetGame() {
    // Requests and saves of the old session are dropped before its account is replaced and the
    // intro loads.
    QZHttpManager::Instance()->CancelAll();
    DataManager::Instance()->AbandonSaves();
    AccountManager::Instance()->Logout();
    Scene::Get().Load(kIntroScene);
}

void GameManager::QuitApplication() {
    Log::Info("endSession");
    Engine::Get().RequestQuit();
}
