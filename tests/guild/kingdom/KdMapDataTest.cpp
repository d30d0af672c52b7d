/*
 * Runs the kingdom's map data through its downloads, user actions and sync commands, and through
 * replies that it must turn down. Each test but the last begins with Load, which subscribes to the
 * updates and counts them in downloads, and later waits compare against that count. A reload that
 * something asked for is told from the regular polling by how soon it comes. Where a message box
 * is shown, the test answers it before it waits for the new download.
 */
#include <functional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/QZMsgBox.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KingdomMember.h"
#include "protocol/GuildApi.h"
#include "support/core/OnlineFixture.h"
#include "support/core/Widgets.h"

namespace {

/// A guild member with the kingdom's map data on an active node.
class KdMapDataTest : public KingdomMember<OnlineFixture> {
protected:
    KdMapDataTest() { mapData = Scene::Get().CreateNode("KdMapData")->Add<KdMapData>(); }

    bool Load() {
        // Subscribed before the map is asked for, so that the first update is counted. The
        // subscription is kept in the fixture, because later waits need it too.
        subscription = mapData->UpdatedDataAction.Subscribe([this] { ++downloads; });
        mapData->LoadSeasonMap(0);
        return RunUntil([&] { return downloads > 0; });
    }
    /// Whether the objects arrive again, soon enough that the polling cannot be what downloaded them.
    bool Reloads() {
        // Call this after the request but before running frames, or the awaited download may
        // already be part of this number.
        const int before = downloads;
        return RunUntil([&] { return downloads > before; }, kWellBeforePolling);
    }
    /// The first cell of the map that the guild does not see.
    Vec2 UnseenCell() const {
        for (int x = 0; x < mapData->mapSize(); ++x) {
            for (int y = 0; y < mapData->mapSize(); ++y) {
                if (!mapData->IsVisible(x, y)) return {static_cast<float>(x), static_cast<float>(y)};
            }
        }
        // A map without an unseen cell would make the test that needs one meaningless, so it stops
        // with an error instead of returning some cell.
        throw std::logic_error("the guild sees the whole map");
    }

    // In seconds, and must stay shorter than the polling interval, or a regular download would
    // pass for a requested one.
    static constexpr double kWellBeforePolling = 3;

    Handle<KdMapData> mapData;
    Subscription subscription;
    int downloads = 0;
};

TEST_F(KdMapDataTest, TheSeasonsMapAndObjectsArriveWithThePlayersUnitAtItsCastle) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(mapData->isLoadedSeasonMap());
    EXPECT_EQ(mapData->mapSize(), 30);
    EXPECT_EQ(mapData->rankInfo->type, RankInfo::Type::Kingdom);
    EXPECT_EQ(mapData->season, mapData->rankInfo->num);
    const auto castle = mapData->GetMyCastle();
    // Ends the test on null, since the checks below read the castle's cell.
    ASSERT_NE(castle, nullptr);
    EXPECT_TRUE(mapData->IsInMyCastle());
    EXPECT_EQ(mapData->myUserInfo->memberId, GuildManager::Instance()->myMemberInfo->id);
    EXPECT_TRUE(mapData->IsVisible(castle->x, castle->y));
    EXPECT_FALSE(mapData->resourceDatas.empty());
}

TEST_F(KdMapDataTest, ASyncCommandReloadsOnlyForANewerVisibleCellWrittenInNumbers) {
    ASSERT_TRUE(Load());
    const Vec2 mine = mapData->myUserInfo->GetVector();
    // One second after the last update is enough to count as newer than the data held.
    const DateTime later = AddSeconds(mapData->lastUpdatedTime, 1);
    const std::string near = KdMapData::SyncCommand(mine);
    EXPECT_EQ(near, "KdSync," + std::to_string(int(mine.x)) + "," + std::to_string(int(mine.y)));
    // The first has the right cell but the very time of the last update, so it is not newer. The
    // others are newer, and fail on a missing y, an x beyond the 30 cells, letters, a negative x,
    // another command word, and a cell the guild cannot see. Dropping the 7 characters of
    // "KdSync," leaves the two numbers.
    const std::pair<std::string, DateTime> ignored[] = {
        {near, mapData->lastUpdatedTime},
        {"KdSync," + std::to_string(int(mine.x)), later},
        {"KdSync,40,3", later},
        {"KdSync,x,y", later},
        {"KdSync,-1,0", later},
        {"Other," + near.substr(7), later},
        {KdMapData::SyncCommand(UnseenCell()), later},
    };
    for (const auto& [command, time] : ignored) {
        mapData->ReceivedChatCommand("Bob", command, time);
        EXPECT_FALSE(mapData->IsUpdateDue()) << command;
    }
    // The same text as the first ignored one, with only the time changed. It comes last because an
    // update that is already due would hide what the ignored commands do.
    mapData->ReceivedChatCommand("Bob", near, later);
    EXPECT_TRUE(mapData->IsUpdateDue());
}

