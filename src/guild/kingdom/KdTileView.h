#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "guild/kingdom/KdObjectView.h"
#include "guild/kingdom/KdTileBase.h"

/// One tile of the kingdom map, with the views that stand on it in drawing order. Tiles overlap; a tap counts only
/// inside the diamond of the tile's top face, which is raised a little when something stands on it.
class KdTileView : public KdObjectView {
public:
    /// The diamond's centre lies this far below the collider offset.
    static constexpr float kColliderBase = 100;
    static constexpr float kColliderOffset = 100;
    static constexpr float kRaisedColliderOffset = 120;
    static constexpr float kHalfWidth = 64;
    static constexpr float kHalfHeight = 32;

    std::shared_ptr<KdTileBase> tileBase;
    std::vector<Handle<KdObjectView>> objectViews;
    std::function<void(KdTileView&)> TouchedAction;
    float colliderOffsetY = kColliderOffset;

    void Bind(Binder& bind) override;
    void Init(int tileId, int x, int y, std::function<void(KdTileView&)> touchedAction);
    void UpdateUI() override;
    /// -1 appends.
    void AddObject(const Handle<KdObjectView>& view, int index);
    void TouchedButton();
    /// Whether a point in the tile's own space lies on its diamond.
    bool IsRaycastLocationValid(Vec2 point) const;

protected:
    void OnCreated() override;
    void OnDeactivated() override { objectViews.clear(); }
};
