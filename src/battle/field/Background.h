#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BoxCollider;
class SpriteRenderer;
inline namespace Datas {
class Stage;
}

/// The backdrop of the field, and the two walls that keep the units on the strip of ground.
class Background : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateBackground(const Stage& stage, float groundHeight);

private:
    std::vector<Handle<SpriteRenderer>> backSpriteRenderers;
    Handle<BoxCollider> topBlock;
    Handle<BoxCollider> bottomBlock;
};
