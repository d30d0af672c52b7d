/*
 * Runs the settings window. Bind fills the handles, OnCreated wires the buttons to their actions
 * and sets what stays fixed while the panel lives, and a touch then acts through the app's
 * managers or opens another panel. The mute switches are kept in the platform's preferences, not
 * in the panel: FlipMute writes them, and UpdateButtons reads them back into the icons and the
 * audio, on activation as well. Saving, rating and resetting finish in callbacks that capture
 * nothing of the panel, so they do not depend on it still being there.
 */
#include "screens/account/SettingsPanel.h"

#include "battle/world/WorldManager.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/app/Settings.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/records/BuildInfo.h"
#include "screens/account/ChangeLanguagePanel.h"
#include "screens/account/GameServicesPanel.h"
#include "screens/account/LoadAccountPanel.h"
#include "screens/account/RecommenderInputPanel.h"
#include "screens/account/SaveAccountPanel.h"

REGISTER_COMPONENT(SettingsPanel);

namespace {

// Shows a localized message that takes no arguments. As a free function it can be called from the
// save callback, which has no panel at hand.
void Tell(std::string_view code) {
    QZMsgBox::Show(Localization::Format(code), "");
}

}  // namespace

// OnCreated, Show and the touch methods use these handles without testing them, so a new one has
// to be bound here before it is used there. Hide is the one action bound by name; the buttons get
// theirs in OnCreated.
void SettingsPanel::Bind(Binder& bind) {
    bind.Field("infoText", infoText);
    bind.Field("soundButton", soundButton);
    bind.Field("musicButton", musicButton);
    bind.Field("achievementButton", achievementButton);
    bind.Field("leaderBoardButton", leaderBoardButton);
    bind.Field("communityButton", communityButton);
    bind.Field("facebookButton", facebookButton);
    bind.Field("localizationButton", localizationButton);
    bind.Field("changeLanguageButton", changeLanguageButton);
    bind.Field("reportButton", reportButton);
    bind.Field("saveButton", saveButton);
    bind.Field("reviewButton", reviewButton);
    bind.Field("recommenderButton", recommenderButton);
    bind.Field("resetButton", resetButton);
    bind.Field("specialThanksButton", specialThanksButton);
    bind.Field("saveAccountButton", saveAccountButton);
    bind.Field("loadAccountButton", loadAccountButton);
    bind.Field("specialThanksPanel", specialThanksPanel);
    bind.Field("specialThanksText", specialThanksText);
    bind.Handler("Hide", &SettingsPanel::Hide);
}

void SettingsPanel::OnCreated() {
    localizationButton->SetVisible(false);
    const Account& account = *AccountManager::Instance()->account;
    // The setting's name ends in the account's server, so each server can have its own link: a
    // server "kr" would look up "CommunityLinkkr". The link is read once and kept for
    // TouchedCommunity; an empty one hides the button, so that method is not offered without a
    // link.
    communityLink = AccountManager::Instance()->AdminSetting("CommunityLink" + account.server);
    communityButton->SetVisible(!communityLink.empty());

    On(soundButton, &SettingsPanel::TouchedSound);
    On(musicButton, &SettingsPanel::TouchedMusic);
    On(communityButton, &SettingsPanel::TouchedCommunity);
    On(facebookButton, &SettingsPanel::TouchedFacebook);
    On(changeLanguageButton, &SettingsPanel::TouchedChangeLanguage);
    On(specialThanksButton, &SettingsPanel::TouchedSpecialThanks);
    // These two share one static method that takes arguments, which On cannot pass, so they are
    // connected directly.
    ListenAlways(achievementButton->Clicked,
                 [] { ShowGameServices(GameServicesPanel::Kind::Achievements, "Achievement"); });
    ListenAlways(leaderBoardButton->Clicked,
                 [] { ShowGameServices(GameServicesPanel::Kind::Leaderboards, "LeaderBoard"); });
    On(saveAccountButton, &SettingsPanel::TouchedSaveAccount);
    On(loadAccountButton, &SettingsPanel::TouchedLoadAccount);
    On(recommenderButton, &SettingsPanel::TouchedRecommender);
    On(reportButton, &SettingsPanel::TouchedReport);
    On(saveButton, &SettingsPanel::TouchedSave);
    On(reviewButton, &SettingsPanel::TouchedReview);
    On(resetButton, &SettingsPanel::TouchedReset);

    const BuildInfo& build = *GameManager::Instance()->buildInfo;
    // Debug mode adds the version code and the account's id. With version 1.2, code 34, account 7
    // and player 501 it reads "1.2(34)" and "7-501"; otherwise "1.2" and "501".
    infoText->SetText(GameManager::isDebug() ? FormatText("VER : {0}({1})\nID : {2}-{3}", build.versionName,
                                                          build.versionCode, account.id, account.playerId)
                                             : FormatText("VER : {0}\nID : {1}", build.versionName, account.playerId));
}

