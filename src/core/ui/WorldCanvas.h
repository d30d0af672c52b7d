#pragma once

#include "core/framework/SceneSingleton.h"

/// The canvas between the field and the main screen, for what follows things on the field.
class WorldCanvas : public SceneSingleton<WorldCanvas> {
public:
    Handle<Node> backUI;
    /// Holds the units' overlays.
    Handle<Node> middleUI;
    /// Holds floating numbers.
    Handle<Node> frontUI;
    /// Canvas pixels to a world unit.
    Vec2 worldToCanvas;

    void Bind(Binder& bind) override;

    /// Destroys the pooled unit overlays once a crowded fight has left too many of them behind.
    void ClearPooled();

protected:
    void OnCreated() override;
};
