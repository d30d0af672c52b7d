/*
 * Renders hand-made KdLog records through KdOverlayPanel::LogText against a fixed clock and
 * compares the whole text, first one record at a time, then two together, then one whose code
 * gives no text.
 */
#include "guild/kingdom/KdOverlayPanel.h"
#include "guild/kingdom/KingdomFixture.h"

namespace {

using namespace std::chrono_literals;

class KdNews : public KingdomFixture {
protected:
    std::shared_ptr<KdLog> Log(int guildId, std::string code, std::string kind, std::string info, DateTime created,
                               double food = 0, double artifact = 0) {
        auto log = std::make_shared<KdLog>();
        log->guildId = guildId;
        log->code = std::move(code);
        log->log = std::move(kind);
        log->info = std::move(info);
        log->x = 4;
        log->y = 7;
        log->created = created;
        log->food = food;
        log->artifact = artifact;
        return log;
    }

    // Noon on a fixed day: one hour earlier prints as 11:00, while 30 hours earlier falls on the
    // day before and prints as one day ago.
    const DateTime now = std::chrono::sys_days{std::chrono::year{2024} / 3 / 6} + 12h;
};

TEST_F(KdNews, EachFightAndLootReadsAsItsLineNewestFirst) {
    const std::string name = "<color=#D5C180>";
    const struct {
        std::shared_ptr<KdLog> log;
        std::string line;
    } cases[] = {
        {Log(1, "Attack", "Pvp", "A>B>Win", now - 1h, 12, 0),
         "11:00 [4-7] <color=#35CC35>" + name + "A</color>님이 " + name +
             "B</color>님을 공격하여 승리하였습니다.(+12식량 +0유물)</color>"},
        {Log(1, "Defence", "Pvp", "A>B>Lose", now - 1h), "11:00 [4-7] <color=#CC3535>" + name + "A</color>님이 " +
                                                             name +
                                                             "B</color>님의 공격을 받고 패배하였습니다.</color>"},
        {Log(2, "Attack", "Loot", "C>Food>120", now - 30h),
         "1일 전 [4-7] <color=#BBBBBB>" + name + "C</color>님이 120 식량을 약탈하였습니다.</color>"},
        {Log(1, "Attack", "Loot", "C>Gold>5", now - 1h),
         "11:00 [4-7] <color=#35CC35>" + name + "C</color>님이 5 알수없음을 약탈하였습니다.</color>"},
        {Log(1, "Attack", "Pvp", "broken", now - 1h), ""},
        {Log(1, "RaidAttack", "Build", "A>B>Win", now - 1h), "11:00 [4-7] "},
    };
    // The text is asked for guild 1, so its own attack gets 35CC35 and its defence CC3535, while
    // the record of guild 2 gets BBBBBB.
    for (const auto& test : cases) {
        const std::string expected = test.line + "\n";
        EXPECT_EQ(KdOverlayPanel::LogText({test.log}, 1, now, 0), expected) << test.log->info;
    }
    // Both records carry the same creation time, so the swapped output shows that the later list
    // entry is written first.
    EXPECT_EQ(KdOverlayPanel::LogText({cases[1].log, cases[0].log}, 1, now, 0),
              cases[0].line + "\n" + cases[1].line + "\n");
    // A code that is not news adds not even a line break, unlike the unreadable "broken" record
    // above, which still leaves an empty line.
    EXPECT_EQ(KdOverlayPanel::LogText({Log(1, "Build", "Pvp", "A>B>Win", now)}, 1, now, 0), "") << "not news";
}

}  // namespace
