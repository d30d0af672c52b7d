/*
 * Runs the title scene from its first frame until the world scene takes over. Login starts by
 * itself, or from the debug panel's button in debug mode. AccountManager then reports progress to
 * the loading bar and success through an event, after which the player's data is loaded, created
 * or uploaded. An unreadable save leads to a retry dialog instead of a new game. The world is
 * loaded in the background and held back until the fade-out.
 */
#include "core/app/IntroScene.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/SceneNames.h"
#include "core/ui/FadeInOutPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"

REGISTER_COMPONENT(IntroScene);

namespace {

constexpr float kTitleSeconds = 2.5f;
// Width of the bar at progress 0.
constexpr float kEmptyBarWidth = 30;

int PercentOf(float progress) {
    return RoundToInt(progress * 100);
}

}  // namespace

void IntroScene::Bind(Binder& bind) {
    bind.Field("fadeInOutPanel", fadeInOutPanel);
    bind.Field("debugPanel", debugPanel);
    bind.Field("serverInputField", serverInputField);
    bind.Field("copyPlayerInputField", copyPlayerInputField);
    bind.Field("titleImage", titleImage);
    bind.Value("koreaTitle", koreaTitle);
    bind.Value("englishTitle", englishTitle);
    bind.Value("japanTitle", japanTitle);
    bind.Value("chineseTitle", chineseTitle);
    bind.Field("loadingBarParent", loadingBarParent);
    bind.Field("loadingBar", loadingBar);
    bind.Field("loadingText", loadingText);
    bind.Field("infoText", infoText);
    bind.Handler("TouchedServerButton", &IntroScene::TouchedServerButton);
    bind.Handler("TouchedLoginButton", &IntroScene::TouchedLoginButton);
}

void IntroScene::OnCreated() {
    GameManager::PrepareInstance();
    // GameManager::ResetGame comes back to this scene, so a pause or a loading panel may be left
    // from the one before.
    GameManager::TimeResumeImmediately();
    LoadingPanel::Instance()->EndImmediately();
    titleImage->SetSprite(TitleOfLanguage());
}

void IntroScene::OnFirstFrame() {
    if (GameManager::isDebug()) {
        debugPanel->SetActive(true);
    } else {
        StartTask(StartLogin(""));
    }
}

void IntroScene::TouchedServerButton(const std::string& serverName) {
    serverInputField->SetText(serverName);
}

void IntroScene::TouchedLoginButton() {
    if (serverInputField->GetText().empty()) serverInputField->SetText("test");
    // A second tap would start a second login.
    debugPanel->SetActive(false);
    StartTask(StartLogin(serverInputField->GetText()));
}

// Traditional Chinese shares the Japanese picture, and languages without a picture of their own
// get the English one.
Sprite IntroScene::TitleOfLanguage() const {
    using enum SystemLanguage;
    switch (Localization::systemLanguage()) {
        case Korean: return koreaTitle;
        case Japanese:
        case ChineseTraditional: return japanTitle;
        case Chinese:
        case ChineseSimplified: return chineseTitle;
        default: return englishTitle;
    }
}

// Takes the name by value, because the task waits before using it and a reference to the caller's
// text would be dead by then.
Task IntroScene::StartLogin(std::string server) {
    co_await Seconds{kTitleSeconds};
    loadingBarParent->SetVisible(true);
    // UpdateProgress computes the bar's width from its parent's size, which has to be laid out
    // before the first report.
    Box::LayoutNow();
    // Must be set before BeginLogin. A retry from OfferRetry does not set it again.
    AccountManager::Instance()->customLoginParameters.playerId = copyPlayerInputField->GetText();
    BeginLogin(server);
}

void IntroScene::BeginLogin(const std::string& server) {
    // Subscribes before the login starts, so that even an immediate success is heard.
    loginSubscription =
        AccountManager::LoginSuccessEvent.Subscribe(WhileAlive(std::bind_front(&IntroScene::LoginSuccessEvent, this)));
    AccountManager::Instance()->BeginLogin(server, WhileAlive(std::bind_front(&IntroScene::UpdateProgress, this)));
}

