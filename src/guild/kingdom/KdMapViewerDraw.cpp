// How the map viewer culls and draws the cells of its visible window.

#include <algorithm>
#include <set>

#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdMovePoint.h"
#include "guild/kingdom/KdObjectView.h"
#include "guild/kingdom/KdStructureUIView.h"
#include "guild/kingdom/KdTileView.h"
#include "guild/kingdom/KdUserView.h"

namespace {

constexpr int kPathPulse = 10;

}  // namespace

size_t KdMapViewer::CountTileViews() const {
    // The cast is there because this method is const while GetPool is called on a mutable manager.
    // A pool that does not exist counts as zero views.
    auto* pool = const_cast<ObjectPoolManager&>(poolManager).GetPool("KdTileView");
    return pool ? pool->GetWorkers().size() : 0;
}

// The pool name must be one that OnCreated lists, because the pool is used directly. Anchoring to
// the top left corner is what makes the negative y of mapScrPos count downwards.
Handle<Node> KdMapViewer::Place(std::string_view poolName, const Handle<Box>& layer, Vec2 position) {
    const Handle<Node> view = poolManager.GetPool(poolName)->Instantiate(Handle<Node>(&layer->node()));
    Box& box = *view->Get<Box>();
    box.SetAnchors({0, 1}, {0, 1});
    box.SetAnchoredPosition(position);
    return view;
}

// Adds only what is missing: cells that already have a tile are left as they are, so changed map
// data shows up through the rebuild in UpdatedDataAction, not here.
void KdMapViewer::Draw() {
    if (!isLoaded) return;
    // Must be stored before VisibleWindow, which reads it, and it also tells LateUpdate which
    // position has been drawn.
    currentScrollPosition = scrollRect->NormalizedPosition();
    const Rect window = VisibleWindow();
    // A map drawn whole keeps every view; culling there would only make the drawing find them missing.
    if (!drawAllMap) ReturnViewsOutside(window);

    // Fetched once and handed to each new cell, which looks for itself in it.
    const std::vector<Vec2> path = MyPath();
    bool isAnyNew = false;
    std::vector<Handle<KdTileView>> inOrder;
    const int size = mapData->mapSize();
    // Rows outside and columns inside give inOrder the sequence that Restack relies on.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!drawAllMap && !window.Contains(mapScrPos[x][y])) continue;
            // On a map 50 cells wide, cell (3,2) has the number 3 + 2 × 50 = 103.
            const auto found = tilesByCell.find(x + y * size);
            if (found == tilesByCell.end()) {
                DrawCell(x, y, path);
                isAnyNew = true;
            }
            // The lookup cannot fail, because DrawCell has just entered any tile that was missing.
            inOrder.push_back(tilesByCell.at(x + y * size));
        }
    }
    // Only new tiles can be out of the drawing order.
    if (isAnyNew) Restack(inOrder);
}

Rect KdMapViewer::VisibleWindow() const {
    const Vec2 scroll = currentScrollPosition;
    const Vec2 view = scrollRect->box().Size();
    const Vec2 content = ContentSize();
    // The origin is the lower left corner. With a content of 7400 × 3800, a view of 1000 × 600 and
    // both scroll values at 0.5, x is 3200 - 64 = 3136 and y is -160 - 1600 - 600 - 32 = -2392,
    // with a size of 1128 × 664. The middle is (3700, -2060), the very spot where ScrollToVector
    // puts cell (25,25).
    return {scroll.x * (content.x - view.x) - TILE_HALF_W,
            -TILE_FLOOR_H - (content.y - view.y) * (1 - scroll.y) - view.y - TILE_HALF_H, view.x + TILE_W,
            view.y + TILE_H};
}

void KdMapViewer::ReturnViewsOutside(const Rect& window) {
    if (ObjectPool* tiles = poolManager.GetPool("KdTileView")) {
        for (const Handle<Node>& tileNode : tiles->GetWorkers()) {
            if (window.Contains(tileNode->Get<Box>()->AnchoredPosition())) continue;
            const Handle<KdTileView> tile = tileNode->Get<KdTileView>();
            // Resources, structures, overlays and units hang on their tile and are not swept
            // separately, so they have to go back together with it.
            for (const Handle<KdObjectView>& object : tile->objectViews) {
                if (object) poolManager.Deactive(object->node());
            }
            // Without this, Draw would still find the returned tile under its number and leave the
            // cell blank when it scrolls back into view.
            tilesByCell.erase(tile->kdObject->x + tile->kdObject->y * mapData->mapSize());
            poolManager.Deactive(*tileNode);
        }
    }
    // DrawCell does not add path markers to a tile's objects, so they need a sweep of their own.
    // They share the position of their cell and leave the window together with its tile.
    if (ObjectPool* markers = poolManager.GetPool("MovePoint")) {
        for (const Handle<Node>& marker : markers->GetWorkers()) {
            if (!window.Contains(marker->Get<Box>()->AnchoredPosition())) poolManager.Deactive(*marker);
        }
    }
}

// Empty when the player has no unit on the map, in which case no cell gets a path marker.
std::vector<Vec2> KdMapViewer::MyPath() const {
    const int memberId = GuildManager::Instance()->myMemberInfo->id;
    const auto mine = std::ranges::find(mapData->userDatas, memberId, &KdUser::memberId);
    if (mine == mapData->userDatas.end()) return {};
    std::vector<Vec2> path = (*mine)->GetAllPathVector();
    // The unit's own cell goes first and becomes step 0. A unit on (4,4) with (5,4) and (6,5)
    // ahead gives three cells, numbered 0, 1 and 2 on their markers.
    path.insert(path.begin(), (*mine)->GetVector());
    return path;
}

