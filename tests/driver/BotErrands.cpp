#include "driver/BotErrands.h"

#include "driver/Game.h"
#include "driver/Screen.h"
#include "player/DataManager.h"
#include "player/records/MailData.h"

namespace {

/// A player looks at the dots now and then, not at every visit: some stay lit for rewards that it cannot have.
constexpr double kErrandsEvery = 600;
/// More than any list holds in view.
constexpr int kMostClaims = 30;
/// A list is dragged so often by so far, to see its lower rows.
constexpr int kPagesPerList = 3;
constexpr Vec2 kPageDrag{0, 500};
/// Long enough for a box's roll to show.
constexpr double kBoxSeconds = 2;
/// A visit reads so many of the mails at most: each gift may bring up a box.
constexpr int kMostMails = 10;
/// The events whose rewards are free to claim. The kingdom's support track is only free on its first row.
constexpr const char* kEvents[] = {"EventNewUser", "EventComeBack", "EventKingdom"};

bool Calls(std::string_view dot) {
    return Screen().Shows(dot);
}

}  // namespace

void BotErrands::Run() {
    RunState& state = hand.game.state;
    if (state.clockSeconds - state.botErrandsSeconds < kErrandsEvery) return;
    state.botErrandsSeconds = state.clockSeconds;
    Quests();
    hand.ClosePopups();
    Mail();
    hand.ClosePopups();
    Events();
    hand.ClosePopups();
}

void BotErrands::Quests() {
    if (!Calls("questButtonNotiIcon") || !hand.TryTap("QuestsTab")) return;
    for (const auto& [tab, list] : {std::pair{"DailyTab", "QuestDayList"}, std::pair{"WeeklyTab", "QuestWeekList"}}) {
        if (!hand.TryTap(tab)) continue;
        for (int page = 0; page < kPagesPerList; ++page) {
            if (hand.TapEach("rewardButton", kMostClaims) > 0) hand.Note("quest");
            const Screen::Aim aim = Screen().AimAt(list, false);
            if (!aim.point) break;
            hand.game.Drag(*aim.point, kPageDrag);
        }
    }
    if (!hand.TryTap("AttendanceTab") || !hand.TryTap("rewardButton", 1)) return;
    hand.Note("attend");
    hand.game.Wait(kBoxSeconds);
}

void BotErrands::Mail() {
    for (int read = 0; read < kMostMails && Calls("mailBoxNewImage"); ++read) {
        const auto& mails = DataManager::Instance()->mailDatas;
        const auto gift =
            std::ranges::find_if(mails, [](const auto& mail) { return !mail->IsReward() && !mail->IsEvent(); });
        if (gift == mails.end() || !hand.TryTap("mailBoxButton")) return;
        if (!hand.TryTap("Mail" + std::to_string((*gift)->id)) || !hand.TryTap("rewardButton")) return;
        hand.Note("mail");
        hand.game.Wait(kBoxSeconds);
        hand.ClosePopups();
    }
}

void BotErrands::Events() {
    if (!Calls("NoticeEventImage") || !hand.TryTap("noticeIcon")) return;
    for (const char* event : kEvents) {
        if (!hand.TryTap(event, 1)) continue;
        if (hand.TapEach("rewardButtons", kMostClaims) > 0) hand.Note("event");
        // Back to the list of events.
        hand.game.PressBack();
        hand.game.Wait(1);
    }
}