// Closes the thanks panel again on every showing, so the window does not reopen with the credits
// left over from the last time.
void SettingsPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    specialThanksPanel->SetActive(false);
    ResourceManager::PlayUISound("OpenPanel", 1);
}

// Any press, wherever it lands, closes the open thanks panel, so that panel needs no close button
// of its own.
void SettingsPanel::Update() {
    if (Input::Get().WasPointerPressed() && specialThanksPanel->IsActiveSelf()) specialThanksPanel->SetActive(false);
}

// Connects a button to a method without arguments. The lambda holds the bare `this`, so the
// connection must not outlive the panel.
void SettingsPanel::On(const Handle<Button>& button, void (SettingsPanel::*action)()) {
    ListenAlways(button->Clicked, [this, action] { (this->*action)(); });
}

// Takes the state from the preferences alone, so it can be called at any time and as often as
// needed. Any value but 0 means muted. The two icons get opposite states, so exactly one of them
// is switched on for each button.
void SettingsPanel::UpdateButtons() {
    const Preferences& preferences = Platform::Get().preferences;
    const bool isSoundMuted = preferences.GetInt("MuteSound") != 0;
    const bool isMusicMuted = preferences.GetInt("MuteMusic") != 0;
    for (const auto& [button, muted] : {std::pair{soundButton, isSoundMuted}, std::pair{musicButton, isMusicMuted}}) {
        button->node().Find("Icon_On")->SetActive(!muted);
        button->node().Find("Icon_Off")->SetActive(muted);
    }
    ResourceManager::Instance()->MuteSound(isSoundMuted);
    ResourceManager::Instance()->MuteMusic(isMusicMuted);
}

// Turns 0 into 1 and any other value into 0. The new value must be stored before UpdateButtons,
// which reads it back: with "MuteSound" at 0, 1 is written, then Icon_On goes, Icon_Off comes and
// the sound is muted.
void SettingsPanel::FlipMute(const char* key, const char* action) {
    Preferences& preferences = Platform::Get().preferences;
    preferences.SetInt(key, preferences.GetInt(key) != 0 ? 0 : 1);
    preferences.Save();
    UpdateButtons();
    GameManager::LogEvent("Setting", action);
}

// Chooses between the two addresses of the same page in the settings; the button here asks for the
// plain one, not the app's.
void SettingsPanel::OpenFacebook(bool isApp) {
    const Settings& settings = Settings::Get();
    GameManager::OpenLink(isApp ? settings.officialPageAppUrl : settings.officialPageUrl);
}

void SettingsPanel::TouchedCommunity() {
    GameManager::OpenLink(communityLink);
    GameManager::LogEvent("Setting", "Cafe");
}

void SettingsPanel::TouchedFacebook() {
    OpenFacebook(false);
    GameManager::LogEvent("Setting", "Facebook");
}

void SettingsPanel::TouchedChangeLanguage() {
    ChangeLanguagePanel::Show();
    GameManager::LogEvent("Setting", "ChangeLanguage");
}

void SettingsPanel::TouchedSpecialThanks() {
    specialThanksText->SetText(Localization::GetSupporters());
    specialThanksPanel->SetActive(true);
    GameManager::LogEvent("Setting", "SpecialThanks");
}

// Besides answering, it shows the message itself, so callers just stop on false and must not add
// one of their own. It is static so that the save callback can use it without the panel.
bool SettingsPanel::HasNickname() {
    if (Player::main().isUserNameInput > 0) return true;
    Tell("PVP 1회 이상 입장 후 사용 가능한 기능입니다");
    return false;
}

