#include "screens/meta/MetaScreens.h"

#include "core/ui/UIOver.h"
#include "screens/account/NextUpdateQuestion.h"
#include "screens/account/SettingsPanel.h"
#include "screens/heroes/equipment/EquipBookPanel.h"
#include "screens/heroes/runes/RuneBoxPanel.h"
#include "screens/meta/GradeBoxPanel.h"
#include "screens/meta/StoreList.h"

void MetaScreens::Show(Popup popup) {
    if (popup == Popup::EquipBook) EquipBookPanel::Instance()->Show(UIOver::Instance()->popupContainer);
    if (popup == Popup::Settings) SettingsPanel::Instance()->Show(UIOver::Instance()->popupContainer);
}

void MetaScreens::Hide(Popup popup) {
    if (popup == Popup::EquipBook && EquipBookPanel::IsInstanced()) EquipBookPanel::Instance()->Hide();
    if (popup == Popup::Settings && SettingsPanel::IsInstanced()) SettingsPanel::Instance()->Hide();
}

void MetaScreens::OpenCristalStore() {
    StoreList::Instance()->OpenCristalStore();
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
