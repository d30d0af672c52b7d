/*
 * Drives the kingdom's map page and the editor laid over it as a player or developer would, by
 * scrolling, tapping and typing. Open puts the page in the scene and waits for its data; the first
 * opening shows a help message that has to be answered before going on. The viewer draws from one
 * KdMapData, and the editor writes into that same object, so tests copy the season's map before
 * changing it and compare afterwards. Closing the editor brings the season's map back after some
 * frames, which is why those checks wait with RunUntil.
 */
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/app/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapEditor.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdMovePoint.h"
#include "guild/kingdom/KdTileActionPanel.h"
#include "guild/kingdom/KdTileView.h"
#include "guild/kingdom/KingdomMember.h"
#include "support/screens/ScreenFixture.h"

namespace {

/// A guild member with the kingdom's page open on the world scene.
class KdMapViewerTest : public KingdomMember<ScreenFixture> {
protected:
    // Must run before anything reads viewer->mapData. The data arrives over several frames, so the
    // page is usable only once isLoaded is set. A failed assertion here leaves this helper but not
    // the test that called it.
    void Open() {
        page = Scene::Get().Instantiate("Prefabs/Kingdom/KingdomMap", &Named("Pages"));
        viewer = page->Get<KdMapViewer>();
        ASSERT_TRUE(RunUntil([&] { return viewer->isLoaded; }));
    }
    // Lets frames pass after Destroy, so that a following Open starts from a scene that has dealt
    // with the old page.
    void Close() {
        page->Destroy();
        RunFrames();
    }

    // Both handles are replaced by each Open and point to a destroyed page after Close.
    Handle<Node> page;
    Handle<KdMapViewer> viewer;
};

// A step in x goes 64 right and 32 down, a step in y 64 left and 32 down, starting from the middle
// of the content's width, 2000 / 2 = 1000. Each level of height lifts the cell by the last
// argument. For (3, 3) at height 2 the sideways steps cancel out, 6 × 32 = 192 goes down and 2 ×
// 10 = 20 comes back up.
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
    // The map has 30 by 30 cells of 128 by 64, and the content is larger than that by one whole
    // view in each direction.
    EXPECT_EQ(content, (Vec2{view.x + 30 * 128, view.y + 30 * 64}));

    // The unit's cell lies in the middle of the view across, and 160 below its middle.
    const Vec2 offset = viewer->scrollRect->Offset();
    // Screen positions count downwards as negative y while the offset is positive, hence the minus
    // sign in the second check.
    const Vec2 screen = viewer->mapScrPos[int(unit.x)][int(unit.y)];
    EXPECT_NEAR(screen.x - offset.x, view.x / 2, 1);
    EXPECT_NEAR(-screen.y - offset.y, view.y / 2 + KdMapViewer::TILE_FLOOR_H, 1);
    // The upper bound shows that only part of the map has tiles: all of it would take 900.
    EXPECT_GT(viewer->CountTileViews(), 20);
    EXPECT_LT(viewer->CountTileViews(), 200);

    // Outside the map nothing moves.
    viewer->ScrollToVector({40, 2});
    viewer->ScrollToVector({-1, 2});
    // Compared exactly, since a cell beyond either end of the map must leave the offset untouched
    // and not clamp to the nearest cell.
    EXPECT_EQ(viewer->scrollRect->Offset(), offset);

    // A new page has a new viewer, so what remembers that the help was shown must outlive the
    // page.
    Close();
    Open();
    EXPECT_EQ(MessageText(), "") << "once a season";
}

