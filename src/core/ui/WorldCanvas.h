#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/assets/Sprite.h"

/// The canvas between the field and the main screen, for what follows things on the field.
class WorldCanvas : public SceneSingleton<WorldCanvas> {
public:
    Handle<Node> backUI;
    /// Holds the units' overlays.
    Handle<Node> middleUI;
    /// Holds floating numbers.
    Handle<Node> frontUI;
    /// Canvas pixels to a world unit.
    static constexpr Vec2 worldToCanvas{kPixelsPerUnit, kPixelsPerUnit};

    void Bind(Binder& bind) override;

    /// Destroys the pooled unit overlays once a crowded fight has left too many of them behind.
    void ClearPooled();
};
