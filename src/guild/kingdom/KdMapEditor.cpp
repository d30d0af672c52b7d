/*
 * Lets a developer change the map of an open KdMapViewer in place. The buttons read the panel's
 * settings into the generator, and its grids or resources are written straight into the viewer's
 * KdMapData. hasChangedMap records such a write, and Hide then downloads the season's map again.
 * Copying a tile works by lending the viewer a tilePicker that receives the next taps.
 */
#include "guild/kingdom/KdMapEditor.h"

#include <algorithm>

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdTileView.h"

REGISTER_COMPONENT(KdMapEditor);

namespace {

using Generator = KdMapGenerator;

// The generator counts the kinds as the tables do.
static_assert(static_cast<int>(Generator::Terrain::Lava) == static_cast<int>(KdTileBase::Type::Lava));
// Kinds are cast by number in both directions, in GenerateResources and Install, so a shifted
// number must stop the build.
static_assert(static_cast<int>(Generator::Bonus::AncientRuin) == static_cast<int>(KdResource::Type::AncientRuin));

/// The pictures of a terrain's tiles, lowest id first, which is the order the generator climbs them by height.
std::vector<std::string> PicturesOf(Generator::Terrain terrain) {
    auto rows = KdTileBase::GetBases(static_cast<KdTileBase::Type>(terrain));
    std::ranges::stable_sort(rows, {}, &KdTileBase::id);
    std::vector<std::string> pictures;
    for (const auto& row : rows) pictures.push_back(row->rsCode);
    return pictures;
}

std::string CellName(const KdTileView& tile) {
    // The cell with x 3 and y 5 is shown as "3-5".
    return std::to_string(tile.kdObject->x) + "-" + std::to_string(tile.kdObject->y);
}

}  // namespace

void KdMapEditor::Show() {
    const auto viewers = Scene::Get().FindAll<KdMapViewer>();
    if (viewers.empty()) {
        QZMsgBox::Show(Localization::Format("왕국 지도를 연 후에 사용할 수 있습니다."), "");
        return;
    }
    const Handle<KdMapViewer> viewer = viewers.front();
    // Hide only deactivates the panel, so an editor already under the viewer is used again with
    // its settings; the setup below runs for a new one only.
    Handle<KdMapEditor> editor = viewer->node().GetInChildren<KdMapEditor>();
    if (!editor) {
        editor = Instantiate<KdMapEditor>("Prefabs/Kingdom/KdMapEditor", &viewer->node(), false);
        editor->mapViewer = viewer;
        // It begins where the view is: its season, at its size, each band with its terrain's pictures.
        editor->season = viewer->mapData->season;
        // A viewer without a map has size 0, and the generator then keeps its own size.
        if (viewer->mapData->mapSize() > 0) editor->tool.mapSize = viewer->mapData->mapSize();
        for (const auto& band : editor->tool.tileSets) editor->tileSprites.push_back(PicturesOf(band.type));
        editor->ShowSettings();
    }
    editor->node().SetAsLastSibling();
    editor->node().SetActive(true);
}

bool KdMapEditor::OnPressedBackKey() {
    Hide();
    return true;
}

void KdMapEditor::Hide() {
    if (hasChangedMap && mapViewer) {
        KdMapData& data = *mapViewer->mapData;
        // Must be true before the download, because AcceptDatas starts the goal check again only
        // in play mode.
        data.isPlayMode = true;
        // The season's map comes back as the kingdom opens, at the player's unit.
        mapViewer->needInitializePosition = true;
        data.LoadSeasonMap(0);
        hasChangedMap = false;
    }
    node().SetActive(false);
}

void KdMapEditor::OnActivated() {
    ListenToPictures();
    ShowPictures();
}

void KdMapEditor::OnDeactivated() {
    // A copy left half done is no copy.
    if (mapViewer && mapViewer->tilePicker) copyStatusText->SetText("");
    // Comes after the test above, which takes a tilePicker that is still set as the sign of an
    // unfinished copy.
    StopPicking();
}

void KdMapEditor::TouchedInitTileSet() {
    InitTileSet();
}

void KdMapEditor::TouchedGenerateMap() {
    // Two bands with the same terrain stop the generation, and the map in the view stays.
    if (InitTileSet()) GenerateMap();
}

