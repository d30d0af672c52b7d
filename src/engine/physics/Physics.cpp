/*
 * Each step copies the colliders into shapes, sweeps these from left to right for overlapping
 * pairs, adds up the pushes on solid ones and moves the nodes once all pairs are done. Pairs with
 * a trigger become contacts instead, and those absent from the step before lead to
 * `OnTriggerEnter`. Overlaps are measured with the bounds taken at the start, so a push affects
 * them only from the next step.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Body.h"

namespace {

/// The share of an overlap between circles that one step undoes; less than all keeps a crowd from jittering.
constexpr float kStiffness = 0.6f;

/// The shortest move that takes a circle out of a rectangle; zero when they do not overlap.
Vec2 OutOfBox(const Rect& circle, const Rect& box) {
    const Rect overlap = circle.Intersection(box);
    if (overlap.IsEmpty()) return {};
    // The circle counts as its bounding square. With both shapes one unit wide and the centres
    // (0.9, 0.2) apart, the depths are 0.1 and 0.8, so it leaves by 0.1 along x.
    const Vec2 away = circle.Center() - box.Center();
    const Vec2 reach = (circle.Size() + box.Size()) / 2;
    const Vec2 depth{reach.x - std::abs(away.x), reach.y - std::abs(away.y)};
    return depth.x < depth.y ? Vec2{std::copysign(depth.x, away.x), 0} : Vec2{0, std::copysign(depth.y, away.y)};
}

}  // namespace

std::vector<Handle<Collider>> Physics::Pick(Vec2 world) const {
    std::vector<Handle<Collider>> picked;
    for (Collider* collider : colliders) {
        if (collider->Contains(world)) picked.push_back(collider);
    }
    return picked;
}

/// The shortest move that takes `a` out of `b`.
Vec2 Physics::Penetration(const Shape& a, const Shape& b) {
    // Two boxes give zero, which `Step` takes as no contact, even when one is a trigger.
    if (!b.isCircle) return a.isCircle ? OutOfBox(a.bounds, b.bounds) : Vec2{};
    if (!a.isCircle) return -OutOfBox(b.bounds, a.bounds);
    const Vec2 away = a.bounds.Center() - b.bounds.Center();
    const float depth = (a.bounds.width + b.bounds.width) / 2 - away.Length();
    if (depth <= 0) return {};
    const Vec2 direction = away.Normalized();
    // Circles with the same centre have no direction, so one is picked. Two that are one unit wide
    // with centres 0.8 apart overlap by 0.2 and get a push of 0.12.
    return (direction == Vec2{} ? Vec2{0, 1} : direction) * (depth * kStiffness);
}

void Physics::Separate(Shape& a, Shape& b, Vec2 penetration) {
    for (int axis : {0, 1}) {
        const float freedom = a.freedom[axis] + b.freedom[axis];
        // The division below would be by zero. A side that alone is free takes the whole push; two
        // free sides take half each.
        if (freedom == 0) continue;
        a.push[axis] += penetration[axis] * a.freedom[axis] / freedom;
        b.push[axis] -= penetration[axis] * b.freedom[axis] / freedom;
    }
}

void Physics::Step() {
    shapes.clear();
    for (Collider* collider : colliders) {
        const Body* body = collider->body.Get();
        const bool isCircle = typeid(*collider) == typeid(CircleCollider);
        const bool moves = isCircle && body && body->IsActive() && !body->isKinematic;
        shapes.push_back({collider, collider->Bounds(), isCircle, moves ? Vec2{body->lockX ? 0.f : 1.f, 1} : Vec2{}});
    }
    // With the left edges in order, the inner loop can stop at the first shape that starts beyond
    // the right edge of `a`.
    std::ranges::stable_sort(shapes, {}, [](const Shape& shape) { return shape.bounds.x; });

    std::vector<Contact> contacts;
    for (auto a = shapes.begin(); a != shapes.end(); ++a) {
        for (auto b = a + 1; b != shapes.end() && b->bounds.x < a->bounds.Max().x; ++b) {
            const Vec2 penetration = Penetration(*a, *b);
            if (penetration == Vec2{}) continue;
            if (a->collider->isTrigger || b->collider->isTrigger) {
                contacts.emplace_back(a->collider, b->collider);
                contacts.emplace_back(b->collider, a->collider);
            } else {
                Separate(*a, *b, penetration);
            }
        }
    }
    for (const Shape& shape : shapes) {
        Node& node = shape.collider->node();
        if (shape.push != Vec2{}) node.SetPosition(node.Position() + shape.push);
    }
    ReportContacts(contacts);
}

void Physics::ReportContacts(const std::vector<Contact>& contacts) {
    auto begun = contacts;
    // `touching` still holds the last step's contacts here, so this has to come before it is
    // rebuilt.
    std::erase_if(begun,
                  [](const auto& contact) { return std::ranges::count(contact.first->touching, contact.second); });
    for (Collider* collider : colliders) collider->touching.clear();
    for (const auto& [self, other] : contacts) self->touching.push_back(other);

    for (const auto& [self, other] : begun) {
        // A callback may destroy either collider or change the component list, so the handles and
        // the size are tested again each round.
        for (size_t index = 0; self && other && index < self->node().Components().size(); ++index) {
            Component& component = *self->node().Components()[index];
            Node& otherNode = other->node();
            if (component.IsActive()) Log::Contain([&] { component.OnTriggerEnter(otherNode); });
        }
    }
}
