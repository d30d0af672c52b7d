#include <functional>
#include <vector>

#include "core/net/NetworkData.h"
#include "core/ui/QZMsgBox.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KingdomMember.h"
#include "support/core/OnlineFixture.h"
#include "support/core/Widgets.h"

namespace {

/// A guild member with the kingdom's map data on an active node.
class KdMapDataTest : public KingdomMember<OnlineFixture> {
protected:
    KdMapDataTest() { mapData = Scene::Get().CreateNode("KdMapData")->Add<KdMapData>(); }

    bool Load() {
        int downloads = 0;
        subscription = mapData->UpdatedDataAction.Subscribe([&downloads] { ++downloads; });
        mapData->LoadSeasonMap(0);
        return RunUntil([&] { return downloads > 0; });
    }

    Handle<KdMapData> mapData;
    Subscription subscription;
};

TEST_F(KdMapDataTest, TheSeasonsMapAndObjectsArriveWithThePlayersUnitAtItsCastle) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(mapData->isLoadedSeasonMap());
    EXPECT_EQ(mapData->mapSize(), 30);
    EXPECT_EQ(mapData->rankInfo->type, RankInfo::Type::Kingdom);
    EXPECT_EQ(mapData->season, mapData->rankInfo->num);
    const auto castle = mapData->GetMyCastle();
    ASSERT_NE(castle, nullptr);
    EXPECT_TRUE(mapData->IsInMyCastle());
    EXPECT_EQ(mapData->myUserInfo->memberId, GuildManager::Instance()->myMemberInfo->id);
    EXPECT_TRUE(mapData->IsVisible(castle->x, castle->y));
    EXPECT_FALSE(mapData->resourceDatas.empty());
}

TEST_F(KdMapDataTest, ASyncCommandReloadsOnlyForANewerVisibleCellWrittenInNumbers) {
    ASSERT_TRUE(Load());
    const Vec2 mine = mapData->myUserInfo->GetVector();
    const DateTime later = AddSeconds(mapData->lastUpdatedTime, 1);
    const std::string near = KdMapData::SyncCommand(mine);
    EXPECT_EQ(near, "KdSync," + std::to_string(int(mine.x)) + "," + std::to_string(int(mine.y)));
    const std::pair<std::string, DateTime> ignored[] = {
        {near, mapData->lastUpdatedTime}, {"KdSync," + std::to_string(int(mine.x)), later},
        {"KdSync,40,3", later},           {"KdSync,x,y", later},
        {"KdSync,-1,0", later},           {"Other," + near.substr(7), later},
    };
    for (const auto& [command, time] : ignored) {
        mapData->ReceivedChatCommand("Bob", command, time);
        EXPECT_FALSE(mapData->IsUpdateDue()) << command;
    }
    mapData->ReceivedChatCommand("Bob", near, later);
    EXPECT_TRUE(mapData->IsUpdateDue());
}

TEST_F(KdMapDataTest, RefusalsShowTheNewerDataBoxOrReloadTheGuild) {
    ASSERT_TRUE(Load());
    mapData->ShowCommonErrorPopup(150);
    EXPECT_EQ(MessageText(), "최신 데이터를 발견하였습니다. 확인 후 다시 시도해 주세요.(150)");
    AnswerMessage(true);

    mapData->myUserInfo->status = KdUser::Status::Respawn;
    mapData->RequestAttackAction("Attack", 5, 0, 0, nullptr);
    EXPECT_EQ(MessageText(), "전투 또는 부활 상태에서 할 수 없는 행동입니다.");
    AnswerMessage(true);
}

TEST_F(KdMapDataTest, AMapOrObjectsReplyOfAnotherKindOffersToDownloadAgain) {
    NetworkData otherKind;
    otherKind.items.Set("mailDatas", JsonMap());
    const std::vector<std::function<void()>> receipts = {
        [&] { mapData->ReceiveSeasonMap(0, otherKind); },
        [&] { mapData->ReceiveDatas(otherKind); },
    };
    ASSERT_TRUE(Load());
    for (const auto& receive : receipts) {
        int downloads = 0;
        subscription = mapData->UpdatedDataAction.Subscribe([&downloads] { ++downloads; });
        receive();
        EXPECT_EQ(downloads, 0);
        EXPECT_EQ(MessageText(), "네트웍 오류가 발생하였습니다.\n네트웍 연결상태를 확인하신 후 다시 시도해 주세요.");
        AnswerMessage(true);
        ASSERT_TRUE(RunUntil([&] { return downloads > 0; }));
        EXPECT_TRUE(mapData->isLoadedSeasonMap());
        EXPECT_EQ(mapData->mapSize(), 30);
    }
}

TEST_F(KdMapDataTest, AMapOfTheWrongShapeOrOfUnknownTilesIsNotInstalled) {
    const auto install = [](KdMapData::Grid map, KdMapData::Grid high) { return KdMapData::IsSoundMap(map, high); };
    EXPECT_TRUE(install({{1, 21}, {21, 1}}, {{0, 1}, {1, 0}}));
    EXPECT_FALSE(install({{1, 21}, {21}}, {{0, 1}, {1}}));
    EXPECT_FALSE(install({{1, 21, 1}, {21, 1, 1}}, {{0, 1, 0}, {1, 0, 0}}));
    EXPECT_FALSE(install({{1, 21}, {21, 1}}, {{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_FALSE(install({{1, 21}, {21, 999}}, {{0, 1}, {1, 0}}));
}

}  // namespace
