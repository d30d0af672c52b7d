#pragma once

#include <tuple>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

class DrawList;
class TileCache;

enum class SortingLayer { Back, Ground, Main, Front, Cover };
BOOST_DESCRIBE_ENUM(SortingLayer, Back, Ground, Main, Front, Cover)

/// Something that is drawn on the field: by layer, then by order, then in the order of the tree.
class Renderable : public Component {
public:
    SortingLayer layer = SortingLayer::Main;
    int order = 0;
    /// Keeps `order` as it is instead of adding that of the enclosing `SortingGroup`.
    bool ignoresGroup = false;
    bool additive = false;
    /// Set on whole pixels wherever it is neither turned nor scaled, which spares it the filter: for large pictures
    /// that move slowly, such as the field's backdrop, whose steps of part of a pixel nobody sees.
    bool isOnPixels = false;

    void Bind(Binder& bind) override;
    /// `toCanvas` maps the node's space to the canvas; `alpha` comes from the poses above it.
    virtual void Draw(DrawList& list, const Matrix& toCanvas, float alpha) const = 0;
    /// A rim is drawn behind all parts of the sorting group.
    virtual bool HasRim() const { return false; }
    virtual void DrawRim(DrawList& /*list*/, const Matrix& /*toCanvas*/, float /*alpha*/) const {}

protected:
    /// Draws a picture with its pivot at the origin of `toCanvas`, whose unit is the world's.
    void DrawSprite(DrawList& list, Sprite sprite, const Matrix& toCanvas, Color color, float rimPixels = 0) const;
    /// Has what `DrawSprite` would show made ahead, in view or near it, for a frame that will soon draw it.
    void ForeseeSprite(DrawList& list, Sprite sprite, const Matrix& toCanvas, float rimPixels) const;

private:
    /// Where and at what size a picture is drawn.
    struct Placement {
        Matrix place;
        Rect bounds;
        float scale;
        int rim;
    };
    Placement Place(const DrawList& list, const Picture& picture, const Matrix& toCanvas, float rimPixels) const;

    /// What `ForeseeSprite` last had made, and by which cache, which it need not look up again.
    mutable std::tuple<const TileCache*, const Picture*, float> foreseen{};
};

/// Adds its order to that of everything below it, so that a figure's parts keep their own layering.
class SortingGroup : public Component {
public:
    int order = 0;

    void Bind(Binder& bind) override;
};

/// Draws every active `Renderable` as the main camera sees it.
void DrawField(DrawList& list);
/// Draws those below `parent`, whose space `toCanvas` maps to the canvas. UI boxes and what they hold are left out.
void DrawRenderables(DrawList& list, const Node& parent, const Matrix& toCanvas, float alpha);