TEST_F(KdMapViewerTest, DraggingAcrossTheMapKeepsOnlyTheWindowsTiles) {
    Open();
    AnswerMessage(true);
    size_t most = 0;
    for (int step = 0; step <= 20; ++step) {
        // Runs from one corner of the content to the opposite one in 21 stops, with frames after
        // each so that the viewer can hand tiles from cells that left the window to those that
        // entered it.
        viewer->scrollRect->SetNormalizedPosition({step / 20.f, 1 - step / 20.f});
        RunFrames();
        most = std::max(most, viewer->CountTileViews());
    }
    EXPECT_LT(most, 200);
    // Back where it started, every cell of the window has its tile and no other tile is left.
    viewer->ScrollToVector(viewer->mapData->myUserInfo->GetVector());
    RunFrames();
    // Tiles are reused for other cells, so position and kdObject must change together. A tile that
    // took a new cell but kept its old place would fail here.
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
    // The page was already drawn when drawAllMap was set, so the update is raised by hand to have
    // the map laid out again under the new setting.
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
    // The subscription is kept in a variable so that it is still held when the tile is tapped
    // below.
    const Subscription listening = viewer->TouchedTile.Subscribe([&](Vec2 cell) { touched = cell; });
    const Vec2 unit = viewer->mapData->myUserInfo->GetVector();
    Handle<KdTileView> tile;
    // Tiles come from a pool in no promised order, so the unit's tile is found by the cell it
    // shows.
    for (const Handle<Node>& each : viewer->poolManager.GetPool("KdTileView")->GetWorkers()) {
        if (each->Get<KdTileView>()->kdObject->GetVector() == unit) tile = each->Get<KdTileView>();
    }
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->colliderOffsetY, KdTileView::kRaisedColliderOffset) << "the castle stands there";
    EXPECT_TRUE(tile->IsRaycastLocationValid({0, 20}));
    // The hit area is not the tile's whole rectangle: 60 across is still within half the width of
    // 128, yet with 10 down it misses.
    EXPECT_FALSE(tile->IsRaycastLocationValid({60, -10}));
    tile->TouchedButton();
    EXPECT_EQ(touched, unit);
    EXPECT_TRUE(viewer->touchedMovePoint->node().IsActive());
    EXPECT_EQ(viewer->touchedMovePoint->targetColor, Color::FromBytes(0, 0, 255));
}

// ColorAt takes the time as an argument, so no frames are needed. Each point starts a tenth of a
// second after the one before it: the third at 1.2 is where the first is at 1.0. Half a second
// into the pulse the colour is halfway to white.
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
    // These are copies, taken because GenerateMap writes its result into the same data.
    const auto map = data.map;
    const auto high = data.high;
    const auto resources = data.resourceDatas.size();
    KdMapEditor& editor = *page->Add<KdMapEditor>();
    editor.mapViewer = viewer;
    // The same season, tile sets and size must give the same map again, so all three are set
    // before GenerateMap runs. The map is compared cell by cell, the resources by their number.
    editor.season = data.season;
    editor.InitTileSet();
    editor.generator().mapSize = 30;
    editor.GenerateMap();
    EXPECT_EQ(data.map, map);
    EXPECT_EQ(data.high, high);
    editor.GenerateResourceWithArguments();
    EXPECT_EQ(data.resourceDatas.size(), resources);
}

/// The map editor's panel over the kingdom's page, as the developer panel opens it.
class KdMapEditorTest : public KdMapViewerTest {
protected:
    // Throws where other helpers assert, because gtest's fatal assertions work only in functions
    // that return void. The help is answered first so that its message does not stay over the
    // panel. The returned editor lives as long as the page does.
    KdMapEditor& OpenEditor() {
        Open();
        AnswerMessage(true);
        KdMapEditor::Show();
        const auto editor = page->GetInChildren<KdMapEditor>();
        if (!editor || !editor->node().IsActive()) throw std::logic_error("the editor did not open");
        return *editor;
    }
    /// The fields of that name, in the panel's order.
    static std::vector<Handle<InputField>> Fields(const KdMapEditor& editor, std::string_view name) {
        auto fields = editor.node().GetAllInChildren<InputField>();
        std::erase_if(fields, [&](const auto& field) { return field->node().name != name; });
        return fields;
    }
    // Fills the first field of that name; at() throws if there is none, so a renamed field fails
    // the test at once.
    static void Type(const KdMapEditor& editor, std::string_view name, const std::string& text) {
        Fields(editor, name).at(0)->SetText(text);
    }
};