void KdMapViewer::Restack(const std::vector<Handle<KdTileView>>& inOrder) {
    for (const Handle<KdTileView>& tile : inOrder) {
        // Moving each tile to the end in turn leaves the siblings in the order of the list. Its
        // objects follow at once, so they lie over their own tile and under the tiles that come
        // later.
        tile->node().SetAsLastSibling();
        for (const Handle<KdObjectView>& object : tile->objectViews) {
            if (object) object->node().SetAsLastSibling();
        }
    }
}

// View must be the component that the pool's nodes carry, since it is fetched from the node and
// used directly.
template <class View, class Foresee>
void KdMapViewer::ForeseeWith(std::string_view poolName, Foresee foresee) {
    // A view in use has its labels' boxes laid out; without one, a view out of the pool stands in for a moment.
    const std::vector<Handle<Node>> inUse = poolManager.GetPool(poolName)->GetWorkers();
    const Handle<Node> view = inUse.empty() ? Place(poolName, uiTransform, {}) : inUse.front();
    foresee(*view->Get<View>());
    // Only a borrowed view goes back; one in use belongs to a cell that is on show.
    if (inUse.empty()) poolManager.Deactive(*view);
}

void KdMapViewer::ForeseeLabels() {
    // Unit labels depend on the data, so the view is handed all units and not just those in the
    // window.
    ForeseeWith<KdUserView>("KdUserView", [this](const KdUserView& view) { view.ForeseeLabels(mapData->userDatas); });
    ForeseeWith<KdStructureUIView>("KdStructureUIView", [](const KdStructureUIView& view) { view.ForeseeLabels(); });
}

void KdMapViewer::ForeseePictures() {
    // Views out of the pool, shown each object in turn; their boxes take their sizes before they show any.
    const Handle<KdTileView> tile = Place("KdTileView", tileTransform, {})->Get<KdTileView>();
    const Handle<KdObjectView> resource = Place("KdResourceView", tileTransform, {})->Get<KdResourceView>();
    const Handle<KdObjectView> structure = Place("KdStructureView", tileTransform, {})->Get<KdStructureView>();
    Box::LayoutNow();
    std::set<int> tileIds;
    // Many cells share a tile id; the set has each picture foreseen once.
    for (const auto& column : mapData->map) tileIds.insert(column.begin(), column.end());
    for (const int id : tileIds) {
        // The tile belongs to no cell, hence -1 for both coordinates and no tap handler. It is not
        // entered in tilesByCell either, so Draw never takes it for a real one.
        tile->Init(id, -1, -1, {});
        tile->ForeseePicture();
    }
    for (const auto& each : mapData->resourceDatas) {
        resource->Init(each);
        resource->ForeseePicture();
    }
    for (const auto& each : mapData->structureDatas) {
        structure->Init(each);
        structure->ForeseePicture();
    }
    // Returned before the method ends; otherwise the three would stay among the map's views and
    // CountTileViews would count one tile too many.
    for (const Handle<KdObjectView>& view : {Handle<KdObjectView>(tile), resource, structure}) {
        poolManager.Deactive(view->node());
    }
}

void KdMapViewer::DrawCell(int x, int y, const std::vector<Vec2>& path) {
    using Type = KdStructure::Type;
    using Status = KdStructure::Status;
    const Vec2 position = mapScrPos[x][y];
    const Vec2 cell{static_cast<float>(x), static_cast<float>(y)};
    const Handle<KdTileView> tile = Place("KdTileView", tileTransform, position)->Get<KdTileView>();
    tile->Init(mapData->map[x][y], x, y, [this](KdTileView& touched) { TouchedAction(touched); });
    // Entered here because Draw looks the tile up right after this call, and ReturnViewsOutside
    // removes the entry again.
    tilesByCell[x + y * mapData->mapSize()] = tile;

    if (const auto resource = mapData->GetResource(cell)) {
        const Handle<KdObjectView> view = Place("KdResourceView", tileTransform, position)->Get<KdResourceView>();
        view->Init(resource);
        tile->AddObject(view, -1);
    }
    for (const auto& structure : mapData->GetAllStructures(cell)) {
        const Handle<KdObjectView> view = Place("KdStructureView", tileTransform, position)->Get<KdStructureView>();
        view->Init(structure);
        // A territory in Idle or Work counts as ground and is added with 0, where the other
        // objects of the cell are added with -1.
        const bool isGround = structure->type == Type::Territory &&
                              (structure->status == Status::Idle || structure->status == Status::Work);
        tile->AddObject(view, isGround ? 0 : -1);
        // Castles, towers and other buildings get an overlay in the upper layer in any status, a
        // territory only while in Confirm.
        if (structure->type != Type::Territory || structure->status == Status::Confirm) {
            const Handle<KdObjectView> overlay =
                Place("KdStructureUIView", uiTransform, position)->Get<KdStructureUIView>();
            overlay->Init(structure);
            tile->AddObject(overlay, -1);
        }
    }
    // Finds the first visit, so a path crossing a cell twice marks it with the earlier step.
    const auto step = std::ranges::find(path, cell);
    if (step != path.end()) {
        const Handle<Node> marker = Place("MovePoint", uiTransform, position);
        marker->Get<KdMovePoint>()->Init(static_cast<int>(step - path.begin()), kPathPulse);
        marker->SetAsLastSibling();
    }
    // All units on the cell share a single view, which takes over the whole list; an empty cell
    // gets none.
    if (auto units = mapData->GetAllUsers(cell); !units.empty()) {
        const Handle<KdUserView> view = Place("KdUserView", uiTransform, position)->Get<KdUserView>();
        view->Init(std::move(units));
        tile->AddObject(view, -1);
    }
    // Comes last, when the cell's resource, structures and units have all been added to the tile.
    tile->SetObjectDark(!mapData->IsVisible(x, y));
}
