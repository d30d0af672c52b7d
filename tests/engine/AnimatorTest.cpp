/*
 * Plays clips on a small figure built from markup and judges the animator by the letters its
 * events append to a string, by its state and by where a child node ends up. The fixture adds the
 * set and builds the figure; a test then sets a bool or trigger, runs frames and reads the
 * results.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Binder.h"
#include "support/engine/EngineFixture.h"

namespace {

class Striker : public Component {
public:
    std::string heard;
    std::function<void()> onHit;

    void Bind(Binder& bind) override { bind.ClipEvent("Hit", &Striker::Hit); }
    void Hit(std::string mark) {
        heard += mark;
        if (onHit) onHit();
    }
};
REGISTER_COMPONENT(Striker);

class AnimatorTest : public EngineFixture {
protected:
    AnimatorTest() {
        // Must come before Build, which names the set. Attack has events at both ends of its loop,
        // so a wrap gives c and then a, and it has no transition to Cast.
        AddResource("Base.anim", R"x(<Animations>
            <State name="Idle"/><State name="Attack"/><State name="Cast"/>
            <Transition from="Idle" to="Cast" when="Cast" blend="0"/>
            <Transition from="Idle" to="Attack" when="Attack"/>
            <Transition from="Attack" to="Idle" when="!Attack"/>
            <Transition from="Cast" to="Idle" atEnd="true"/>
            <Clip name="Attack" length="1" loop="true">
              <Event time="0" call="Hit(a)"/><Event time="0.5" call="Hit(b)"/><Event time="1" call="Hit(c)"/>
            </Clip>
            <Clip name="Cast" length="1"><Track node="Arm" x="0:0 1:3:linear"/><Event time="1" call="Hit(x)"/></Clip>
          </Animations>)x");
        figure = Build(
            R"(<Striker component="Animator" animations="Base"><Node name="Arm" pos="1 0"><Node name="Hand"/></Node></Striker>)");
        animator = figure->Get<Animator>();
        striker = figure->Get<Striker>();
    }

    Handle<Node> figure;
    Handle<Animator> animator;
    Handle<Striker> striker;
};

TEST_F(AnimatorTest, EveryEventIsCalledInOrderAcrossLoopsWithinOneFrame) {
    // With frames of a thirtieth of a second, one frame plays 80 / 30 = 2.67 seconds of a
    // one-second loop: abc twice, then a at 2 and b at 2.5. The next ends at 5.33, so it starts
    // with c.
    animator->speed = 80;
    animator->SetBool("Attack", true);
    RunFrames();
    EXPECT_EQ(striker->heard, "abcabcab");
    RunFrames();
    EXPECT_EQ(striker->heard, "abcabcabcabcabca");
}

TEST_F(AnimatorTest, AnEventThatDestroysTheFigureEndsTheClip) {
    int hits = 0;
    striker->onHit = [&] {
        ++hits;
        figure->Destroy();
    };
    animator->speed = 80;
    animator->SetBool("Attack", true);
    RunFrames(2);
    EXPECT_EQ(hits, 1);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    animator->SetBool("Attack", true);
    RunFrames();
    // Nothing leads from Attack to Cast, so the trigger has to wait for Idle. Five seconds would
    // fit several casts; a single x shows that the first one used it up.
    animator->SetTrigger("Cast");
    RunFrames(3);
    EXPECT_TRUE(animator->IsIn("Attack"));
    animator->SetBool("Attack", false);
    RunSeconds(5);
    EXPECT_EQ(striker->heard, "ax");
    EXPECT_TRUE(animator->IsIn("Idle"));
}

TEST_F(AnimatorTest, APoseLiesOverTheNodesOwnTransformAndAnOverrideKeepsTheMachine) {
    AddResource(
        "Long.anim",
        R"(<Animations base="Base"><Clip name="Cast" from="Base#Cast" length="2"><Track node="Arm" y="2"/></Clip></Animations>)");
    animator->SetAnimations("Long");
    figure->SetLocalScale({-1, 1});
    animator->SetTrigger("Cast");
    RunSeconds(0.5);
    // The inherited x track gives 1.5 at half a second, on top of the arm's own 1; the mirrored
    // figure turns 2.5 into -2.5. The new track adds the y of 2.
    EXPECT_LT(Distance(figure->Find("Hand")->Position(), {-2.5f, 2}), 1e-4);
    RunSeconds(1);
    EXPECT_TRUE(animator->IsIn("Cast"));
    EXPECT_EQ(striker->heard, "x");
}

TEST_F(AnimatorTest, AMalformedSetNamesItsFileAndLine) {
    const std::string bodies[] = {"<Transition from='Idle' to='Nowhere'/>",
                                  "<Clip name='Idle' length='0'/>",
                                  "<Clip name='Idle' from='Base#None'/>",
                                  "<Clip name='Idle'><Track node='Arm' x='1:0 0:1'/></Clip>",
                                  "<Clip name='Idle'><Track node='Arm' depth='1'/></Clip>",
                                  "<Clip name='Idle'><Event time='3' call='Hit'/></Clip>",
                                  "<Pose/>"};
    int number = 0;
    for (const std::string& body : bodies) {
        const std::string path = "Bad" + std::to_string(++number);
        AddResource(path + ".anim", "<Animations base='Base'>\n" + body + "</Animations>");
        EXPECT_THAT([&] { animator->SetAnimations(path); },
                    testing::ThrowsMessage<ResourceError>(testing::StartsWith(path + ".anim:2: ")));
    }
}

}  // namespace
