#include "engine/ui/ScrollView.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapEditor.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdMovePoint.h"
#include "guild/kingdom/KdTileView.h"
#include "guild/kingdom/KingdomMember.h"
#include "support/screens/ScreenFixture.h"

namespace {

/// A guild member with the kingdom's page open on the world scene.
class KdMapViewerTest : public KingdomMember<ScreenFixture> {
protected:
    void Open() {
        page = Scene::Get().Instantiate("Prefabs/Kingdom/KingdomMap", &Named("Pages"));
        viewer = page->Get<KdMapViewer>();
        ASSERT_TRUE(RunUntil([&] { return viewer->isLoaded; }));
    }
    void Close() {
        page->Destroy();
        RunFrames();
    }

    Handle<Node> page;
    Handle<KdMapViewer> viewer;
};

TEST(KdMapViewerProjection, CellsLieOnADiamondRaisedByTheirHeight) {
    const Vec2 margin{360, 500};
    const std::tuple<int, int, int, Vec2> cases[] = {
        {0, 0, 0, {1000, -660}},
        {1, 0, 0, {1064, -692}},
        {0, 1, 0, {936, -692}},
        {3, 3, 2, {1000, -660 - 192 + 20}},
    };
    for (const auto& [x, y, height, screen] : cases) {
        EXPECT_EQ(KdMapViewer::Project(x, y, height, 2000, margin, 10), screen) << x << "," << y;
    }
}

TEST_F(KdMapViewerTest, TheMapOpensAtTheUnitWithTheHelpOnceASeason) {
    Open();
    EXPECT_THAT(MessageText(), testing::HasSubstr("왕국 소개"));
    AnswerMessage(true);
    const KdMapData& data = *viewer->mapData;
    const Vec2 unit = data.myUserInfo->GetVector();
    const Vec2 content = viewer->scrollRect->Content().Size();
    const Vec2 view = viewer->scrollRect->box().Size();
    EXPECT_EQ(content, (Vec2{view.x + 30 * 128, view.y + 30 * 64}));

    // The unit's cell lies in the middle of the view across, and 160 below its middle.
    const Vec2 offset = viewer->scrollRect->Offset();
    const Vec2 screen = viewer->mapScrPos[int(unit.x)][int(unit.y)];
    EXPECT_NEAR(screen.x - offset.x, view.x / 2, 1);
    EXPECT_NEAR(-screen.y - offset.y, view.y / 2 + KdMapViewer::TILE_FLOOR_H, 1);
    EXPECT_GT(viewer->CountTileViews(), 20);
    EXPECT_LT(viewer->CountTileViews(), 200);

    // Outside the map nothing moves.
    viewer->ScrollToVector({40, 2});
    viewer->ScrollToVector({-1, 2});
    EXPECT_EQ(viewer->scrollRect->Offset(), offset);

    Close();
    Open();
    EXPECT_EQ(MessageText(), "") << "once a season";
}

TEST_F(KdMapViewerTest, DraggingAcrossTheMapKeepsOnlyTheWindowsTiles) {
    Open();
    AnswerMessage(true);
    size_t most = 0;
    for (int step = 0; step <= 20; ++step) {
        viewer->scrollRect->SetNormalizedPosition({step / 20.f, 1 - step / 20.f});
        RunFrames();
        most = std::max(most, viewer->CountTileViews());
    }
    EXPECT_LT(most, 200);
    // Back where it started, every cell of the window has its tile and no other tile is left.
    viewer->ScrollToVector(viewer->mapData->myUserInfo->GetVector());
    RunFrames();
    for (const Handle<Node>& tile : viewer->poolManager.GetPool("KdTileView")->GetWorkers()) {
        const Vec2 at = tile->Get<Box>()->AnchoredPosition();
        const auto& cell = tile->Get<KdTileView>()->kdObject;
        EXPECT_EQ(at, viewer->mapScrPos[cell->x][cell->y]);
    }
}

TEST_F(KdMapViewerTest, AMapDrawnWholeKeepsEveryTileWhileItScrolls) {
    Open();
    AnswerMessage(true);
    viewer->drawAllMap = true;
    viewer->mapData->UpdatedDataAction();
    for (const float share : {0.f, 1.f, 0.5f}) {
        viewer->scrollRect->SetNormalizedPosition({share, share});
        RunFrames();
        EXPECT_EQ(viewer->CountTileViews(), 30 * 30) << share;
    }
}

TEST_F(KdMapViewerTest, ATapMarksTheTileAndNamesItsCell) {
    Open();
    AnswerMessage(true);
    std::optional<Vec2> touched;
    const Subscription listening = viewer->TouchedTile.Subscribe([&](Vec2 cell) { touched = cell; });
    const Vec2 unit = viewer->mapData->myUserInfo->GetVector();
    Handle<KdTileView> tile;
    for (const Handle<Node>& each : viewer->poolManager.GetPool("KdTileView")->GetWorkers()) {
        if (each->Get<KdTileView>()->kdObject->GetVector() == unit) tile = each->Get<KdTileView>();
    }
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->colliderOffsetY, KdTileView::kRaisedColliderOffset) << "the castle stands there";
    EXPECT_TRUE(tile->IsRaycastLocationValid({0, 20}));
    EXPECT_FALSE(tile->IsRaycastLocationValid({60, -10}));
    tile->TouchedButton();
    EXPECT_EQ(touched, unit);
    EXPECT_TRUE(viewer->touchedMovePoint->node().IsActive());
    EXPECT_EQ(viewer->touchedMovePoint->targetColor, Color::FromBytes(0, 0, 255));
}

TEST(KdMovePoint, APulseRunsFromTheTargetColourToWhiteAlongThePath) {
    KdMovePoint first;
    first.Init(0, 10);
    KdMovePoint third;
    third.Init(2, 10);
    EXPECT_EQ(first.ColorAt(1.0), KdMovePoint::kPathColor);
    EXPECT_EQ(third.ColorAt(1.2), KdMovePoint::kPathColor) << "two tenths later";
    EXPECT_EQ(first.ColorAt(1.5), Lerp(KdMovePoint::kPathColor, Color::White(), 0.5f));
}

}  // namespace

namespace {

TEST_F(KdMapViewerTest, ThePreviewOfASeasonIsTheServersMapOfIt) {
    Open();
    AnswerMessage(true);
    KdMapData& data = *viewer->mapData;
    const auto map = data.map;
    const auto high = data.high;
    const auto resources = data.resourceDatas.size();
    KdMapEditor& editor = *page->Add<KdMapEditor>();
    editor.mapViewer = viewer;
    editor.season = data.season;
    editor.InitTileSet();
    editor.generator().mapSize = 30;
    editor.GenerateMap();
    EXPECT_EQ(data.map, map);
    EXPECT_EQ(data.high, high);
    editor.GenerateResourceWithArguments();
    EXPECT_EQ(data.resourceDatas.size(), resources);
}

}  // namespace