TEST_F(KdMapEditorTest, EverySettingOfTheGeneratorIsOneOfThePanelsFields) {
    KdMapEditor& editor = OpenEditor();
    const KdMapGenerator& made = editor.generator();
    const struct {
        const char* field;
        const char* typed;
        double expected;
        // Read through a function, since the value has to be fetched after InitTileSet and not
        // when the table is built. The fractions used, 0.25 and 0.5, are exact in binary, so
        // comparing them with == holds for a float as well.
        std::function<double()> setting;
    } settings[] = {
        {"seasonField", "7", 7, [&] { return editor.season; }},
        {"mapSizeField", "12", 12, [&] { return made.mapSize; }},
        {"deathLimitField", "2", 2, [&] { return made.deathLimit; }},
        {"birthLimitField", "6", 6, [&] { return made.birthLimit; }},
        {"initWaterChanceField", "0.25", 0.25, [&] { return made.initWaterChance; }},
        {"numberOfStepsField", "3", 3, [&] { return made.numberOfSteps; }},
        {"heightLimitField", "4", 4, [&] { return made.heightLimit; }},
        {"initHeightChanceField", "0.5", 0.5, [&] { return made.initHeightChance; }},
        {"heightBirthLimitField", "7", 7, [&] { return made.heightBirthLimit; }},
        {"genResourceAreaSizeField", "11", 11, [&] { return made.genResourceAreaSize; }},
        {"genResourceMinDistanceField", "8", 8, [&] { return made.genResourceMinDistance; }},
        {"genResourceTargetField", "Snow", 1, [&] { return static_cast<int>(editor.genResourceTarget); }},
        {"genResourceTypeField", "AncientRuin", 1, [&] { return static_cast<int>(editor.genResourceType); }},
        {"playerIdField", "777", 777, [&] { return editor.playerId; }},
    };
    for (const auto& each : settings) Type(editor, each.field, each.typed);
    const auto bands = Fields(editor, "tileSetFields");
    // Rows start out filled, so they are emptied first. An empty row makes no band, which leaves
    // exactly the two typed below.
    for (const auto& band : bands) band->SetText("");
    bands.at(0)->SetText("Water 0 0");
    // A band reads as terrain, fill rate, transition rate; the doubled space checks that extra
    // blanks between words are skipped.
    bands.at(1)->SetText("Lava  0.5 0.25");
    const auto rules = Fields(editor, "ruleFields");
    for (const auto& rule : rules) rule->SetText("");
    // The rule stands in the fourth row with empty ones before it. Those add no lines, and the
    // words come out joined by tabs with a line break at the end.
    rules.at(3)->SetText("Grass MonsterTower 9 2");
    Type(editor, "serverField", "live");
    Type(editor, "copyImageField", "Snow2");
    const auto pictures = Fields(editor, "tileSpriteFields");
    pictures.at(1)->SetText("Lava3  Lava1");
    // The third row has pictures but its band was emptied above, so this text must not reach
    // tileSprites.
    pictures.at(2)->SetText("Snow1");
    // Typing alone changes no setting checked here; this call reads the fields into the editor and
    // its generator.
    editor.InitTileSet();
    for (const auto& each : settings) EXPECT_EQ(each.setting(), each.expected) << each.field;
    ASSERT_EQ(made.tileSets.size(), 2);
    EXPECT_EQ(made.tileSets[1].type, KdMapGenerator::Terrain::Lava);
    EXPECT_FLOAT_EQ(made.tileSets[1].fillRate, 0.5f);
    EXPECT_FLOAT_EQ(made.tileSets[1].transRate, 0.25f);
    EXPECT_FALSE(made.tileSets[1].tileBases.empty()) << "the band has the table's lava tiles";
    EXPECT_EQ(made.genResourceArguments, "Grass\tMonsterTower\t9\t2\n");
    EXPECT_EQ(editor.server, "live");
    EXPECT_EQ(editor.copyImage, "Snow2");
    // A band's pictures go with its band; a row without a band has none.
    EXPECT_EQ(editor.tileSprites, (std::vector<std::vector<std::string>>{{"Water"}, {"Lava3", "Lava1"}}));

    // What cannot be read keeps the setting: a word for a number, an unknown terrain, a band of one terrain twice.
    Type(editor, "mapSizeField", "twelve");
    Type(editor, "genResourceTargetField", "Moon");
    // Lava is still in the second row, so the third row repeats it. InitTileSet then returns false
    // with a message, and the two tile sets made before stay in place.
    bands.at(2)->SetText("Lava 0.1 0.1");
    EXPECT_FALSE(editor.InitTileSet());
    EXPECT_EQ(MessageText(), "같은 지형의 띠가 둘 있습니다.");
    EXPECT_EQ(made.mapSize, 12);
    EXPECT_EQ(editor.genResourceTarget, KdMapGenerator::Terrain::Snow);
    EXPECT_EQ(made.tileSets.size(), 2);
}

