#pragma once

#include <vector>

#include "engine/physics/Collider.h"

/// The contacts between all active colliders.
class Physics {
public:
    static constexpr float kGravity = 9.81f;

    /// The physics of the running engine.
    static Physics& Get();

    /// The colliders that cover a world point, oldest first.
    std::vector<Handle<Collider>> Pick(Vec2 world) const;
    /// Pushes overlapping bodies apart and reports new trigger contacts.
    void Step();

private:
    friend class Collider;

    /// A collider as it stands during one step.
    struct Shape {
        Collider* collider;
        Rect bounds;
        bool isCircle;
        /// The share of a push that it takes along each axis: 0 or 1.
        Vec2 freedom;
        Vec2 push;
    };

    using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

    static Vec2 Penetration(const Shape& a, const Shape& b);
    static void Separate(Shape& a, Shape& b, Vec2 penetration);
    void ReportContacts(const std::vector<Contact>& contacts);

    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;
};
