/*
 * Plays short tutorial scenarios, written as XML in each test, against a real manager and a few
 * widgets. Place registers a scenario and instantiates it under the shared root; the manager picks
 * it up within a few frames and goes through its lines. Spoken lines move on by taps on the
 * message box, arrow lines by a tap on their target. Completion is read by the scenario's tag,
 * while hit tests at canvas points show which widget a tap would reach. Time passes only through
 * the fixture's frame and second runners, so each check depends on how far the test has run.
 */
#include "engine/render/Camera.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialScenario.h"
#include "support/screens/ScreenFixture.h"

namespace {

/// The tutorial's player among a few widgets of its own, and scenarios written for each test.
class Tutorials : public ScreenFixture {
protected:
    Tutorials() {
        // OnField stands outside the canvas and has a position but no rectangle, unlike the two
        // buttons.
        root = Build(R"(<Node name="Probe">
                          <Canvas style="hudLayer">
                            <Button name="Target" anchor="bottom-left" pos="100 200" width="120" height="80"/>
                            <Button name="Elsewhere" anchor="top-right" width="100" height="100"/>
                          </Canvas>
                          <Node name="OnField" pos="1 0.5"/>
                        </Node>)");
        manager = Scene::Get().Instantiate("Prefabs/UI/Tutorial/TutorialManager", root)->Get<TutorialManager>();
        // Without this, a scenario is stored as done and never shown; the last test turns it off
        // for that case.
        manager->isFirstPlay = true;
        // The world's fade-in would cover all.
        Named("fadeInOutPanel").SetActive(false);
        // Counts the clicks that really arrive at the button, which shows that a tap got through
        // the tutorial's blockers.
        const auto target = Named("Target").Get<PointerArea>();
        target->Listen(target->Clicked, [this] { ++targetClicks; });
    }

    // The counter gives each scenario a resource path of its own, so a test can place several
    // without one replacing another.
    Handle<TutorialScenario> Place(const std::string& xml) {
        const std::string path = "Probe/Scenario" + std::to_string(++placed);
        AddResource(path + ".xml", xml);
        return Scene::Get().Instantiate(path, root)->Get<TutorialScenario>();
    }
    static bool IsDone(const std::string& tag) { return TutorialScenario::IsCompleted(tag); }
    std::string Spoken(std::string_view speaker) const {
        return Named(speaker, &manager->node()).GetInChildren<Text>()->GetText();
    }
    bool IsShown(std::string_view name) const { return Named(name, &manager->node()).IsActive(); }
    // Names the widget that a tap at this point would reach, or gives an empty string when there
    // is none.
    std::string NameAt(Vec2 point) {
        const auto hit = Canvas::HitTest(point);
        return hit ? hit->name : "";
    }
    // The point has to lie on the message box. The two frames let the manager act on the tap
    // before anything is checked.
    void TapMessageBox() {
        Tap(Vec2{360, 1100});
        RunFrames(2);
    }