void IntroScene::UpdateProgress(float progress, const std::string& text, const std::string& info) {
    const int percent = PercentOf(progress);
    // Progress 0.004 rounds to 0 and shows the text alone; 0.42 shows it with 42%.
    loadingText->SetText(percent >= 1 ? FormatText("{0} {1}%", text, percent) : text);
    infoText->SetText(info);
    // In a parent 630 wide, progress 0 gives 30, 0.5 gives 330 and 1 gives the full 630.
    loadingBar->SetWidth((loadingBarParent->Size().x - kEmptyBarWidth) * progress + kEmptyBarWidth);
}

void IntroScene::LoginSuccessEvent(const Account& account) {
    // Cancelled first, since OfferRetry can lead to another BeginLogin, which subscribes anew.
    loginSubscription.Cancel();
    // Equal times mean that the player in memory already belongs to this login, so nothing is
    // loaded.
    if (Player::main().lastLoginTime == account.lastLoginTime) return EnterWorld();
    try {
        LoadPlayer();
    } catch (const UnreadableSave& error) {
        OfferRetry(error.what());
    }
}

void IntroScene::LoadPlayer() {
    DataManager& data = *DataManager::Instance();
    bool isLocalData = false;
    // Throws UnreadableSave for a damaged save, which leaves this method before NewGame or
    // SaveWithServer could replace it.
    const bool hasSave = data.Load(isLocalData);
    if (hasSave && !isLocalData) return EnterWorld();
    if (!hasSave) {
        data.NewGame();
        data.isFirstPlay = true;
    }
    // Reached with a new game or a save that is only local. The world is entered from the
    // callback, once the save has been dealt with.
    data.SaveWithServer(true, true, WhileAlive([this] { EnterWorld(); }));
}

void IntroScene::OfferRetry(const std::string& problem) {
    const auto logInAgain = [this, problem](bool pressedRetry) {
        if (!pressedRetry) GameManager::SendEmailReport(problem);
        // Copied before Logout, because the new login still needs it afterwards.
        const std::string server = AccountManager::Instance()->account->server;
        AccountManager::Instance()->Logout();
        BeginLogin(server);
    };
    QZMsgBox::Show(Localization::Format(
                       "저장된 게임이 손상되어 불러올 수 없습니다.\n저장 데이터는 덮어쓰지 않고 그대로 두었습니다."),
                   "", WhileAlive(logInAgain), Localization::Format("재시도"), Localization::Format("오류신고"));
}

void IntroScene::EnterWorld() {
    StartTask(AsynchronousLoad(kMainScene));
}

Task IntroScene::AsynchronousLoad(std::string scene) {
    co_await NextFrame{};
    const std::shared_ptr<SceneLoad> load = Scene::Get().LoadHeld(scene);
    for (int lastPercent = -1;;) {
        // Loading stops at kHeldProgress until activation is allowed, so that point counts as
        // 100%. If it were 0.9, a progress of 0.45 would show as 50%.
        const float shown = std::clamp(load->progress / SceneLoad::kHeldProgress, 0.f, 1.f);
        // The texts change only with the whole percentage. Starting from -1 makes the first pass
        // draw even 0%.
        if (std::exchange(lastPercent, PercentOf(shown)) != PercentOf(shown)) {
            UpdateProgress(shown, Localization::Format("{0} 로딩중...", "GAME"), "");
        }
        // Tested after the update, so that 100% is drawn before the loop ends.
        if (load->progress >= SceneLoad::kHeldProgress) break;
        co_await NextFrame{};
    }
    // The lambda shares ownership of the load, which must outlive this task until the fade allows
    // the scene to switch.
    fadeInOutPanel->FadeOut([load] { load->allowActivation = true; });
}
