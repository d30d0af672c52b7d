/*
 * Drives the world scene from its first frame until it is left. StartGame begins the battle and
 * then clears pauseStatus, which lets the repeating jobs work; going to the background sets it
 * again. The tick compares the player's last booked time with the server clock, and either books
 * the short gap at once or hands a long one to an offline run. Saving on the way out comes after
 * the loose drops are dealt with.
 */
#include "battle/world/WorldManager.h"

#include "battle/MetaLink.h"
#include "battle/field/BattleField.h"
#include "battle/world/BackgroundPlayPanel.h"
#include "battle/world/NotificationReward.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/app/SceneNames.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/FadeInOutPanel.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/UIOver.h"
#include "engine/Engine.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/Player.h"

REGISTER_COMPONENT(WorldManager);

namespace {

constexpr float kStartDelay = 0.2f;
constexpr float kTickSeconds = 1;
constexpr float kRefreshSeconds = 60;
// How old a download may be, in minutes.
constexpr int kDataAge = 10;
constexpr int kMailAgeOnResume = 5;

bool IsLoggedIn() {
    return AccountManager::Instance()->isLogin;
}

double SecondsSinceLastTick() {
    return SecondsBetween(Player::main().previousDateTime, QZHttpManager::ServerNow());
}

}  // namespace

void WorldManager::Bind(Binder& bind) {
    bind.Field("fadeInOutPanel", fadeInOutPanel);
    bind.Field("battleField", battleField);
}

void WorldManager::OnCreated() {
    if (!IsLoggedIn()) LogoutAndGoIntro();
}

void WorldManager::OnActivated() {
    Listen(Engine::Get().BackgroundChanged, &WorldManager::OnBackgroundChanged);
    Listen(Engine::Get().Quitting, &WorldManager::OnQuitting);
}

void WorldManager::OnFirstFrame() {
    fadeInOutPanel->FadeInReady();
    StartTask(StartGame());
    // The jobs are started here but skip their turns until StartGame has cleared pauseStatus.
    StartTask(Repeat(&WorldManager::TakeNotification, kTickSeconds));
    StartTask(Repeat(&WorldManager::RefreshDatas, kRefreshSeconds));
    StartTask(Repeat(&WorldManager::Tick, kTickSeconds));
    StartTask(Repeat(&WorldManager::ReportScores, kTickSeconds));
}

void WorldManager::LogoutAndGoIntro() {
    DataManager::Instance()->Reset();
    Scene::Get().Load(kIntroScene);
}

bool WorldManager::CheckExistPopup() {
    return bool(Canvas::FindFrontmost("PopupStack"));
}

Task WorldManager::StartGame() {
    Player::main().AddLog("StartGame", 0, "", false);
    co_await Seconds{kStartDelay};
    battleField->StartBattle();
    // Cleared after StartBattle, so that no job runs before then. A tick could otherwise begin an
    // offline run, which needs the field's stage when it finishes.
    pauseStatus = false;
    LoadingPanel::Instance()->EndProcess();
    fadeInOutPanel->FadeIn([this] { OnFadedIn(); });
}

void WorldManager::OnFadedIn() {
    const Preferences& preferences = Platform::Get().preferences;
    ResourceManager::Instance()->MuteMusic(preferences.GetInt("MuteMusic") != 0);
    ResourceManager::Instance()->MuteSound(preferences.GetInt("MuteSound") != 0);
    UpdateFellowshipCountArchivement();
    MetaLink::Get().CheckShowSurvey();
    DataManager::Instance()->UpdateMailDatas(0);
    DataManager::Instance()->UpdateWorldBossDatas(0);
}

Task WorldManager::Repeat(Job job, float interval) {
    for (;;) {
        co_await Seconds{interval};
        // A turn that falls in a pause is skipped, not made up later. The loop itself goes on and
        // picks up again once the pause is over.
        if (IsLoggedIn() && !pauseStatus) Log::Contain([&] { (this->*job)(); });
    }
}

// With the last booking 240 seconds ago, the time is simply passed; with 360 the offline run is
// shown. Exactly 300 still counts as short. While a run is pending nothing is booked, so
// previousDateTime keeps marking the start of the absence.
void WorldManager::Tick() {
    if (isOfflineRunPending) return;
    if (SecondsSinceLastTick() <= kOfflineSeconds) return PassTime();
    // The absence is booked together with its run, so that any save holds either both or neither.
    isOfflineRunPending = true;
    BackgroundPlayPanel::Show(UIOver::Instance()->popupContainer, Player::main().previousDateTime,
                              [self = Handle(this)] {
                                  // The manager may be gone when this is called, so only its flag
                                  // depends on the handle. PassTime is static and books the
                                  // absence in either case.
                                  if (self) self->isOfflineRunPending = false;
                                  PassTime();
                              });
}

void WorldManager::PassTime() {
    Player& player = Player::main();
    player.VerifyAction([&] {
        // If the clock stands still or has gone back, no progress is added, but the time is still
        // booked below.
        if (const double elapsed = SecondsSinceLastTick(); elapsed > 0) {
            for (const auto& [code, row] : DataManager::upgradeProgressBases) row->AddProgress(elapsed);
        }
        // Works per call, not by elapsed time: after eight hours away the upgrades gain 28800
        // seconds, while a potion loses at most one.
        CountDownPotion();
        MetaLink::Get().OnCheckNextEventRewardOpen();
        // Must come last, because the elapsed time above is measured from the old value.
        player.previousDateTime = QZHttpManager::ServerNow();
    });
}

// Handles one notification per call, so several waiting ones are offered on successive ticks. One
// without additional data is dropped without a word.
void WorldManager::TakeNotification() {
    if (GameManager::notifications.empty()) return;
    const PushNotification notification = std::move(GameManager::notifications.front());
    // Removed before it is offered, so a failure further on cannot bring the same notification
    // back on the next tick.
    GameManager::notifications.pop_front();
    if (notification.additionalData.empty()) return;
    OfferNotificationReward(notification);
    DataManager::Instance()->UpdateMailDatas(0);
}

void WorldManager::RefreshDatas() {
    DataManager::Instance()->UpdateWorldBossDatas(kDataAge);
    DataManager::Instance()->UpdateMailDatas(kDataAge);
}

void WorldManager::OnBackgroundChanged(bool isBackground) {
    // Set in both directions. On return it stays set until the server time has been updated, so a
    // tick cannot measure the absence with a stale clock. The first tick afterwards sees the whole
    // gap and decides whether to play it out.
    pauseStatus = true;
    if (!IsLoggedIn()) return;
    DataManager& data = *DataManager::Instance();
    if (isBackground) {
        // Has to come before the save, which would otherwise miss what this changes.
        PrepareToLeave();
        data.SaveWithServer(false, false);
        return;
    }
    GameManager::TimePause();
    LoadingPanel::Instance()->StartProcess();
    data.UpdateTime([self = Handle(this)] {
        // Time and the busy overlay are shared beyond this scene, so they are released even if the
        // manager is gone.
        if (self) self->pauseStatus = false;
        GameManager::TimeResume();
        LoadingPanel::Instance()->EndProcess();
    });
    data.UpdateMailDatas(kMailAgeOnResume);
    data.UpdateWorldBossDatas(kDataAge);
}

/// The application saves after this, and waits for the server.
void WorldManager::OnQuitting() {
    pauseStatus = true;
    if (IsLoggedIn()) PrepareToLeave();
}

void WorldManager::PrepareToLeave() {
    battleField->RemoveDrop(true);
    Player::main().AddLog("Pause", 1, "True", false);
}
