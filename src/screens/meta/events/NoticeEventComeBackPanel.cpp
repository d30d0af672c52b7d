/*
 * Shows one row for each day back and places that day's reward slots inside it. ShowContent makes
 * rows and slots at the first opening and reuses them later; HideContent only hides the slots. The
 * rows light themselves from the player's day counter whenever the notice event is raised, without
 * help from the panel.
 */
#include "screens/meta/events/NoticeEventComeBackPanel.h"

#include <fmt/format.h>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "player/Player.h"
#include "screens/meta/events/NoticeEventListItem.h"

REGISTER_COMPONENT(NoticeEventComeBackPanel);
REGISTER_COMPONENT(NoticeEventComeBackItemList);

namespace {

/// After the seventh day the last row stays lit.
constexpr int kLastDay = 6;
const Color kLitDayColor = *Color::FromHex("#FFE59DFF");
const Color kDayColor = *Color::FromHex("#FFFFFFFF");

}  // namespace

Handle<NoticeEventComeBackItemList> NoticeEventComeBackItemList::Create(const Handle<Node>& parent, int day) {
    const auto row =
        Instantiate<NoticeEventComeBackItemList>("Prefabs/UI/Event/NoticeEventComeBackItemList", parent, false);
    // Has to be set before the row is shown, because activation runs UpdateUI, which compares it
    // with the player's day.
    row->day = day;
    row->SetVisible(true);
    row->dayText->SetText(Localization::Format("{0}일차", day + 1));
    return row;
}

void NoticeEventComeBackItemList::Bind(Binder& bind) {
    bind.Field("dayText", dayText);
    bind.Field("frame", frame);
    bind.Field("content", content);
}

void NoticeEventComeBackItemList::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventComeBackItemList::UpdateUI);
    UpdateUI();
}

void NoticeEventComeBackItemList::UpdateUI() {
    const int current = Player::main().eventComeBackDaily;
    // Days count from 0 while labels count from 1: counter 3 lights the row labelled 4, and
    // counter 9 lights the row of day 6.
    const bool isLit = day == current || (current > kLastDay && day == kLastDay);
    frame->SetActive(isLit);
    dayText->SetColor(isLit ? kLitDayColor : kDayColor);
}

void NoticeEventComeBackPanel::ShowContent() {
    for (int day = 0;; ++day) {
        // The first day without reward rows ends the page, so a gap in the numbering would cut off
        // the days after it.
        const auto rows = RewardBase::GetSearchBases(fmt::format("EventComeBack.{:03d}", day));
        if (rows.empty()) break;
        if (static_cast<size_t>(day) >= comeBackItemList.size()) {
            comeBackItemList.push_back(NoticeEventComeBackItemList::Create(itemParent, day));
        }
        const Handle<Node> content = comeBackItemList[static_cast<size_t>(day)]->content;
        auto& slots = eventListItems[day];
        if (slots.empty()) {
            for (const auto& row : rows) {
                slots.push_back(NoticeEventListItem::Create(NoticeEventListItem::EventType::defaultEvent, row));
                slots.back()->SetUI(content, nullptr);
            }
        } else {
            // On reopening, the slots keep the rewards they already hold; `rows` then only tells
            // that the day exists.
            for (const auto& slot : slots) slot->SetUI(content, slot->rewardBase);
        }
    }
}

void NoticeEventComeBackPanel::HideContent() {
    for (int day = 0; day < static_cast<int>(comeBackItemList.size()); ++day) {
        // ShowContent fills both containers day by day, so this lookup finds an entry and adds
        // none.
        for (const auto& slot : eventListItems[day]) slot->Hide();
    }
}
