/*
 * Checks the rules behind the event panel without opening it: daily steps, the weekday buff,
 * kingdom experience, quests and the alarm dots. The state lives in the player's fields, and the
 * static methods of NoticeEventPanel read or change it. The fixture runs one tick first, because
 * the counters and quest entries that the tests use are created there. Later tests overwrite
 * fields to set a situation, then call one rule and read the result.
 */
#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "screens/meta/events/NoticeEventPanel.h"
#include "support/core/GameFixture.h"

namespace {

using std::chrono::days;
using std::chrono::hours;

class EventRules : public GameFixture {
protected:
    EventRules() {
        // The first tick of a new game starts the new-user event and the kingdom's counters.
        NoticeEventPanel::OnCheckNextEventRewardOpen();
    }

    static DateTime Now() { return QZHttpManager::ServerNow(); }
};

TEST_F(EventRules, ANewGameStartsTheNewUserEventAndTheKingdomCountersButNoComeback) {
    // A day count of 0 is the first day of a running event, while -1 means that it is not running.
    EXPECT_EQ(player().eventNewUserDaily, 0);
    EXPECT_EQ(player().eventComeBackDaily, -1);
    EXPECT_EQ(player().eventAdventureExprience, 0);
    // The stored text holds whole seconds, so the clock is rounded down before comparing.
    EXPECT_EQ(ParseDate(player().eventNewUserFirstTime), std::chrono::floor<std::chrono::seconds>(Now()));
    // Eighteen missions on each of five day tabs and five further quests make 95.
    EXPECT_EQ(player().eventUserEventQuestList.size(), 18 * 5 + 5);
    EXPECT_FALSE(NoticeEventPanel::isAtiveAlarm("All", -1));
}

TEST_F(EventRules, TheDaysStepOncePerLocalMidnightAndThirtyRestartTheComeback) {
    struct Case {
        const char* name;
        // From 18:00 local time, 17 hours back is 01:00 on the same day, while 19 hours back is
        // 23:00 on the day before, with a midnight between.
        hours sinceLastTick;
        int comeBackDaily;
        int newUserDaily;
        bool keepsComeBackClaims;
    };
    // The game clock stands at 09:00, which is 18:00 for a player nine hours ahead.
    const Case cases[] = {
        {"no step before local midnight", hours{17}, 3, 2, true},
        {"one step across local midnight", hours{19}, 4, 3, true},
        {"29 days are one step", days{29}, 4, 3, true},
        {"30 days step and restart", days{30}, 0, 3, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The tick changes these fields, so each case sets them again and does not depend on the
        // one before.
        player().localHours = 9;
        player().eventComeBackDaily = 3;
        player().eventComeBackFirstTime = "2025-12-01T00:00:00Z";
        player().eventNewUserDaily = 2;
        player().eventGottenEventRewardList = {"EventComeBack.000.000", "EventNewUser.HeroEnhance.000"};
        player().previousDateTime = Now() - test.sinceLastTick;

        NoticeEventPanel::OnCheckNextEventRewardOpen();
        // One tick moves the count by one at most, however long the absence: 29 days take it from
        // 3 to 4. At 30 days it returns to 0.
        EXPECT_EQ(player().eventComeBackDaily, test.comeBackDaily);
        EXPECT_EQ(player().eventNewUserDaily, test.newUserDaily);
        // A restart forgets the comeback claim but keeps the new-user one, so two entries become
        // one.
        EXPECT_EQ(player().eventGottenEventRewardList.size(), test.keepsComeBackClaims ? 2u : 1u);
        EXPECT_EQ(player().eventComeBackFirstTime == "2025-12-01T00:00:00Z", test.keepsComeBackClaims);
    }
}

TEST_F(EventRules, TheBuffFollowsTheLocalWeekday) {
    // 09:00 on a Monday: still Monday in London, Tuesday for a player sixteen hours ahead.
    player().localHours = 0;
    EXPECT_EQ(NoticeEventPanel::SetData().BuffType, NoticeEventPanel::WeekBuffType::GoidFind);
    // Sixteen hours after 09:00 is 01:00 on the next day, and the buff changes without the game
    // clock moving.
    player().localHours = 16;
    EXPECT_EQ(NoticeEventPanel::SetData().BuffType, NoticeEventPanel::WeekBuffType::EquipFind);
    EXPECT_EQ(NoticeEventPanel::SetData().title, "고급장비 발견(+300%)");
}

TEST_F(EventRules, KingdomExperienceMakesLevelsAndTheBarShowsWhatIsLeft) {
    struct Case {
        int experience;
        int level;
        // The experience within the current level: 250 is level 2 with 50 over. At level 30 the
        // bar stays full at 100, so 3000 gives 100 and not 0, and anything beyond changes nothing.
        int remaining;
    };
    // Each of the thirty levels takes 100.
    const Case cases[] = {{0, 0, 0},      {50, 0, 50},     {100, 1, 0},    {250, 2, 50},
                          {2999, 29, 99}, {3000, 30, 100}, {5000, 30, 100}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.experience);
        player().eventAdventureExprience = test.experience;
        EXPECT_EQ(NoticeEventPanel::currentKingdomLevel(), test.level);
        EXPECT_EQ(NoticeEventPanel::remainExprience(), test.remaining);
    }
}

TEST_F(EventRules, AKingdomQuestTurnsItsCountIntoExperienceOnceItIsReached) {
    // Three fights make 20 experience.
    for (int fight = 0; fight < 3; ++fight) NoticeEventPanel::OnAddEventQuest("EventKingdomQuestPvp", 1);
    // The count is spent when the quest pays out, so the next fight starts from 0 again.
    EXPECT_EQ(player().eventUserEventQuestList["EventKingdomQuestPvp"], 0);
    EXPECT_EQ(player().eventAdventureExprience, 20);

    // Exactly enough for level 1, whose first reward can then be claimed.
    player().eventAdventureExprience = 100;
    EXPECT_TRUE(NoticeEventPanel::isAtiveAlarm("EventKingdom", -1));
    // A claim is recorded as a text entry in this list, and its presence is what puts the dot out.
    player().eventGottenEventRewardList.emplace_back("EventKingdom.000.000");
    // The second track waits for its pass, and the third for its pack.
    EXPECT_FALSE(NoticeEventPanel::isAtiveAlarm("EventKingdom", -1));
}

TEST_F(EventRules, MissionsCountOnEveryDayTabAndTheDotsShowOnlyWhatIsOpen) {
    // The name has no day at its end; the call adds to the entry of each day tab.
    NoticeEventPanel::OnAddEventQuest("EventNewUser.HeroGradeUp", 1);
    NoticeEventPanel::OnAddEventQuest("EventNewUser.Unknown", 1);
    for (const char* day : {"000", "001", "004"}) {
        EXPECT_EQ(player().eventUserEventQuestList[std::string("EventNewUser.HeroGradeUp.") + day], 1) << day;
    }
    // Asked with contains, because reading with [] would itself create the entry.
    EXPECT_FALSE(player().eventUserEventQuestList.contains("EventNewUser.Unknown"));
    // Levelling a skill once fills the first day's mission only.
    EXPECT_TRUE(NoticeEventPanel::isAtiveAlarm("EventNewUser", 0));
    // This tab has the same count of 1, yet it shows no dot.
    EXPECT_FALSE(NoticeEventPanel::isAtiveAlarm("EventNewUser", 1));
    EXPECT_TRUE(NoticeEventPanel::isAtiveAlarm("All", -1));

    // A week and 23 hours on, the dots still show; at eight days they do not.
    player().eventNewUserFirstTime = DateText(Now() - days{7} - hours{23});
    EXPECT_TRUE(NoticeEventPanel::isAtiveAlarm("EventNewUser", -1));
    player().eventNewUserFirstTime = DateText(Now() - days{8});
    EXPECT_FALSE(NoticeEventPanel::isAtiveAlarm("EventNewUser", -1));
}

}  // namespace