void SettingsPanel::TouchedSaveAccount() {
    // Saved in any case; only the key waits for a nickname.
    DataManager::Instance()->SaveWithServerRetry({}, [] {
        // Tested inside the callback, not before the save, so a player without a nickname still
        // gets the save and then the message. The event is logged only when the key is really
        // shown.
        if (!HasNickname()) return;
        SaveAccountPanel::Show();
        GameManager::LogEvent("Setting", "SaveAccount");
    });
}

void SettingsPanel::TouchedLoadAccount() {
    LoadAccountPanel::Show();
    GameManager::LogEvent("Setting", "LoadAccount");
}

void SettingsPanel::TouchedRecommender() {
    if (HasNickname()) RecommenderInputPanel::Show();
}

// Without a social login the player gets a message naming the login needed, and neither the screen
// nor the log entry follows.
void SettingsPanel::ShowGameServices(GameServicesPanel::Kind kind, const char* action) {
    if (!AccountManager::Instance()->IsSocialLogin()) {
        QZMsgBox::Show(Localization::Format("{0} 로그인이 필요한 기능입니다", AccountManager::SocialTypeName()), "");
        return;
    }
    GameServicesPanel::Show(kind);
    GameManager::LogEvent("Setting", action);
}

void SettingsPanel::TouchedReport() {
    GameManager::SendEmailReport("");
    GameManager::LogEvent("Setting", "Report");
}

void SettingsPanel::TouchedSave() {
    // Started before the request and ended in its callback, so the two calls must stay paired.
    // EndProcess comes first there, so the loading display is ended before the message is shown.
    LoadingPanel::Instance()->StartProcess(false);
    DataManager::Instance()->SaveWithServerRetry({}, [] {
        LoadingPanel::Instance()->EndProcess();
        Tell("저장이 완료되었습니다.");
    });
    // Logged for the touch itself; it does not wait for the callback and says nothing about the
    // save's result.
    GameManager::LogEvent("Setting", "Save");
}

// The last two texts label the answers, rate now or later. Only the first opens the review link,
// while the event is logged for either, since it stands outside the callback.
void SettingsPanel::TouchedReview() {
    QZMsgBox::Show(
        Localization::Format("즐겁게 플레이하고 계신다면 게임을 평가해주세요!\n별점은 개발자에게 큰 힘이됩니다!"), "",
        [](bool ok) {
            if (ok) GameManager::LinkReview();
        },
        Localization::Format("별점남기기"), Localization::Format("나중에"));
    GameManager::LogEvent("Setting", "Review");
}

// The reset passes three gates: the stage limit, a warning to accept and a word to type. With the
// limit at 100, a best cleared stage of 99 is refused and 100 is let through.
void SettingsPanel::TouchedReset() {
    if (Player::main().topClearStage < resetStageLimit) {
        QZMsgBox::Show(Localization::Format("{0}스테이지 완료 후 사용할 수 있습니다", resetStageLimit), "");
        return;
    }
    // Defined first but run second, as the answer to the warning at the end of the method.
    // Cancelling at either step leaves the game untouched.
    const auto askWord = [](bool ok) {
        if (!ok) return;
        const std::string content =
            ColorExtension::ConvertColorText(Localization::Format("초기화 하시겠습니까?"), Color{1, 0, 0, 1}) + "\n" +
            Localization::Format("확인을 위해 아래에 '{0}'를 입력해주세요.", "reset");
        // The word is given here and in the text above it; both must be the same, or the player
        // would be told to type something that is not accepted.
        QZMsgBox::ShowInputConfirm(content, "reset", [](bool confirmed) {
            if (!confirmed) return;
            WorldManager::Instance()->ResetGame();
            GameManager::LogEvent("Setting", "Reset");
        });
    };
    QZMsgBox::ShowOkCancel(Localization::Format("결제내역을 포함한 모든 게임 데이터가 초기화됩니다. 초기화된 데이터는 "
                                                "복구 또느 불러오기가 불가능합니다. 계속하시겠습니까?"),
                           "", askWord);
}
