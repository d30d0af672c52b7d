/*
 * Runs small physics scenes for a span of simulated time, then checks where the bodies are and
 * what a trigger has counted. Positions get a tolerance, except on a locked axis, which must stay
 * exactly put.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "support/engine/EngineFixture.h"

namespace {

class Sensor : public Component {
public:
    int contacts = 0;

private:
    void OnTriggerEnter(Node&) override { ++contacts; }
};

using PhysicsTest = EngineFixture;

TEST_F(PhysicsTest, CirclesPushApartAlongFreeAxesAndStayOutOfWalls) {
    const auto root = Build(R"(<Node>
        <CircleCollider name="locked" component="Body"/>
        <CircleCollider name="free" component="Body" pos="0.3 0.1"/>
        <BoxCollider size="20 2" pos="0 -1.5"/>
      </Node>)");
    const auto locked = root->Find("locked");
    locked->Get<Body>()->lockX = true;
    RunSeconds(1);
    EXPECT_EQ(locked->Position().x, 0);
    EXPECT_NEAR(locked->Position().y, 0, 0.01);
    EXPECT_NEAR(Distance(locked->Position(), root->Find("free")->Position()), 1, 0.1);
}

TEST_F(PhysicsTest, AThrownBodyPassesThroughATriggerWhichReportsEachEntryOnce) {
    const auto trigger = Build(R"(<CircleCollider isTrigger="true" radius="0.2" pos="0 0.6"/>)");
    const auto sensor = trigger->Add<Sensor>();
    const auto body =
        Build(R"(<CircleCollider component="Body" radius="0.1" gravityScale="1" mass="2"/>)")->Get<Body>();
    body->AddForce({0, 200});
    RunSeconds(0.5);
    EXPECT_NEAR(body->node().Position().y, 1.25, 0.06);
    RunSeconds(1);
    // The body enters once on the way up and once more as it falls back, so lingering inside adds
    // nothing.
    EXPECT_EQ(sensor->contacts, 2);
    EXPECT_THAT(Physics::Get().Pick({0.1f, 0.7f}), testing::ElementsAre(trigger->Get<Collider>()));
    // This point is inside the circle's bounding square, but about 0.27 from its centre, beyond
    // the radius of 0.2.
    EXPECT_THAT(Physics::Get().Pick({0.19f, 0.79f}), testing::IsEmpty());
}

}  // namespace
