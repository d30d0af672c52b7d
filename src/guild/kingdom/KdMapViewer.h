#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/framework/ObjectPool.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

class Box;
class KdMapData;
class KdMovePoint;
class KdObjectView;
class KdTileView;
class ScrollView;

/// The season's map as an isometric field of 128 × 64 diamonds in a scroll view: tiles, resources and structures
/// in one layer, progress bars, unit markers and the path in the layer above. Views exist only for the cells in
/// the visible window and come from pools; everything is rebuilt when the map data announces news. The
/// implementation is split: KdMapViewer.cpp enters, lays out and scrolls, KdMapViewerDraw.cpp culls and draws.
class KdMapViewer : public Component {
public:
    static constexpr int TILE_W = 128;
    static constexpr int TILE_H = 64;
    static constexpr int TILE_HALF_W = 64;
    static constexpr int TILE_HALF_H = 32;
    static constexpr int TILE_FLOOR_H = 160;

    Handle<KdMapData> mapData;
    Handle<KdMovePoint> touchedMovePoint;
    Handle<ScrollView> scrollRect;
    Handle<Box> tileTransform;
    Handle<Box> uiTransform;
    std::vector<std::vector<Vec2>> mapScrPos;
    Vec2 mapMarginSize;
    int pixelPerHigh = 10;
    bool drawAllMap = false;
    bool isLoaded = false;
    bool needInitializePosition = false;
    ObjectPoolManager poolManager;
    Vec2 currentScrollPosition{-1, -1};
    /// A tap on a tile, with its cell; the tile's panel listens.
    Event<Vec2> TouchedTile;
    /// While set, a tap on a tile marks it and goes here instead of to the tile's panel.
    std::function<void(KdTileView&)> tilePicker;

    static std::string GetHelpMessage();
    /// The screen position of a cell on a content of that width, with the margins of the view.
    static Vec2 Project(int x, int y, int height, float contentWidth, Vec2 margin, int pixelPerHigh);

    void Bind(Binder& bind) override;
    void ScrollToVector(Vec2 cell);
    void ShowHelpMessage(int season);
    void Draw();
    void ClearAll();
    void TouchedAction(KdTileView& tile);
    void InitDataEvent();
    void TouchedPreviousRankListButton();
    /// The season's guild ranking and its rewards; KdMapViewerRanks.cpp.
    void TouchedRankListButton();
    void TouchedRewardListButton();
    /// The tile views out of the pool now.
    size_t CountTileViews() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void LateUpdate() override;
    void UpdatedDataAction();
    Task LoadAfterAFrame();
    Task CheckOpenAttack();
    Handle<Node> Place(std::string_view pool, const Handle<Box>& layer, Vec2 position);
    void DrawCell(int x, int y, const std::vector<Vec2>& path);
    /// Has the glyphs made of every label that scrolling can bring into view, before the first scroll needs them.
    void ForeseeLabels();
    /// The same for the pictures of the tiles, resources and structures, whose views are placed only as their cells
    /// come into view.
    void ForeseePictures();
    template <class View, class Foresee>
    void ForeseeWith(std::string_view pool, Foresee foresee);
    /// The part of the content whose cells have views: the visible rectangle, widened by half a tile on each side.
    Rect VisibleWindow() const;
    /// Gives the views of the tiles and path markers outside `window` back to their pools.
    void ReturnViewsOutside(const Rect& window);
    /// The cells of the player's unit and of its path ahead, in the order of the steps.
    std::vector<Vec2> MyPath() const;
    /// Rows further down are drawn over those above them, and within a row, cells to the right over those to the left.
    static void Restack(const std::vector<Handle<KdTileView>>& inOrder);
    Vec2 ContentSize() const;

    Subscription dataSubscription;
    std::string introImage;
    /// The tiles on the map by cell number x + y × size, so that drawing finds them without a search.
    std::unordered_map<int, Handle<KdTileView>> tilesByCell;
};
