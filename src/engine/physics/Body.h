#pragma once

#include "engine/scene/Component.h"

/// Lets physics move a node: by gravity and forces, and out of other solid colliders.
class Body : public Component {
public:
    /// A kinematic body stays where code puts it.
    bool isKinematic = false;
    bool lockX = false;
    float mass = 1;
    float gravityScale = 0;
    float angularDrag = 0.05f;
    /// How long a force or torque keeps acting.
    float forceSeconds = 0.05f;
    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;

    void Bind(Binder& bind) override;
    void AddForce(Vec2 force);
    void AddTorque(float torque);

private:
    void FixedUpdate() override;
};
