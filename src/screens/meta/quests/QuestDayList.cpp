/*
 * Fills the daily and weekly quest pages, which share QuestRowList's code and differ in the list
 * of quest codes handed to its constructor. The rows are built on creation, and activating a page
 * only scrolls it back to the top.
 */
#include "screens/meta/quests/QuestDayList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/UpgradeBase.h"
#include "screens/meta/quests/QuestListItem.h"

REGISTER_COMPONENT(QuestDayList);
REGISTER_COMPONENT(QuestWeekList);

namespace {

// Quests are added to the page in the order written here.
constexpr const char* kDailyQuests[] = {
    "QuestDayLogin",      "QuestDayReturn",    "QuestDayWeekDungeon",      "QuestDayTreasureDungeon",
    "QuestDayPvP",        "QuestDayPvPStreak", "QuestDayDisassemblyEquip", "QuestDayKillBoss",
    "QuestDayTotalStage", "QuestDayOpenBox",
};
constexpr const char* kWeeklyQuests[] = {
    "QuestWeekReturn", "QuestWeekTotalStage", "QuestWeekDayQ10", "QuestWeekDayQ20",
    "QuestWeekDayQ30", "QuestWeekDayQ40",     "QuestWeekDayQ50", "QuestWeekDayQ60",
};

}  // namespace

QuestDayList::QuestDayList() : QuestRowList(kDailyQuests) {}
QuestWeekList::QuestWeekList() : QuestRowList(kWeeklyQuests) {}

void QuestRowList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("content", content);
}

void QuestRowList::OnCreated() {
    content->DestroyChildren();
    for (const char* code : codes) {
        // A code without data gets no row, and the quests after it are still added.
        if (const auto row = UpgradeBase::GetBase(code)) QuestListItem::Create(content, row);
    }
}

void QuestRowList::OnActivated() {
    scrollRect->ScrollToTop();
}