// The order matters. The season and settings are read first, because Reseed builds a new generator
// from them, and the tile definitions go in last, because Reseed replaces the generator that holds
// them. When the bands are refused, the rest is still done with the earlier bands.
bool KdMapEditor::InitTileSet() {
    ReadSeason();
    ReadSettings();
    const bool isSound = ReadTileSets();
    Reseed();
    std::vector<Generator::TileDefinition> definitions;
    // The kinds are walked by number from 0 up to and including Stone, so a kind numbered after
    // Stone would be left out.
    for (int kind = 0; kind <= static_cast<int>(KdTileBase::Type::Stone); ++kind) {
        for (const auto& row : KdTileBase::GetBases(static_cast<KdTileBase::Type>(kind))) {
            definitions.push_back({row->id, static_cast<Generator::Terrain>(kind)});
        }
    }
    tool.InitTileSet(definitions);
    ShowPictures();
    if (!isSound) QZMsgBox::Show(Localization::Format("같은 지형의 띠가 둘 있습니다."), "");
    return isSound;
}

void KdMapEditor::GenerateMap() {
    KdMapData& data = *mapViewer->mapData;
    // Drawn as the server draws a season's map, so that the preview of a season is that season's map.
    auto made = tool.GenerateSeasonGrids();
    // Turned off before the download below, so that its reply does not start a new goal check.
    data.isPlayMode = false;
    data.InitMapData(std::move(made.map), std::move(made.high));
    // Must be set before UpdateDatas, whose request carries it; otherwise the objects would belong
    // to the season shown before.
    data.season = season;
    hasChangedMap = true;
    data.UpdateDatas(-1);
}

void KdMapEditor::GenerateResources() {
    ReadSettings();
    tool.genResourceTarget = genResourceTarget;
    tool.genResourceType = genResourceType;
    std::vector<Generator::PlacedResource> placed;
    // The resources on the map are handed to the generator, because Install replaces the whole
    // list with what comes back. Unlike InitTileSet, this does not reseed.
    for (const auto& resource : mapViewer->mapData->resourceDatas) {
        placed.push_back({static_cast<Generator::Bonus>(resource->type), resource->x, resource->y, resource->bonus,
                          resource->remain, resource->total});
    }
    Install(tool.GenerateResources(mapViewer->mapData->map, placed));
}

void KdMapEditor::GenerateResourceWithArguments() {
    ReadSettings();
    Install(tool.GenerateResourceWithArguments(mapViewer->mapData->map));
}

void KdMapEditor::Install(const std::vector<Generator::PlacedResource>& placed) {
    KdMapData& data = *mapViewer->mapData;
    // What is not in placed disappears from the view, so a caller that wants to keep resources
    // must include them.
    data.resourceDatas.clear();
    for (const auto& each : placed) {
        auto resource = std::make_shared<KdResource>();
        resource->type = static_cast<KdResource::Type>(each.type);
        resource->x = each.x;
        resource->y = each.y;
        resource->bonus = each.bonus;
        resource->remain = each.remain;
        resource->total = each.total;
        data.resourceDatas.push_back(std::move(resource));
    }
    hasChangedMap = true;
    data.UpdatedDataAction();
}

void KdMapEditor::CopyTileView(const KdTileView& source, KdTileView& target) {
    target.tileBase = source.tileBase;
    target.UpdateUI();
    KdMapData& data = *mapViewer->mapData;
    const KdObject& from = *source.kdObject;
    const KdObject& to = *target.kdObject;
    // The target's picture has changed by now. If either cell lies outside the map, the grids and
    // hasChangedMap stay as they are.
    if (!data.IsInside(from.x, from.y) || !data.IsInside(to.x, to.y)) return;
    data.map[to.x][to.y] = data.map[from.x][from.y];
    data.high[to.x][to.y] = data.high[from.x][from.y];
    hasChangedMap = true;
}

void KdMapEditor::TouchedCopyTile() {
    copySource = {};
    mapViewer->tilePicker = WhileAlive([this](KdTileView& tile) { PickTile(tile); });
    copyStatusText->SetText(Localization::Format("복사할 타일을 누르세요."));
}

void KdMapEditor::PickTile(KdTileView& tile) {
    // A pooled view that scrolled away may stand for another cell by now, so the source is chosen again.
    if (!copySource || !copySource->node().IsActive() || copySource->kdObject->GetVector() != copyCell) {
        copySource = Handle<KdTileView>(&tile);
        copyCell = tile.kdObject->GetVector();
        copyStatusText->SetText(Localization::Format("{0} 타일을 받을 타일을 누르세요.", CellName(tile)));
        return;
    }
    CopyTileView(*copySource, tile);
    copyStatusText->SetText(
        Localization::Format("{0} 타일을 {1} 타일에 복사했습니다.", CellName(*copySource), CellName(tile)));
    // Called last, because the text above still needs copySource, which this clears.
    StopPicking();
}

void KdMapEditor::StopPicking() {
    copySource = {};
    if (mapViewer) mapViewer->tilePicker = nullptr;
}