TEST_F(KdMapEditorTest, EachBandShowsTheIdsOfItsTileSetAndThePicturesItsFieldsName) {
    KdMapEditor& editor = OpenEditor();
    const auto idTexts = editor.node().GetAllInChildren<Text>();
    // The texts are looked up once, but their content is read at each call, so the same row can be
    // checked before and after the tile sets are made.
    const auto idsOfRow = [&](size_t row) {
        std::vector<Handle<Text>> texts;
        for (const auto& text : idTexts) {
            if (text->node().name == "tileBaseTexts") texts.push_back(text);
        }
        return texts.at(row)->GetText();
    };
    // The bands begin with the pictures of their terrain, and the tile sets are empty until they are made.
    EXPECT_EQ(Fields(editor, "tileSpriteFields").at(1)->GetText(), "Snow1 Snow2 Snow3");
    EXPECT_EQ(idsOfRow(1), "");
    Tap(*Named("InitTileSetButton", &editor.node()).Get<Button>());
    EXPECT_EQ(idsOfRow(0), "#1");
    EXPECT_EQ(idsOfRow(1), "#11 #12 #13");

    auto previews = editor.node().GetAllInChildren<Image>();
    std::erase_if(previews, [](const auto& image) { return image->node().name != "tileSpritePreviews"; });
    // Seven rows of three pictures in one flat list: row 1 begins at index 3 and ends at 5.
    ASSERT_EQ(previews.size(), 7 * 3);
    // The previews follow the typed text without InitTileSet. The first word has a sprite, the
    // second names none, and the third place has no word, so only index 3 is shown.
    Fields(editor, "tileSpriteFields").at(1)->SetText("Lava2 Nowhere");
    EXPECT_TRUE(previews[3]->node().IsActiveSelf());
    EXPECT_EQ(previews[3]->GetSprite(), ResourceManager::kingdomTiles.FindSprite("Lava2"));
    EXPECT_FALSE(previews[4]->node().IsActiveSelf()) << "no such picture";
    EXPECT_FALSE(previews[5]->node().IsActiveSelf());
    const Handle<Image> copy = Named("copyImagePreview", &editor.node()).Get<Image>();
    EXPECT_FALSE(copy->node().IsActiveSelf());
    Type(editor, "copyImageField", "Desert3");
    EXPECT_EQ(copy->GetSprite(), ResourceManager::kingdomTiles.FindSprite("Desert3"));
    EXPECT_TRUE(copy->node().IsActiveSelf());
}

TEST_F(KdMapEditorTest, ACopyTakesTwoTapsOnTheMapAndGivesTheSecondCellTheFirstOnesTile) {
    KdMapEditor& editor = OpenEditor();
    KdMapData& data = *viewer->mapData;
    // Two tiles in view of different terrain and height.
    Handle<KdTileView> source;
    Handle<KdTileView> target;
    for (const Handle<Node>& each : viewer->poolManager.GetPool("KdTileView")->GetWorkers()) {
        const Handle<KdTileView> tile = each->Get<KdTileView>();
        const KdObject& cell = *tile->kdObject;
        if (!source) {
            // The first tile is the source, and the target must differ from it in both terrain and
            // height. If one of them were equal, the check on it would pass without any copy being
            // made.
            source = tile;
        } else if (data.map[cell.x][cell.y] != data.map[source->kdObject->x][source->kdObject->y] &&
                   data.high[cell.x][cell.y] != data.high[source->kdObject->x][source->kdObject->y]) {
            target = tile;
            break;
        }
    }
    ASSERT_TRUE(target);
    // Copied by value before the taps, because tile views are pooled and may show another cell
    // once the map is redrawn.
    const KdObject from = *source->kdObject;
    const KdObject to = *target->kdObject;
    const auto seasonMap = data.map;

    // Starts the picking: the first tap after it chooses the tile to copy and the second the cell
    // that receives it.
    Tap(*Named("CopyTileButton", &editor.node()).Get<Button>());
    source->TouchedButton();
    target->TouchedButton();
    EXPECT_EQ(data.map[to.x][to.y], data.map[from.x][from.y]);
    EXPECT_EQ(data.high[to.x][to.y], data.high[from.x][from.y]);
    const auto picture = [&](const KdObject& cell) {
        // Finds a tile by its node's name, which carries the cell, so it does not depend on which
        // pooled view shows that cell now.
        const std::string name = "KdTile " + std::to_string(cell.x) + "-" + std::to_string(cell.y);
        return Named(name, &viewer->node()).Get<Image>()->GetSprite();
    };
    EXPECT_EQ(picture(to), picture(from));
    EXPECT_FALSE(KdTileActionPanel::Instance()->node().IsActiveSelf()) << "the taps pick, and open no panel";

    // The copy ends the picking: the next tap is the tile panel's again.
    target->TouchedButton();
    EXPECT_TRUE(KdTileActionPanel::Instance()->node().IsActiveSelf());
    KdTileActionPanel::Instance()->Hide();
    Named("Close", &editor.node()).Get<Button>()->Click();
    ASSERT_TRUE(RunUntil([&] { return data.map == seasonMap; })) << "a copied tile is no tile of the season";
}

