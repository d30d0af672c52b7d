/*
 * Feeds canned server replies to the player data downloads and checks how they are sorted, joined
 * and stored. Exchange installs the reply, makes the request and runs the clock so that the answer
 * arrives; completion codes pile up in one list across a test. The singletons for accounts and
 * data are reached directly, so the fixture prepares the login state first.
 */
#include "core/ClientFixture.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "player/DataManager.h"
#include "player/records/MailData.h"
#include "player/records/Rank.h"
#include "player/records/WorldBossInfo.h"

using testing::ElementsAre;

namespace {

using League = RankInfo::Type;

class DownloadsTest : public ClientFixture {
protected:
    DownloadsTest() {
        Exchange([](auto) { GameManager::CheckServerSsl([] {}); }, "{}");
        // Forgets the request made by the SSL check, so that tests can count their own from zero.
        peer.requests.clear();
        AccountManager::Instance()->isLogin = true;
    }

    static DataManager& data() { return *DataManager::Instance(); }

    /// Makes the request with a callback that fills `codes`, and answers it with these items.
    void Exchange(FunctionRef<void(DataManager::Completed)> request, const std::string& items, int errorCode = 0) {
        const std::string body = fmt::format(R"({{"errorCode":{},"items":{}}})", errorCode, items);
        // Captures the body by value because the answer function stays installed after Exchange
        // returns.
        peer.answer = [body](const HttpRequest&) {
            return HttpReply{.error = "", .status = 200, .headers = {}, .body = body};
        };
        request([this](int code) { codes.push_back(code); });
        RunSeconds(1);
    }

    std::vector<int> codes;
};

TEST_F(DownloadsTest, MailIsSplitFromLiveEventsAndFetchedOncePerInterval) {
    const auto fetch = [](auto done) { data().UpdateMailDatas(10, done); };
    // A failed fetch does not start the interval, so the next call is sent. The third falls inside
    // the interval and reports 0 without a request, giving two requests for three calls.
    Exchange(fetch, "{}", 100);
    Exchange(fetch, R"({"mailDatas":[
        {"id":1,"rewardType":"Diamond"},
        {"id":2,"rewardType":"QuestEvent","endTime":"2027-01-01T00:00:00Z"},
        {"id":3,"rewardType":"EquipEvent","endTime":"2025-01-01T00:00:00Z"}]})");
    Exchange(fetch, R"({"mailDatas":[]})");
    EXPECT_THAT(codes, ElementsAre(100, 0, 0));
    EXPECT_EQ(peer.requests.size(), 2u);
    ASSERT_EQ(data().mailDatas.size(), 1u);
    // Item 2 is filed under its reward type. Item 3, with the earlier end time, appears neither
    // here nor among the mail.
    EXPECT_THAT(data().mailEvents, ElementsAre(testing::Key("QuestEvent")));

    // One second past 10 × 60, so the fetch is sent again and its empty list replaces the stored
    // mail and events.
    clock.Advance(601);
    Exchange(fetch, R"({"mailDatas":[]})");
    EXPECT_TRUE(data().mailDatas.empty() && data().mailEvents.empty());
}

TEST_F(DownloadsTest, BossesGetTheirStandingsAndAMalformedListChangesNothing) {
    const auto fetch = [](auto done) { data().UpdateWorldBossDatas(0, done); };
    // Standings are matched by infoId. Boss 8 gets 2.5, read from a string, while boss 7 has no
    // standing and gets one with 0 points, not a null pointer.
    Exchange(fetch, R"({"worldBossInfos":[{"id":7},{"id":8}],"worldBossRanks":[{"infoId":8,"point":"2.5"}]})");
    // The boss list is valid and empty, but the ranks are not a list. The reply must be rejected
    // as a whole, or the two bosses would vanish.
    Exchange(fetch, R"({"worldBossInfos":[],"worldBossRanks":3})");
    EXPECT_THAT(codes, ElementsAre(0, Number(protocol::Code::UnreadableReply)));
    EXPECT_EQ(TakeFaults().size(), 1u);
    ASSERT_EQ(data().worldBossInfos.size(), 2u);
    EXPECT_EQ(data().worldBossInfos[0]->worldBossRank->point, 0);
    EXPECT_EQ(data().worldBossInfos[1]->worldBossRank->point, 2.5);
}

TEST_F(DownloadsTest, EachSeasonKeepsItsFirstEntryAndEntriesWithoutASeasonAreDropped) {
    // Master occurs twice in the ranks and keeps the first, with 10 points. Sky has no rank entry
    // but is still listed with its num, and TwoTwo is dropped because rankInfos does not name it.
    Exchange([](auto done) { data().UpdateRankInfos(false, done); }, R"({"myPvpType":"3",
        "rankInfos":[{"type":"Master","num":4},{"type":"Sky","num":9}],
        "ranks":[{"type":"Master","point":10},{"type":"Master","point":20},{"type":"TwoTwo"}]})");
    EXPECT_EQ(data().myPvpType, League::Beginner);
    ASSERT_THAT(data().ranks, ElementsAre(testing::Key(League::Master), testing::Key(League::Sky)));
    EXPECT_EQ(data().ranks.at(League::Master)->point, 10);
    EXPECT_EQ(data().ranks.at(League::Sky)->num, 9);
}

}  // namespace
