/*
 * Gives colliders their shape in world space and keeps them in the list of Physics while they are
 * active. Both shapes derive their bounds from the node's position and scale each time they are
 * asked, so nothing needs updating when the node moves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(BoxCollider);

namespace {

/// Ignores the node's rotation and pose, so that what a figure looks like never moves its body.
Rect AroundNode(const Node& node, Vec2 offset, Vec2 size, Vec2 scale) {
    // The scale keeps its sign here, so a mirrored node also mirrors the offset.
    const Vec2 center = node.Position() + offset * scale;
    return Rect::Between(center - size / 2, center + size / 2);
}

}  // namespace

void Collider::Bind(Binder& bind) {
    bind.Value("offset", offset);
    bind.Value("isTrigger", isTrigger);
}

void Collider::OnActivated() {
    // Looked up only on activation; a Body added later is not noticed until the next one.
    body = node().Get<Body>();
    Physics::Get().colliders.push_back(this);
}

void Collider::OnDeactivated() {
    touching.clear();
    // Physics holds plain pointers, so the collider must leave the list.
    std::erase(Physics::Get().colliders, this);
}

void CircleCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    bind.Value("radius", radius);
}

Rect CircleCollider::Bounds() const {
    const Vec2 scale = node().WorldScale();
    // The larger scale counts, so the shape stays a circle: radius 0.5 at scale (2, -3) gives a
    // diameter of 3.
    const float diameter = 2 * radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return AroundNode(node(), offset, {diameter, diameter}, scale);
}

bool CircleCollider::Contains(Vec2 world) const {
    const Rect bounds = Bounds();
    // The bounds are square, so half the width is the scaled radius.
    return Distance(world, bounds.Center()) <= bounds.width / 2;
}

void BoxCollider::Bind(Binder& bind) {
    Collider::Bind(bind);
    bind.Value("size", size);
}

Rect BoxCollider::Bounds() const {
    const Vec2 scale = node().WorldScale();
    return AroundNode(node(), offset, size * Vec2{std::abs(scale.x), std::abs(scale.y)}, scale);
}
