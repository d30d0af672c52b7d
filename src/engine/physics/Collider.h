#pragma once

#include "engine/scene/Component.h"

class Body;

/// A shape that takes part in physics while it is active. Solid colliders push circles that have a `Body` out of
/// themselves; a trigger only reports overlaps (`Component::OnTriggerEnter`) and can be picked.
class Collider : public Component {
public:
    /// The centre in the node's space.
    Vec2 offset;
    bool isTrigger = false;

    void Bind(Binder& bind) override;
    /// In world space.
    virtual Rect Bounds() const = 0;
    virtual bool Contains(Vec2 world) const = 0;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Physics;
    Handle<Body> body;
    std::vector<Handle<Collider>> touching;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Bind(Binder& bind) override;
    Rect Bounds() const override;
    bool Contains(Vec2 world) const override;
};

/// An upright rectangle, which physics never moves.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    void Bind(Binder& bind) override;
    Rect Bounds() const override;
    bool Contains(Vec2 world) const override { return Bounds().Contains(world); }
};
