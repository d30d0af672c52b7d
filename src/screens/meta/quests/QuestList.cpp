/*
 * Runs the reset check each time the page comes to the front, and shows the help text of whichever
 * tab is on.
 */
#include "screens/meta/quests/QuestList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(QuestList);

namespace {

// By tab: daily, weekly, attendance.
constexpr const char* kHelpTexts[] = {
    "일일퀘스트는 매일 자정에\n초기화 됩니다",
    "주간퀘스트는 매주 일요일에\n초기화 됩니다",
    "출석 후 보상을 받지 않으면 다음날 출석처리가 되지 않으니, 꼭 매일\n출석보상을 획득해주시기 바랍니다.",
};

}  // namespace

void QuestList::Bind(Binder& bind) {
    TabbedPage::Bind(bind);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &QuestList::TouchedHelp);
}

void QuestList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
    Player& player = Player::main();
    // Checked before the login is added, so that the login counts towards the values as they stand
    // after the check.
    player.CheckForResetTimeContents();
    player.AddQuestValue("QuestDayLogin", 1);
}

void QuestList::TouchedHelp() {
    // Texts and tabs are paired by position, so both must keep the same order.
    for (size_t index = 0; index < tabs.size() && index < std::size(kHelpTexts); ++index) {
        if (tabs[index]->IsOn()) return ShowHelpAt(*help, Localization::Format(kHelpTexts[index]));
    }
}
