#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/ChatLink.h"
#include "battle/MetaLink.h"
#include "core/framework/SceneSingleton.h"

class Animator;
class CreatureSprite;
class Image;
class Text;
class Toggle;
inline namespace Datas {
class Creature;
class Stage;
}  // namespace Datas

/// Everything that lies over the field: the stage and the party's figures, the boss's bar, the result banner, the
/// skill buttons and switches, and the menu buttons. It also paces the toasts of the whole game. The implementation is
/// split by topic into the files TopPanel*.cpp.
class TopPanel : public SceneSingleton<TopPanel> {
public:
    Handle<Node> skillButtonParent;
    /// On the chat button, for the chat to show.
    Handle<Node> chatNewIcon;

    void Bind(Binder& bind) override;

    /// Queues a toast, already translated and coloured.
    void AddNotificationText(std::string text) { notificationTextQueue.push_back(std::move(text)); }
    /// The banner stays until the next stage.
    void ShowResultNotice(std::string noticeText, const std::vector<std::string>& subTexts = {});
    void HideResultNotice();
    bool IsStopMove() const;
    bool IsAutoSkill() const;
    void UpdateUI();
    void SetBoss(std::shared_ptr<Creature> creature);
    /// The canvas y above which the head of the screen covers the field: the title row, and the boss's bar while it
    /// shows.
    float FieldTop() const;

    /// Tells the player that a feature opens with the first return to town.
    static void ExplainReturnLock();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void Update() override;

    void ArrivedStageEvent(const std::shared_ptr<Stage>& stage);
    void WakeUpCreatureEvent(const Handle<CreatureSprite>& creatureSprite);
    void ShowPartyFigures();
    void TouchedFoldingInformationButton();
    Task ShowRemainingTime(std::shared_ptr<Stage> stage);
    Task StartTreasureNotification();

    void BindButtons(Binder& bind);
    void ActivateButtons();
    void HideButtonsWithoutScreen();
    void InitAutoSkill();
    void ChangedAutoSkillToggle(bool isOn);
    void TouchedAutoSkillLockButton() { ExplainReturnLock(); }
    void UpdatedMailEvent();
    void UpdatedGuildInfo();
    void UpdateNoticeButtonNotiIcon();
    void StartUpdateNoticeDelay(float delay);
    void TouchedNoticeButton();
    void TouchedMailBoxButton() { ShowOnly(MetaLink::Popup::MailBox); }
    void TouchedEquipBookButton() { ShowOnly(MetaLink::Popup::EquipBook); }
    void TouchedSettingButton() { ShowOnly(MetaLink::Popup::Settings); }
    void TouchedChatButton();
    static void ShowOnly(MetaLink::Popup popup);
    static ChatLink::Transport ChatTransport();

    /// What lies over the top of the field.
    std::vector<Handle<Node>> heading;
    Handle<Text> stageText;
    Handle<Text> eventText;
    Handle<Text> nextFellowshipText;
    Handle<Text> limitTime;

    Handle<Node> foldingInfoPanel;
    Handle<Text> offensiveSumText;
    Handle<Text> defenceSumText;
    Handle<Text> exploreSumText;
    Handle<Text> goldFindSumText;
    Handle<Text> equipFindSumText;
    Handle<Text> materialFindSumText;

    Handle<Animator> bossHpBar;
    Handle<Image> bossHpBarImage;
    Handle<Text> bossHpBarText;
    std::vector<Handle<Image>> skillImages;
    std::shared_ptr<Creature> bossCreature;

    Handle<Animator> resultNotice;
    Handle<Text> resultNoticeText;
    std::vector<Handle<Text>> resultSubTexts;

    Handle<Toggle> stopMoveToggle;
    Handle<Toggle> autoSkillToggle;
    Handle<Node> autoSkillLockButton;

    Handle<Node> chatButton;
    Handle<Image> chatIcon;
    Handle<Node> mailBoxButton;
    Handle<Image> mailBoxNewImage;
    Handle<Node> equipBookButton;
    Handle<Node> settingButton;
    Handle<Box> noticeIcon;
    Handle<Image> NoticeEventImage;

    std::deque<std::string> notificationTextQueue;
    TaskHandle remainingTimeTask;
    TaskHandle pendingNoticeRefresh;
};