    Handle<Node> root;
    Handle<TutorialManager> manager;
    int placed = 0;
    int targetClicks = 0;
};

TEST_F(Tutorials, ALineIsTypedOutATapShowsItAllAndTheNextTapGoesOn) {
    const std::string first = "<color=#f2c14b>용사</color>님, 어서 오세요!";
    // The markup is escaped for the XML attribute and reads as the tags of the text above once
    // parsed.
    Place(R"(<Node component="TutorialScenario" tutorialTag="TypedOut">
               <Node component="TutorialLine" speaker="Girl" script="&lt;color=#f2c14b&gt;용사&lt;/color&gt;님, 어서 오세요!"/>
               <Node component="TutorialLine" speaker="Boy" script="둘째 줄\n셋째 줄"/>
             </Node>)");
    // Long enough for typing to have begun, and too short for it to have finished.
    RunFrames(4);
    ASSERT_TRUE(manager->IsSpeaking());
    EXPECT_TRUE(IsShown("girl"));
    EXPECT_FALSE(IsShown("boy"));
    const std::string typed = Spoken("girl");
    // The raw text has to be a prefix, tags included, and its parsed form shorter than the whole
    // line's, so missing markup alone doesn't pass for unfinished typing.
    EXPECT_TRUE(first.starts_with(typed) && ReadRichText(typed).size() < ReadRichText(first).size()) << typed;
    EXPECT_FALSE(IsShown("NextMark"));

    // The back key goes past the tutorial to the game, which asks about quitting.
    PressBack();
    EXPECT_TRUE(IsAsking());
    AnswerMessage(false);
    EXPECT_TRUE(manager->IsSpeaking());

    TapMessageBox();
    EXPECT_EQ(Spoken("girl"), first);
    // The first tap only completes the text; the line number moves with the second.
    EXPECT_EQ(manager->CurrentLine(), 0);
    TapMessageBox();
    EXPECT_EQ(manager->CurrentLine(), 1);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("boy") && !IsShown("girl"));
    // In the raw XML the line break is a backslash and an n, which the tutorial turns into a real
    // one. This line was typed to its end by time alone, without a tap.
    EXPECT_EQ(Spoken("boy"), "둘째 줄\n셋째 줄");
    // The last line being fully shown is not enough; the scenario is done once it has been tapped
    // away.
    EXPECT_FALSE(IsDone("TypedOut"));
    TapMessageBox();
    EXPECT_FALSE(manager->node().IsActive());
    EXPECT_FALSE(manager->IsTutorialMode());
    EXPECT_TRUE(IsDone("TypedOut"));
}

TEST_F(Tutorials, AnArrowOpensTheScreenOnlyOverItsTarget) {
    Place(R"(<Node component="TutorialScenario" tutorialTag="Pointing">
               <Node component="TutorialLine" type="Arrow" target="Target" arrowDirection="Right"/>
             </Node>)");
    RunFrames(4);
    ASSERT_TRUE(manager->TargetRect());
    const Rect target = Named("Target").Get<Box>()->CanvasRect();
    EXPECT_EQ(NameAt(target.Center()), "Target");
    // Two opposite corners and the left and right sides, each 5 units outside the target, so the
    // opening has to fit it closely.
    for (const Vec2 outside : {target.Min() - Vec2{5, 5}, target.Max() + Vec2{5, 5},
                               Vec2{target.x - 5, target.Center().y}, Vec2{target.Max().x + 5, target.Center().y}}) {
        EXPECT_THAT(NameAt(outside), testing::StartsWith("arrorBlock")) << outside.x << " " << outside.y;
    }
    // The arrow stands on the right of the target.
    EXPECT_GT(Named("Arrow", &manager->node()).Get<Box>()->CanvasRect().x, target.Max().x);

    // A blocker takes this tap, so the line goes on waiting.
    Tap(Named("Elsewhere").Get<Box>()->CanvasRect().Center());
    EXPECT_TRUE(manager->node().IsActive());
    EXPECT_FALSE(IsDone("Pointing"));

    // One tap does both: the button gets its click and the tutorial takes the line as done.
    Tap(target.Center());
    EXPECT_EQ(targetClicks, 1);
    RunFrames(2);
    EXPECT_FALSE(manager->node().IsActive());
    EXPECT_TRUE(IsDone("Pointing"));
    // With the tutorial over, its blockers no longer cover the other button.
    EXPECT_EQ(NameAt(Named("Elsewhere").Get<Box>()->CanvasRect().Center()), "Elsewhere");
}

TEST_F(Tutorials, ATargetWithoutARectangleGetsAHundredPixelOpeningAroundItsPlace) {
    Place(R"(<Node component="TutorialScenario" tutorialTag="Bare">
               <Node component="TutorialLine" type="Arrow" target="OnField"/>
             </Node>)");
    RunFrames(4);
    // The target has a place in the world, so it is converted to the canvas, where the opening is
    // tested.
    const Vec2 place = Camera::Main()->WorldToCanvas(Named("OnField").Position());
    // The opening reaches 50 to each side: a step of 45 is inside it, and the same step times 1.2,
    // which is 54, is outside.
    for (const Vec2 step : {Vec2{45, 0}, Vec2{-45, 0}, Vec2{0, 45}, Vec2{0, -45}}) {
        EXPECT_THAT(NameAt(place + step), testing::Not(testing::StartsWith("arrorBlock")));
        EXPECT_THAT(NameAt(place + step * 1.2f), testing::StartsWith("arrorBlock")) << place.x << " " << place.y;
    }
}

