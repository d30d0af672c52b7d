/*
 * Checks the guild data that GuildManager holds and what is worked out from it: the news, the
 * coins to collect, today's presents, the rules for items and the refund of a refused donation.
 * Several tests put a guild, its member names and its logs straight into the manager with Fill,
 * then call functions that read them. The manager is reached through its single instance, so a
 * change made by one step is seen by the next. The news functions are also given the player's id
 * and the id of the last log collected, and decide from these which logs concern the player.
 */
#include "guild/GuildManager.h"

#include <nlohmann/json.hpp>

#include "core/app/AccountManager.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "guild/GuildDonation.h"
#include "guild/GuildNews.h"
#include "model/UpgradeBase.h"
#include "player/records/Account.h"
#include "support/core/Widgets.h"
#include "support/screens/ScreenFixture.h"

namespace {

using namespace std::chrono_literals;

class GuildManagerTest : public ScreenFixture {
protected:
    static GuildManager& guild() { return *GuildManager::Instance(); }
    static int me() { return static_cast<int>(AccountManager::Instance()->account->playerId); }

    /// A guild of the player and one other member, with these logs.
    static void Fill(std::vector<std::shared_ptr<GuildLog>> logs) {
        // The same id as the default in Log, so logs count as this guild's unless a test gives
        // another. Only the player and 42 have names, and the tags in the second name test how
        // names are shown.
        guild().guild->id = 7;
        guild().memberNames = {{me(), "Me"}, {42, "<b>Ann</b>"}};
        guild().logs = std::move(logs);
    }
    static std::shared_ptr<GuildLog> Log(int64_t id, std::string code, int sender, int receiver, double coin = 0,
                                         int guildId = 7) {
        auto log = std::make_shared<GuildLog>();
        log->id = id;
        log->code = std::move(code);
        log->senderId = sender;
        log->receiverId = receiver;
        log->coin = coin;
        log->guildId = guildId;
        // Made at the server's present, so a log counts as today's until a test moves it back.
        log->created = QZHttpManager::ServerNow();
        return log;
    }
};

TEST_F(GuildManagerTest, AFreshPlayerHasNoGuildAndTheLoginDownloadSaysSo) {
    EXPECT_EQ(guild().guild->id, 0);
    // The expected reply is 0, so starting at -1 makes a callback that was not run fail the test.
    int code = -1;
    guild().UpdateGuildInfo([&](int reply) { code = reply; });
    RunFrames(3);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(guild().myMemberInfo->rank, 0);
    EXPECT_FALSE(guild().IsMasterMe());
    EXPECT_EQ(guild().GetDaysDismissMaster(), 5);
    EXPECT_EQ(guild().GetMemberName(12345), "?");
}

TEST_F(GuildManagerTest, AReplyOfAnotherKindIsNotTakenForHavingNoGuild) {
    Fill({Log(1, "CreateGuild", me(), 0)});
    // An empty reply, one about something else, and one whose guild is null. Each is refused by an
    // exception before the held data is touched, so guild 7 and its log remain.
    for (const char* otherKind : {R"({})", R"({"mailDatas": {}})", R"({"info": null})"}) {
        NetworkData reply;
        reply.items = JsonMap(nlohmann::ordered_json::parse(otherKind));
        EXPECT_THROW(guild().AcceptGuildInfo(reply), RecordError) << otherKind;
        EXPECT_EQ(guild().guild->id, 7) << otherKind;
        EXPECT_EQ(guild().logs.size(), 1) << otherKind;
    }
    NetworkData noGuild;
    // The member list without a guild beside it is what having no guild looks like, and only this
    // clears the guild and its logs.
    noGuild.items = JsonMap(nlohmann::ordered_json::parse(R"({"members": []})"));
    guild().AcceptGuildInfo(noGuild);
    EXPECT_EQ(guild().guild->id, 0);
    EXPECT_TRUE(guild().logs.empty());
}

TEST_F(GuildManagerTest, TheNewsTellsOfThisGuildsMembersNewestOnTopAndKeepsNamesFromBeingTags) {
    // Four of the eight logs make a line: 6, 4, 2 and 1, in that order. Log 3 has a sender who is
    // not a member, 5 belongs to guild 8, 7 is the player's own present to another, and 8 has a
    // code without a line of news.
    Fill({Log(1, "CreateGuild", me(), 0), Log(2, "MemberJoin", 0, 42), Log(3, "Attendance", 99, 0),
          Log(4, "SupportCoin1", 42, 0, 100), Log(5, "MemberJoin", 0, 42, 0, 8), Log(6, "SendDaily", 42, me(), 10),
          Log(7, "SendDaily", me(), 42, 10), Log(8, "MemberRank_5", 0, 42)});
    const std::string news = GuildNews::Text(guild(), 0, me());
    // The angle brackets of the name turn into underscores, or the text would read them as tags.
    EXPECT_EQ(news,
              "<color=#D5C180>_b_Ann_/b_</color>님이 당신에게 <color=#D7A2FF>10 월드코인</color>을 보냈습니다\n"
              "<color=#D5C180>_b_Ann_/b_</color>님이 <color=#D7A2FF>100 월드코인</color>을 기부하였습니다\n"
              "<color=#D5C180>_b_Ann_/b_</color>님이 길드에 가입하였습니다\n"
              "<color=#D5C180>Me</color>님이 길드를 창설하였습니다")
        << news;
    // With 6 as the last collected id, the present in log 6 no longer shows, so the mark itself
    // counts as collected.
    EXPECT_EQ(GuildNews::Text(guild(), 6, me()).find("당신에게"), std::string::npos);
}

TEST_F(GuildManagerTest, CoinsSentToThePlayerAreCollectedOnceWhateverTheOrderOfTheLogs) {
    // The logs are out of order on purpose. Logs 9 and 4 are for the player and bring 10 each,
    // while 6 goes to another member. With the mark at 4 only log 9 is left, which makes 10.
    Fill({Log(9, "SendDaily", 42, me(), 10), Log(4, "SendDailySelf", me(), me(), 10),
          Log(6, "SendDaily", me(), 42, 10)});
    const double before = player().GetJewel(Jewel::Type::WorldCoin);
    EXPECT_EQ(GuildNews::UncollectedCoin(guild(), 0, me()), 20);
    EXPECT_EQ(GuildNews::UncollectedCoin(guild(), 4, me()), 10);

    // Returns the highest collected id, 9, wherever it stands in the list. The caller hands it
    // back as the next mark, and that is what keeps the coins from being paid twice.
    const int64_t collected = GuildNews::Collect(guild(), 0, me());
    EXPECT_EQ(collected, 9);
    EXPECT_EQ(player().GetJewel(Jewel::Type::WorldCoin), before + 20);
    EXPECT_EQ(GuildNews::UncollectedCoin(guild(), collected, me()), 0);
    // A download that lost the newest logs cannot lower the mark.
    guild().logs.erase(guild().logs.begin());
    EXPECT_EQ(GuildNews::Collect(guild(), collected, me()), 9);
    EXPECT_EQ(player().GetJewel(Jewel::Type::WorldCoin), before + 20);
}

TEST_F(GuildManagerTest, TodaysPresentsAndAttendanceCountFromTheLocalMidnight) {
    // Only what the player sent counts as a present given today, so log 1 lists member 42 and log
    // 3, which the player received, adds nothing.
    Fill({Log(1, "SendDaily", me(), 42, 10), Log(2, "Attendance", me(), 0), Log(3, "SendDaily", 42, me(), 10)});
    guild().UpdateTodayLogs();
    EXPECT_EQ(guild().todaySendPlayerIds, std::vector<int>{42});
    EXPECT_TRUE(guild().isAttendanced);

    // A full day back is before the last midnight at whatever hour the test runs.
    for (const auto& log : guild().logs) log->created -= 24h;
    guild().UpdateTodayLogs();
    EXPECT_TRUE(guild().todaySendPlayerIds.empty());
    EXPECT_FALSE(guild().isAttendanced);
}

TEST_F(GuildManagerTest, ItemsAndTheLevelBarFollowTheirRules) {
    // The item's price equals the guild's 100 coins, which is enough. The level it requires, 3, is
    // above the guild's 2 and fails until it is set to 0.
    guild().guild->level = 2;
    guild().guild->coin = 100;
    GuildItem item;
    item.price = 100;
    item.required = 3;
    EXPECT_TRUE(item.isNotMaxLevel());
    EXPECT_FALSE(item.isRequiredLevel());
    item.required = 0;
    EXPECT_TRUE(item.isRequiredLevel() && item.isPriceEnough());
    // Level and price are met, but the player is not yet the master. Once the rank is set, the
    // level-up is allowed, until the item reaches its highest level.
    EXPECT_FALSE(item.CanLevelUp());
    guild().myMemberInfo->rank = static_cast<int>(GuildMember::RankType::Master);
    EXPECT_TRUE(item.CanLevelUp());
    item.maxLevel = 1;
    item.level = 1;
    EXPECT_FALSE(item.CanLevelUp());
    // Empty parts between and after the commas are dropped.
    item.contents = "3,,12,";
    EXPECT_EQ(item.GetContents(), (std::vector<std::string>{"3", "12"}));

    EXPECT_EQ(Guild().GetProgress(), 0);
    Guild half;
    half.exp = 250;
    half.expMax = 500;
    EXPECT_EQ(half.GetProgress(), 0.5);
}

TEST_F(GuildManagerTest, ADonationThatTheServerRefusesIsPaidBack) {
    const auto row = UpgradeBase::Require("SupportCoin1");
    // The balance expected once the 1000 coins below are added. They make sure that the player can
    // pay the price.
    const double coin = player().GetJewel(Jewel::Type::WorldCoin) + 1000;
    player().AddJewel(1000, Jewel::Type::WorldCoin, "", "Test");
    const double price = row->GetLvUpPrice();
    // The level-up takes the coins at once, before the server has been asked, which is why a
    // refusal has to give them back.
    ASSERT_TRUE(row->LevelUp(1, false));
    EXPECT_EQ(player().GetJewel(Jewel::Type::WorldCoin), coin - price);

    // The player belongs to no guild, as an expelled member.
    GuildDonation::Send(row, price, 1, nullptr);
    RunFrames(5);
    // The refusal undoes both halves of the level-up, the coins and the level.
    EXPECT_EQ(player().GetJewel(Jewel::Type::WorldCoin), coin);
    EXPECT_EQ(row->currentLevel(), 0);
    EXPECT_THAT(MessageText(), testing::HasSubstr("110"));
}

}  // namespace
