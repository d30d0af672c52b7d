/*
 * Shows one map cell, collects the views that stand on it and turns a tap inside its diamond into
 * a call of TouchedAction. Init prepares the tile for a cell and overwrites what an earlier one
 * left behind. AddObject comes after it, since it may raise the diamond that the hit shape reads
 * at every test.
 */
#include "guild/kingdom/KdTileView.h"

#include <cmath>

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "guild/kingdom/KdUserView.h"

REGISTER_COMPONENT(KdTileView);

void KdTileView::Bind(Binder& bind) {
    KdObjectView::Bind(bind);
    bind.Handler("TouchedButton", &KdTileView::TouchedButton);
}

void KdTileView::OnCreated() {
    KdObjectView::OnCreated();
    box().hitShape = [this](Vec2 point) { return IsRaycastLocationValid(point); };
}

void KdTileView::Init(int tileId, int x, int y, std::function<void(KdTileView&)> touchedAction) {
    tileBase = KdTileBase::GetBase(tileId);
    // OnDeactivated empties the object list but leaves this offset, so a tile raised for its
    // former cell is lowered here.
    colliderOffsetY = kColliderOffset;
    auto object = std::make_shared<KdObject>();
    object->id = tileId;
    object->x = x;
    object->y = y;
    kdObject = std::move(object);
    // The picture is named by its cell, so that a script can touch the tile; the tile keeps its pool's name.
    if (objectImage) objectImage->node().name = "KdTile " + std::to_string(x) + "-" + std::to_string(y);
    TouchedAction = std::move(touchedAction);
    objectViews.clear();
    UpdateUI();
}

void KdTileView::UpdateUI() {
    // An unknown terrain gets an empty sprite, which replaces the picture of the cell shown
    // before.
    if (objectImage)
        objectImage->SetSprite(tileBase ? ResourceManager::kingdomTiles.GetSprite(tileBase->rsCode) : Sprite());
}

void KdTileView::AddObject(const Handle<KdObjectView>& view, int index) {
    // Units leave the diamond where it is; a view of another kind raises it by 20.
    if (!dynamic_cast<KdUserView*>(view.Get())) colliderOffsetY = kRaisedColliderOffset;
    // With three views, indexes 0 to 3 insert at that place, while -1 or 4 append.
    if (index < 0 || index > static_cast<int>(objectViews.size())) {
        objectViews.push_back(view);
    } else {
        objectViews.insert(objectViews.begin() + index, view);
    }
}

void KdTileView::TouchedButton() {
    if (TouchedAction) TouchedAction(*this);
}

bool KdTileView::IsRaycastLocationValid(Vec2 point) const {
    if (!node().IsActive()) return false;
    const float centreY = colliderOffsetY - kColliderBase;
    // The centre lies at 0, or at 20 when raised. On a flat tile (32, 16) gives 0.5 + 0.5 = 1 and
    // still counts, while (40, 16) gives 1.125 and misses.
    return std::abs(point.x) / kHalfWidth + std::abs(point.y - centreY) / kHalfHeight <= 1;
}