TEST_F(KdMapDataTest, AnActionOnDataThatHasChangedShowsTheNewerDataBoxAndReloadsOnceItIsClosed) {
    ASSERT_TRUE(Load());
    // A move without a path is what a stale map would send.
    mapData->RequestUserAction("Move", mapData->myUserInfo->GetVector(), "");
    ASSERT_TRUE(RunUntil([] { return !MessageText().empty(); }));
    EXPECT_EQ(MessageText(), "최신 데이터를 발견하였습니다. 확인 후 다시 시도해 주세요.(101)");
    EXPECT_EQ(MessageTitle(), "");
    RunSeconds(1);
    // The one update is that of Load.
    EXPECT_EQ(downloads, 1) << "nothing is downloaded while the box is open";
    AnswerMessage(true);
    EXPECT_TRUE(Reloads());
}

TEST_F(KdMapDataTest, AFightingOrRespawningUnitIsRefusedBeforeAnythingIsSent) {
    ASSERT_TRUE(Load());
    const Vec2 mine = mapData->myUserInfo->GetVector();
    constexpr int kNoSuchUnit = 999999;
    const struct {
        const char* what;
        std::function<void()> request;
    } refused[] = {
        {"a rest", [&] { mapData->RequestUserAction("Rest", mine, ""); }},
        {"an attack", [&] { mapData->RequestAttackAction("Attack", kNoSuchUnit, 0, 0, nullptr); }},
    };
    for (const auto& test : refused) {
        // Set only on this side. The server still has the unit idle, so the reload brings that
        // status back, and it must be set again for each case.
        mapData->myUserInfo->status = KdUser::Status::Respawn;
        test.request();
        // Read without running a frame, so the refusal is decided here and does not wait for a
        // reply.
        EXPECT_EQ(MessageText(), "전투 또는 부활 상태에서 할 수 없는 행동입니다.") << test.what;
        EXPECT_EQ(MessageTitle(), "") << test.what;
        AnswerMessage(true);
        ASSERT_TRUE(Reloads()) << test.what;
        // Had it been sent, the server would have taken the rest, or refused the attack with a box.
        EXPECT_EQ(mapData->myUserInfo->status, KdUser::Status::Idle) << test.what;
        EXPECT_EQ(MessageText(), "") << test.what;
    }

    // The counterpart of the refusals: the same rest, asked for by an idle unit, reaches the
    // server and comes back as its status.
    mapData->RequestUserAction("Rest", mine, "");
    ASSERT_TRUE(Reloads());
    EXPECT_EQ(mapData->myUserInfo->status, KdUser::Status::Rest) << "a unit that may act sends it";
}

TEST_F(KdMapDataTest, AMapOrActionRefusedToAPlayerWhoHasLeftTheGuildDownloadsTheGuild) {
    ASSERT_TRUE(Load());
    GuildManager& guilds = *GuildManager::Instance();
    // Kept so that each case below can start again from a player who still believes to be a
    // member.
    const auto guild = guilds.guild;
    const auto member = guilds.myMemberInfo;
    bool left = false;
    // Sent past GuildManager, which therefore does not learn that the player has left.
    Api::Send<protocol::OutGuild>({.guildId = guild->id, .playerId = member->playerId},
                                  [&](const NetworkData&) { left = true; });
    ASSERT_TRUE(RunUntil([&] { return left; }));
    const Vec2 mine = mapData->myUserInfo->GetVector();
    const struct {
        const char* what;
        std::function<void()> request;
    } refused[] = {
        {"an action", [&] { mapData->RequestUserAction("Rest", mine, ""); }},
        {"the map", [&] { mapData->LoadSeasonMap(0); }},
    };
    for (const auto& test : refused) {
        // The case before has ended with the guild downloaded as none, so the old guild and member
        // are put back. Without this the wait below would be over at once.
        guilds.guild = guild;
        guilds.myMemberInfo = member;
        test.request();
        EXPECT_TRUE(RunUntil([&] { return guilds.guild->id == 0; })) << test.what;
        EXPECT_EQ(MessageText(), "") << test.what << ": no box offers what would be refused again";
    }
}

