// The switches and the menu buttons over the field, with their badges.

#include <algorithm>

#include "battle/hud/TopPanel.h"
#include "core/app/AccountManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/records/MailData.h"

namespace {

using Popup = MetaLink::Popup;

constexpr const char* kAutoSkillKey = "AutoSkill";
constexpr const char* kSocketChatSetting = "kelvorinServer2.3.7";
constexpr float kGuildlessChatAlpha = 0.5f;
/// Long enough for a burst of event progress to refresh the dot once.
constexpr float kNoticeDelaySeconds = 0.5f;
constexpr int kAnyDay = -1;

// A guild id of zero stands for having no guild.
bool IsInGuild() {
    return GuildLink::Get().guild().id != 0;
}

/// Each title follows a line break.
std::string RunningEventTitles() {
    std::string titles;
    for (const auto& [type, mail] : DataManager::Instance()->mailEvents)
        titles += "\n" + Localization::Format(mail->title);
    // Mail events are listed for everyone, but the title of the weekly buff is added only after a
    // login. Two mail titles A and B come out as "\nA\nB", ready to follow the "[EVENT]" heading.
    if (!AccountManager::Instance()->isLogin) return titles;
    if (const auto buff = MetaLink::Get().buffdata()) titles += "\n" + Localization::Format(buff->title);
    return titles;
}

}  // namespace

void TopPanel::BindButtons(Binder& bind) {
    bind.Field("stopMoveToggle", stopMoveToggle);
    bind.Field("autoSkillToggle", autoSkillToggle);
    bind.Field("autoSkillLockButton", autoSkillLockButton);
    bind.Field("eventText", eventText);
    bind.Field("chatButton", chatButton);
    bind.Field("chatIcon", chatIcon);
    bind.Field("chatNewIcon", chatNewIcon);
    bind.Field("mailBoxButton", mailBoxButton);
    bind.Field("mailBoxNewImage", mailBoxNewImage);
    bind.Field("equipBookButton", equipBookButton);
    bind.Field("settingButton", settingButton);
    bind.Field("noticeIcon", noticeIcon);
    bind.Field("NoticeEventImage", NoticeEventImage);
    bind.Handler("ChangedAutoSkillToggle", &TopPanel::ChangedAutoSkillToggle);
    bind.Handler("TouchedAutoSkillLockButton", &TopPanel::TouchedAutoSkillLockButton);
    bind.Handler("TouchedNoticeButton", &TopPanel::TouchedNoticeButton);
    bind.Handler("TouchedMailBoxButton", &TopPanel::TouchedMailBoxButton);
    bind.Handler("TouchedEquipBookButton", &TopPanel::TouchedEquipBookButton);
    bind.Handler("TouchedSettingButton", &TopPanel::TouchedSettingButton);
    bind.Handler("TouchedChatButton", &TopPanel::TouchedChatButton);
}

// The notice icon is only made invisible, while the other buttons are deactivated as nodes.
void TopPanel::HideButtonsWithoutScreen() {
    const MetaLink& screens = MetaLink::Get();
    noticeIcon->SetVisible(screens.Has(Popup::Notice));
    mailBoxButton->SetActive(screens.Has(Popup::MailBox));
    equipBookButton->SetActive(screens.Has(Popup::EquipBook));
    settingButton->SetActive(screens.Has(Popup::Settings));
    chatButton->SetActive(ChatLink::Get().HasChat());
}

void TopPanel::ActivateButtons() {
    Listen(Player::UpdatedMailEvent, &TopPanel::UpdatedMailEvent);
    Listen(Player::UpdatedGuildInfo, &TopPanel::UpdatedGuildInfo);
    // The login state is read once per activation. Without a login, notice events are not listened
    // to and the dot is not refreshed from here.
    if (AccountManager::Instance()->isLogin) {
        Listen(Player::UpdatedNoticePanelEvent,
               [](const std::string& code, int index) { MetaLink::Get().OnAddEventQuest(code, index); });
        // The same event has two listeners: the one above passes the progress on to MetaLink, this
        // one schedules the dot. The delay gives the progress time to be recorded before the alarm
        // is asked for.
        Listen(Player::UpdatedNoticePanelEvent, &TopPanel::UpdateNoticeButtonNotiIcon);
        UpdateNoticeButtonNotiIcon();
    }
    // Called directly because the events report only later changes; the badges need a first state.
    UpdatedMailEvent();
    UpdatedGuildInfo();
}

