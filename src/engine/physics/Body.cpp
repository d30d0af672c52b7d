/*
 * Turns forces into changes of velocity at once, and moves the node by that velocity in each fixed
 * step.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(Body);

void Body::Bind(Binder& bind) {
    bind.Value("isKinematic", isKinematic);
    bind.Value("mass", mass);
    bind.Value("gravityScale", gravityScale);
    bind.Value("forceSeconds", forceSeconds);
}

void Body::AddForce(Vec2 force) {
    // A force of 10 for 0.05 seconds on a mass of 2 adds 0.25.
    velocity += force * (forceSeconds / mass);
}

void Body::AddTorque(float torque) {
    constexpr float kInertiaPerMass = 0.25f;
    angularVelocity += torque * forceSeconds / (mass * kInertiaPerMass) / kRadiansPerDegree;
}

void Body::FixedUpdate() {
    if (isKinematic) {
        // Drops forces added meanwhile, so they cannot burst out when the body stops being
        // kinematic.
        velocity = {};
        angularVelocity = 0;
        return;
    }
    velocity.y -= Physics::kGravity * gravityScale * Time::kFixedStep;
    if (lockX) velocity.x = 0;
    // Dividing slows the spin without ever reversing it, however large the drag.
    angularVelocity /= 1 + angularDrag * Time::kFixedStep;
    if (velocity != Vec2{}) node().SetPosition(node().Position() + velocity * Time::kFixedStep);
    node().SetLocalRotation(node().LocalRotation() + angularVelocity * Time::kFixedStep);
}