TEST_F(Tutorials, ALostTargetEndsItsScenarioAsDoneAndLeavesNothingBehindForTheNext) {
    Place(R"(<Node component="TutorialScenario" tutorialTag="Lost">
               <Node component="TutorialLine" type="Arrow" target="Target"/>
               <Node component="TutorialLine" script="보이지 않는 줄"/>
             </Node>)");
    // Placed at the same time but held back by its condition until the first scenario's tag is
    // stored.
    Place(R"(<Node component="TutorialScenario" tutorialTag="AfterLost" conditionIfCompletedTag="Lost">
               <Node component="TutorialLine" type="Arrow" target="Elsewhere"/>
             </Node>)");
    RunFrames(4);
    ASSERT_TRUE(manager->TargetRect());
    Named("Target").SetActive(false);
    RunFrames(1);
    // The second line was never shown, yet the whole scenario counts as done, so the tutorial
    // can't get stuck on it and its followers can start.
    EXPECT_TRUE(IsDone("Lost"));
    EXPECT_FALSE(manager->node().IsActive());
    EXPECT_FALSE(manager->IsTutorialMode());
    EXPECT_FALSE(manager->TargetRect());

    // The follower starts soon after, points at its own target and waits there.
    RunSeconds(TutorialScenario::kConditionSeconds + 0.1);
    ASSERT_TRUE(manager->IsTutorialMode());
    // Were the loss of the first target still remembered, the follower would end by itself in this
    // time.
    RunSeconds(2);
    EXPECT_FALSE(IsDone("AfterLost"));
    EXPECT_EQ(NameAt(Named("Elsewhere").Get<Box>()->CanvasRect().Center()), "Elsewhere");
    EXPECT_THAT(NameAt(Vec2{360, 640}), testing::StartsWith("arrorBlock"));
}

TEST_F(Tutorials, AScenarioWaitsUntilOneObjectIsHiddenAndAnotherShown) {
    Named("Target").SetActive(false);
    Place(R"(<Node component="TutorialScenario" tutorialTag="Waiting" conditionIfDisabledObject="Elsewhere"
                   conditionIfEnabledObject="Target">
               <Node component="TutorialLine" script="기다린 줄"/>
             </Node>)");
    RunSeconds(1);
    // Only one of the two conditions holds now, as Elsewhere is still shown, so nothing may start.
    Named("Target").SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(manager->IsTutorialMode());
    Named("Elsewhere").SetActive(false);
    // Conditions are looked at at intervals, so the wait is one interval and a little more.
    RunSeconds(TutorialScenario::kConditionSeconds + 0.1);
    EXPECT_TRUE(manager->IsTutorialMode());
}

TEST_F(Tutorials, ScenariosThatMayNotPlayShowNothing) {
    // A scenario's tag is also its key in the preferences, so this marks "Seen" as completed
    // before it is placed.
    Platform::Get().preferences.SetInt("Seen", 1);
    struct Case {
        const char* attributes;
        bool isFirstPlay;
        const char* storedTag;
    };
    // No tag at all, a tag already completed, and a player who is not on a first play. The last
    // one is stored as done although nothing was shown.
    for (const auto& [attributes, isFirstPlay, storedTag] :
         {Case{R"(tutorialTag="")", true, ""}, Case{R"(tutorialTag="Seen")", true, "Seen"},
          Case{R"(tutorialTag="Veteran")", false, "Veteran"}}) {
        // Set before the scenario is placed, so that it is in force when the scenario decides
        // whether to play.
        manager->isFirstPlay = isFirstPlay;
        const auto scenario = Place(std::string(R"(<Node component="TutorialScenario" )") + attributes + R"(>
                                                     <Node component="TutorialLine" script="없는 줄"/>
                                                   </Node>)");
        RunFrames(4);
        EXPECT_FALSE(manager->node().IsActive()) << attributes;
        EXPECT_FALSE(scenario->node().IsActive()) << attributes;
        // An empty stored tag means that there is no completion to look up.
        EXPECT_TRUE(!*storedTag || IsDone(storedTag)) << attributes;
    }
}

}  // namespace