bool TopPanel::IsStopMove() const {
    // The toggle is shown only on fellowship stages. It may still be on while hidden, and must not
    // hold the party back on other stages.
    return stopMoveToggle->IsVisible() && stopMoveToggle->IsOn();
}

bool TopPanel::IsAutoSkill() const {
    return autoSkillToggle->IsOn();
}

void TopPanel::InitAutoSkill() {
    // Locked through the first fellowship, whatever was saved; from the second on, a non-zero
    // saved value switches it on.
    const bool isLocked = Player::main().fellowshipCount <= 1;
    // Set silently because ChangedAutoSkillToggle saves what it is given: a locked start would
    // otherwise overwrite the player's stored choice with off.
    autoSkillToggle->SetOnSilently(!isLocked && Platform::Get().preferences.GetInt(kAutoSkillKey) != 0);
    autoSkillLockButton->SetActive(isLocked);
}

void TopPanel::ChangedAutoSkillToggle(bool isOn) {
    Platform::Get().preferences.SetInt(kAutoSkillKey, isOn);
}

void TopPanel::ExplainReturnLock() {
    QZMsgBox::Show(Localization::Format("마을 귀환 1회 후 사용할 수 있습니다(귀환은 {0}스테이지 이후 가능)",
                                        Player::ReturnMinStage),
                   "");
}

void TopPanel::UpdatedMailEvent() {
    // Rewards and event mails do not light the badge; one other mail is enough, and an empty box
    // turns it off.
    mailBoxNewImage->SetVisible(std::ranges::any_of(
        DataManager::Instance()->mailDatas, [](const auto& mail) { return !mail->IsReward() && !mail->IsEvent(); }));
    const std::string titles = RunningEventTitles();
    eventText->SetVisible(!titles.empty());
    eventText->SetText("[EVENT]" + titles);
}

void TopPanel::UpdatedGuildInfo() {
    // Whether there is a chat is asked again with each guild update. Without a guild the icon is
    // only dimmed: the button still takes the press and explains why.
    chatButton->SetActive(ChatLink::Get().HasChat());
    chatIcon->SetAlpha(IsInGuild() ? 1 : kGuildlessChatAlpha);
}

void TopPanel::UpdateNoticeButtonNotiIcon() {
    StartUpdateNoticeDelay(kNoticeDelaySeconds);
}

void TopPanel::StartUpdateNoticeDelay(float delay) {
    // Each call restarts the wait. Events at 0, 0.3 and 0.6 seconds lead to a single refresh at
    // 1.1, which reads the alarm state of that moment.
    pendingNoticeRefresh.Stop();
    pendingNoticeRefresh =
        After(delay, [this] { NoticeEventImage->SetVisible(MetaLink::Get().isAtiveAlarm("All", kAnyDay)); });
}

void TopPanel::TouchedNoticeButton() {
    // Opens on top of what is there; ShowOnly neither opens nor closes this popup.
    MetaLink::Get().Show(Popup::Notice);
}

void TopPanel::ShowOnly(Popup popup) {
    MetaLink::Get().Show(popup);
    // These three popups exclude each other, so a new menu button of this kind needs its popup in
    // this list too.
    for (const Popup other : {Popup::MailBox, Popup::EquipBook, Popup::Settings}) {
        if (other != popup) MetaLink::Get().Hide(other);
    }
}

ChatLink::Transport TopPanel::ChatTransport() {
    return AccountManager::Instance()->IsAdminSettingOn(kSocketChatSetting) ? ChatLink::Transport::Socket
                                                                            : ChatLink::Transport::Hosted;
}

void TopPanel::TouchedChatButton() {
    if (IsInGuild()) {
        // The transport is worked out again at each press, so a setting that has changed since the
        // first frame takes effect here.
        ChatLink::Get().Show(ChatTransport());
    } else {
        QZMsgBox::Show(Localization::Format("길드에 가입하신 후에 채팅기능을 사용하실 수 있습니다"), "");
    }
}
