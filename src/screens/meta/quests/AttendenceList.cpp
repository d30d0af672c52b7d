/*
 * Fills the attendance board with a cell for each day that has a reward, and keeps its notice
 * current. The list and its cells listen to the same player event, which AttendenceAlarm raises at
 * an interval, so they refresh together without calling each other.
 */
#include "screens/meta/quests/AttendenceList.h"

#include <fmt/format.h>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "player/Player.h"
#include "screens/meta/quests/AttendenceListItem.h"

REGISTER_COMPONENT(AttendenceList);
REGISTER_COMPONENT(AttendenceAlarm);

namespace {

constexpr int kDaysPerWeek = 7;
constexpr float kAlarmSeconds = 60;

}  // namespace

void AttendenceList::Bind(Binder& bind) {
    bind.Field("grid", grid);
    bind.Field("noticeText", noticeText);
    bind.Value("goldBox", goldBox);
    bind.Value("silverBox", silverBox);
}

void AttendenceList::OnCreated() {
    grid->DestroyChildren();
    for (int day = 0; day < attendanceCount; ++day) {
        const auto row = RewardBase::GetBase(fmt::format("Attendance{:03d}", day + 1));
        if (!row) continue;
        // Days count from 0, so a remainder of 6 marks a week's last day: 6, 13, 20 and 27 get the
        // gold box.
        AttendenceListItem::Create(grid, day, row, day % kDaysPerWeek == kDaysPerWeek - 1 ? goldBox : silverBox);
    }
}

void AttendenceList::OnActivated() {
    Listen(Player::UpdatedAttenceEvent, &AttendenceList::UpdateNotice);
    UpdateNotice();
}

void AttendenceList::UpdateNotice() {
    noticeText->SetText(
        Localization::Format("{0} 일차까지의 출석 선물을 획득하셨습니다.", Player::main().attendenceCurrentNumber));
}

void AttendenceAlarm::OnActivated() {
    StartTask(Alarm());
}

Task AttendenceAlarm::Alarm() {
    for (;;) {
        // The wait comes first, as the board already refreshes itself on activation.
        co_await Seconds{kAlarmSeconds};
        Player::UpdatedAttenceEvent();
    }
}