TEST_F(KdMapDataTest, ObjectsWithoutThePlayersUnitShowTheUnknownErrorAndKeepTheMap) {
    ASSERT_TRUE(Load());
    // Kept to compare with after the reply has been turned down.
    const auto units = mapData->userDatas;
    const DateTime loaded = mapData->lastUpdatedTime;
    // This reply has the parts of an objects reply, but its list of units is empty, so the
    // player's own unit cannot be found in it.
    NetworkData withoutMine;
    const auto none = nlohmann::ordered_json::array();
    withoutMine.items = JsonMap(nlohmann::ordered_json{{"resources", none},
                                                       {"structures", none},
                                                       {"users", none},
                                                       {"guild", nlohmann::ordered_json::object()},
                                                       {"logs", none}});
    mapData->ReceiveDatas(withoutMine);
    EXPECT_EQ(MessageText(), "알수없는 오류가 발생하였습니다. '설정>오류신고'기능으로 문의메일 부탁드립니다");
    EXPECT_EQ(MessageTitle(), "");
    AnswerMessage(true);
    EXPECT_EQ(mapData->userDatas, units);
    EXPECT_EQ(mapData->lastUpdatedTime, loaded);
    // A reply that is turned down announces no update, so the count stays at the one from Load.
    EXPECT_EQ(downloads, 1);
}

TEST_F(KdMapDataTest, AMapOrObjectsReplyOfAnotherKindOffersToDownloadAgain) {
    NetworkData otherKind;
    otherKind.items.Set("mailDatas", JsonMap());
    // Both receiving methods are called directly with a reply that holds neither a map nor
    // objects.
    const std::vector<std::function<void()>> receipts = {
        [&] { mapData->ReceiveSeasonMap(0, otherKind); },
        [&] { mapData->ReceiveDatas(otherKind); },
    };
    ASSERT_TRUE(Load());
    for (const auto& receive : receipts) {
        const int before = downloads;
        receive();
        // Nothing is announced while the box is open. Accepting it starts the download again, and
        // afterwards the full map of 30 cells must be in place.
        EXPECT_EQ(downloads, before);
        EXPECT_EQ(MessageText(), "네트웍 오류가 발생하였습니다.\n네트웍 연결상태를 확인하신 후 다시 시도해 주세요.");
        AnswerMessage(true);
        ASSERT_TRUE(RunUntil([&] { return downloads > before; }));
        EXPECT_TRUE(mapData->isLoadedSeasonMap());
        EXPECT_EQ(mapData->mapSize(), 30);
    }
}

TEST_F(KdMapDataTest, AMapOfTheWrongShapeOrOfUnknownTilesIsNotInstalled) {
    // Takes the tiles and the heights, in that order. Only the first pair passes: two square grids
    // of the same size with known tiles.
    const auto install = [](KdMapData::Grid map, KdMapData::Grid high) { return KdMapData::IsSoundMap(map, high); };
    EXPECT_TRUE(install({{1, 21}, {21, 1}}, {{0, 1}, {1, 0}}));
    // The second row of both grids is one cell short.
    EXPECT_FALSE(install({{1, 21}, {21}}, {{0, 1}, {1}}));
    // Two rows of three cells agree with each other but are not square.
    EXPECT_FALSE(install({{1, 21, 1}, {21, 1, 1}}, {{0, 1, 0}, {1, 0, 0}}));
    // The heights have a row more than the tiles.
    EXPECT_FALSE(install({{1, 21}, {21, 1}}, {{0, 1}, {1, 0}, {1, 1}}));
    // The shape is right, but 999 is not a known tile.
    EXPECT_FALSE(install({{1, 21}, {21, 999}}, {{0, 1}, {1, 0}}));
}

}  // namespace
