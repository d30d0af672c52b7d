#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"

class DrawList;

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

    void Bind(Binder& bind) override;
    /// `toCanvas` maps the node's space to the canvas; `alpha` comes from the poses above it.
    virtual void Draw(DrawList& list, const Matrix& toCanvas, float alpha) const = 0;
};

/// Adds its order to that of everything below it, so that a figure's parts keep their own layering.
class SortingGroup : public Component {
public:
    int order = 0;

    void Bind(Binder& bind) override;
};

/// Draws every active `Renderable` as the main camera sees it.
void DrawField(DrawList& list);