TEST_F(KdMapEditorTest, AMapOfTheEditorsStaysUntilThePanelClosesAndTheSeasonsMapComesBack) {
    KdMapEditor& editor = OpenEditor();
    KdMapData& data = *viewer->mapData;
    const auto seasonMap = data.map;
    EXPECT_EQ(Fields(editor, "mapSizeField").at(0)->GetText(), "30") << "it begins at the size of the map in view";
    Type(editor, "mapSizeField", "12");
    int downloads = 0;
    // Subscribed before the button is tapped, so the update that follows cannot be missed. The map
    // may arrive some frames later, hence the wait on the count.
    const Subscription counting = data.UpdatedDataAction.Subscribe([&] { ++downloads; });
    Tap(*Named("GenerateMapButton", &editor.node()).Get<Button>());
    ASSERT_TRUE(RunUntil([&] { return downloads > 0; }));
    EXPECT_EQ(data.mapSize(), 12);
    EXPECT_EQ(viewer->mapScrPos.size(), 12) << "the view is laid out again for the new map";

    // The fixture's page fills the screen, so that the panel's top lies beyond it.
    Named("Close", &editor.node()).Get<Button>()->Click();
    EXPECT_FALSE(editor.node().IsActive());
    ASSERT_TRUE(RunUntil([&] { return data.map == seasonMap; }));
    EXPECT_TRUE(data.isPlayMode);
}

TEST_F(KdMapEditorTest, ResourcesSpreadOverTheSeasonsMapGoWhenThePanelCloses) {
    KdMapEditor& editor = OpenEditor();
    KdMapData& data = *viewer->mapData;
    // Compares the cells in list order instead of the resource objects, since reloading the season
    // may build new objects for the same places.
    const auto seasonCells = [&] {
        std::vector<Vec2> cells;
        for (const auto& resource : data.resourceDatas) cells.push_back(resource->GetVector());
        return cells;
    };
    const auto season = seasonCells();
    Tap(*Named("GenerateBatchButton", &editor.node()).Get<Button>());
    // Without this the last check could pass at once on a list that never changed.
    ASSERT_NE(seasonCells(), season) << "the batch spreads its own";
    Named("Close", &editor.node()).Get<Button>()->Click();
    EXPECT_TRUE(RunUntil([&] { return seasonCells() == season; }));
}

// Open is not called, so there is no map for the editor to work on. Show must answer with the
// message alone and leave no editor in the scene.
TEST_F(KdMapEditorTest, WithoutTheKingdomsMapInViewTheEditorSaysSo) {
    KdMapEditor::Show();
    EXPECT_EQ(MessageText(), "왕국 지도를 연 후에 사용할 수 있습니다.");
    EXPECT_EQ(MessageTitle(), "");
    EXPECT_TRUE(Scene::Get().FindAll<KdMapEditor>(true).empty());
}

}  // namespace
