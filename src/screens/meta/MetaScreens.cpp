/*
 * Forwards the calls that arrive through the MetaLink and ScreensLink interfaces to the panels
 * that do the work. It keeps no state of its own: popups are shown and hidden through their
 * singletons, the event rules are static calls on NoticeEventPanel, and the boxes take over the
 * paid action that their caller passes in.
 */
#include "screens/meta/MetaScreens.h"

#include "core/ui/UIOver.h"
#include "screens/account/NextUpdateQuestion.h"
#include "screens/account/SettingsPanel.h"
#include "screens/heroes/equipment/EquipBookPanel.h"
#include "screens/heroes/runes/RuneBoxPanel.h"
#include "screens/meta/GradeBoxPanel.h"
#include "screens/meta/StoreList.h"
#include "screens/meta/events/NoticeEventPanel.h"
#include "screens/meta/mail/MailBoxPanel.h"
#include "screens/meta/quests/AttendenceList.h"

// Has to name the same popups as the switch in Show, which silently does nothing for one that it
// does not know.
bool MetaScreens::Has(Popup popup) const {
    return popup == Popup::EquipBook || popup == Popup::MailBox || popup == Popup::Notice || popup == Popup::Settings;
}

void MetaScreens::Show(Popup popup) {
    const Handle<Node> popups = UIOver::Instance()->popupContainer;
    switch (popup) {
        case Popup::EquipBook: return EquipBookPanel::Instance()->Show(popups);
        case Popup::MailBox: return MailBoxPanel::Instance()->Show(popups);
        // Notice is not given the popup container, unlike the other three.
        case Popup::Notice: return NoticeEventPanel::Instance()->Show();
        case Popup::Settings: return SettingsPanel::Instance()->Show(popups);
        default: return;
    }
}

void MetaScreens::Hide(Popup popup) {
    // IsInstanced comes first, so that hiding a popup that was not opened does not ask for its
    // Instance.
    if (popup == Popup::EquipBook && EquipBookPanel::IsInstanced()) EquipBookPanel::Instance()->Hide();
    if (popup == Popup::MailBox && MailBoxPanel::IsInstanced()) MailBoxPanel::Instance()->Hide();
    if (popup == Popup::Settings && SettingsPanel::IsInstanced()) SettingsPanel::Instance()->Hide();
}

void MetaScreens::OpenCristalStore() {
    StoreList::Instance()->OpenCristalStore();
}

std::optional<MetaLink::BuffData> MetaScreens::buffdata() {
    return NoticeEventPanel::buffdata();
}

void MetaScreens::OnCheckNextEventRewardOpen() {
    NoticeEventPanel::OnCheckNextEventRewardOpen();
}

void MetaScreens::OnAddEventQuest(const std::string& code, int index) {
    NoticeEventPanel::OnAddEventQuest(code, index);
}

bool MetaScreens::isAtiveAlarm(const std::string& code, int day) {
    return NoticeEventPanel::isAtiveAlarm(code, day);
}

void MetaScreens::CheckShowSurvey() {
    NextUpdateQuestion::CheckShow();
}

void BoxScreens::ShowGradeBox(bool needTopGrade, int baseGrade, std::function<void(int)> paidAction) {
    GradeBoxPanel::Instance()->Show(needTopGrade, baseGrade, std::move(paidAction));
}

void BoxScreens::ShowRuneBox(std::function<void()> paidAction) {
    RuneBoxPanel::Instance()->Show(std::move(paidAction));
}

bool BoxScreens::IsAttendenceDebugMode() const {
    return AttendenceAlarm::isDebugMode;
}
