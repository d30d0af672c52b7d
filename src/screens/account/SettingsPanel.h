#pragma once

#include <string>

#include "core/framework/SingleInstanceUI.h"
#include "screens/account/GameServicesPanel.h"

class Button;
class Text;

/// The player's own switches (sound, music, language) and the account's side functions: save, review, the report
/// mail, the game services' screens, the recovery key and loading another account, and the full reset.
class SettingsPanel : public SingleInstanceUI<SettingsPanel> {
public:
    /// Below it the reset is refused.
    static constexpr int kResetStage = 100;

    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;
    void Hide() override { SingleInstanceUI::Hide(); }
    /// The mute icons from the stored switches, which are applied to the audio.
    void UpdateButtons();
    void OpenFacebook(bool isApp);

protected:
    void OnCreated() override;
    void OnActivated() override { UpdateButtons(); }
    void Update() override;

private:
    void On(const Handle<Button>& button, void (SettingsPanel::*action)());
    void FlipMute(const char* key, const char* action);
    void TouchedSound() { FlipMute("MuteSound", "Sound"); }
    void TouchedMusic() { FlipMute("MuteMusic", "Music"); }
    void TouchedCommunity();
    void TouchedFacebook();
    void TouchedChangeLanguage();
    void TouchedSpecialThanks();
    static void ShowGameServices(GameServicesPanel::Kind kind, const char* action);
    void TouchedSaveAccount();
    void TouchedLoadAccount();
    void TouchedRecommender();
    /// False, with the message, before the player has chosen a nickname.
    static bool HasNickname();
    void TouchedReport();
    void TouchedSave();
    void TouchedReview();
    void TouchedReset();

    Handle<Text> infoText;
    Handle<Button> soundButton;
    Handle<Button> musicButton;
    Handle<Button> achievementButton;
    Handle<Button> leaderBoardButton;
    Handle<Button> communityButton;
    Handle<Button> facebookButton;
    Handle<Button> localizationButton;
    Handle<Button> changeLanguageButton;
    Handle<Button> reportButton;
    Handle<Button> saveButton;
    Handle<Button> reviewButton;
    Handle<Button> recommenderButton;
    Handle<Button> resetButton;
    Handle<Button> specialThanksButton;
    Handle<Button> saveAccountButton;
    Handle<Button> loadAccountButton;
    Handle<Node> specialThanksPanel;
    Handle<Text> specialThanksText;
    std::string communityLink;
    int resetStageLimit = kResetStage;
};
