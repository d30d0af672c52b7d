/*
 * Drives nodes, components, tasks, scene loads and events frame by frame and checks what ran and
 * in which order. Tracer writes each life-cycle hook into a log shared by the whole file, while
 * Ticker counts how often a coroutine resumes. The fixture clears the log before each test, and
 * TakeCalls empties it between steps, so an expectation sees just the hooks since the last take.
 * Faults thrown inside hooks or tasks are collected by the fixture and read with TakeFaults.
 */
#include <stdexcept>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "support/engine/EngineFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Hands over the log and leaves it empty in one step, so reading it also starts the next section
// of a test.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Tracer : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onDeactivated;

private:
    void Note(const char* hook) { calls.push_back(node().name + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnFirstFrame() override { Note("first"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("late"); }
    void OnDeactivated() override {
        Note("deactivated");
        if (onDeactivated) onDeactivated();
    }
    void OnDestroyed() override { Note("destroyed"); }
};
REGISTER_COMPONENT(Tracer);

class Ticker : public Component {
public:
    int ticks = 0;
    TaskHandle task;

    // Counts one tick per completed wait. The default stopAt of -1 is not reached by a count that
    // rises from 0. To stop itself the coroutine goes through `task`, so a caller that passes
    // stopAt must store the started handle there first.
    template <class Wait>
    Task Tick(Wait wait, int stopAt = -1) {
        for (;;) {
            co_await wait;
            if (++ticks == stopAt) task.Stop();
        }
    }
    Task Fail() {
        // Waiting a frame first puts the throw inside a later frame's task run instead of the
        // caller's StartTask.
        co_await NextFrame{};
        throw std::runtime_error("broken task");
    }
};

class SceneTest : public EngineFixture {
protected:
    SceneTest() { calls.clear(); }
    Handle<Ticker> MakeTicker() { return Scene::Get().CreateNode("Ticker")->Add<Ticker>(); }
};

TEST_F(SceneTest, HooksRunInLifeCycleOrder) {
    const auto parent = Build(R"(<Tracer name="a" active="false"><Tracer name="b"/></Tracer>)");
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    parent->SetActive(true);
    // Children come before their parent, and creation is put off until the tree first becomes
    // active.
    EXPECT_THAT(TakeCalls(), ElementsAre("b created", "b activated", "a created", "a activated"));
    parent->Find("b")->SetActive(false);
    RunFrames();
    // One frame holds two fixed steps here. b was hidden before its first frame, so it gets no
    // "first".
    EXPECT_THAT(TakeCalls(), ElementsAre("b deactivated", "a first", "a fixed", "a fixed", "a update", "a late"));

    parent->SetActive(false);
    parent->SetActive(true);
    parent->Destroy();
    // Showing a node again does not repeat "created". b is already inactive when the tree goes, so
    // it is destroyed without a second "deactivated".
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a deactivated", "a activated", "a deactivated", "b destroyed", "a destroyed"));
}

TEST_F(SceneTest, ADestroyedNodeIsGoneAtOnceEvenFromItsOwnUpdate) {
    const auto parent = Build(R"(<Tracer name="a"><Node name="b"/></Tracer>)");
    const auto child = parent->Find("b");
    parent->Get<Tracer>()->onUpdate = [&] {
        parent->Destroy();
        // Handles turn false inside the same call, before the update that destroyed the node has
        // returned.
        EXPECT_FALSE(child);
        EXPECT_EQ(Scene::Get().NodeCount(), 0);
    };
    RunFrames(2);
    // Nothing may follow the destruction, neither the late update of this frame nor any hook of
    // the next one.
    EXPECT_EQ(TakeCalls().back(), "a destroyed");
    EXPECT_THROW(child->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, ATreeThatIsDestroyedWhileBeingHiddenIsStillDeactivatedFirst) {
    const auto parent = Build(R"(<Tracer name="a"><Tracer name="b"/></Tracer>)");
    parent->Find("b")->Get<Tracer>()->onDeactivated = [&] { parent->Destroy(); };
    TakeCalls();
    parent->SetActive(false);
    // The destruction starts within b's own hook, before a has been told that it is hidden. a must
    // still hear "deactivated" before "destroyed".
    EXPECT_THAT(TakeCalls(), ElementsAre("b deactivated", "b destroyed", "a deactivated", "a destroyed"));
}

TEST_F(SceneTest, AFaultInAHookOrTaskStaysLocal) {
    Build("<Tracer/>")->Get<Tracer>()->onUpdate = [] { throw std::runtime_error("broken hook"); };
    const auto ticker = MakeTicker();
    ticker->StartTask(ticker->Fail());
    ticker->StartTask(ticker->Tick(NextFrame{}));
    RunFrames();
    // The hook's fault comes first, then the task's. Neither keeps the second task from its tick.
    EXPECT_THAT(TakeFaults(), ElementsAre("broken hook", "broken task"));
    EXPECT_EQ(ticker->ticks, 1);
}

TEST_F(SceneTest, AHeldLoadWaitsAndSparesKeptNodes) {
    AddResource("Scenes/Next.xml", R"(<Node name="Next"/>)");
    const auto ordinary = Scene::Get().CreateNode("Ordinary");
    // Kept begins as a child of Ordinary, so surviving the load also means outliving its former
    // parent.
    const auto kept = Scene::Get().CreateNode("Kept", ordinary);
    Scene::Get().Keep(*kept);

    const auto load = Scene::Get().LoadHeld("Next");
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kHeldProgress);
    EXPECT_TRUE(ordinary);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !ordinary && Scene::Get().Root().Find("Next"));

    Scene::Get().Load("Missing");
    RunFrames(2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Scenes/Missing.xml")));
    // A load that fails reports a fault and leaves the current scene standing.
    EXPECT_EQ(Scene::Get().Name(), "Next");
}

TEST_F(SceneTest, AShortLoopKeepsItsRate) {
    const auto ticker = MakeTicker();
    ticker->StartTask(ticker->Tick(Seconds{0.05}));
    RunSeconds(10);
    // 10 / 0.05 = 200. If each wait lost the time by which a frame overran it, the count could
    // fall short.
    EXPECT_EQ(ticker->ticks, 200);
}

TEST_F(SceneTest, PausedTimeHoldsOnlyGameWaitsAndFixedSteps) {
    const auto game = MakeTicker();
    const auto real = MakeTicker();
    game->StartTask(game->Tick(Seconds{0.01}));
    real->StartTask(real->Tick(RealSeconds{0.5}));
    RunFrames(3);
    // Built after the unpaused frames, because any fixed step taken before the pause would put "a
    // fixed" into the log.
    Build("<Tracer name='a'/>");
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(game->ticks, 3);
    // Real time runs on through the pause: 2 / 0.5 = 4 ticks.
    EXPECT_EQ(real->ticks, 4);
    EXPECT_THAT(TakeCalls(), testing::AllOf(testing::Contains("a update"), testing::Not(testing::Contains("a fixed"))));
}

TEST_F(SceneTest, TasksEndForGoodOnDeactivationOrWhenTheyStopThemselves) {
    const auto hidden = MakeTicker();
    const auto quitter = MakeTicker();
    hidden->task = hidden->StartTask(hidden->Tick(NextFrame{}));
    quitter->task = quitter->StartTask(quitter->Tick(NextFrame{}, 3));
    RunFrames(2);
    hidden->SetVisible(false);
    // Showing the node again does not revive its task, so the count stays at the 2 ticks from
    // before.
    hidden->SetVisible(true);
    RunFrames(5);
    EXPECT_EQ(hidden->ticks, 2);
    EXPECT_EQ(quitter->ticks, 3);
    EXPECT_FALSE(hidden->task || quitter->task);
}

TEST_F(SceneTest, SubscriptionsAndCallbacksEndWithTheirListener) {
    Event<int> event;
    const auto ticker = MakeTicker();
    int total = 0;
    ticker->Listen(event, [&](int amount) { total += amount; });
    ticker->ListenAlways(event, [&] { total += 100; });
    const auto reply = ticker->WhileAlive([&] { total += 1000; });
    event(1);
    ticker->SetVisible(false);
    event(2);
    reply();
    ticker->node().Destroy();
    event(4);
    reply();
    // The first event adds 1 + 100. While hidden, only ListenAlways hears the second, adding 100,
    // and the reply adds 1000. After the node is destroyed nothing more arrives: 101 + 100 + 1000
    // = 1201.
    EXPECT_EQ(total, 1201);
}

TEST(EventTest, ANestedRaiseSkipsRemovedListenersAndTheOuterOneSkipsAddedOnes) {
    Event<int> event;
    std::vector<std::string> heard;
    const auto note = [&](std::string who) {
        return [&, who](int depth) { heard.push_back(who + std::to_string(depth)); };
    };
    Subscription removed;
    Subscription added;
    const auto first = event.Subscribe([&](int depth) {
        // Without this guard the nested raise would call this listener again without end.
        if (depth > 0) return;
        removed.Cancel();
        added = event.Subscribe(note("added"));
        event(1);
    });
    removed = event.Subscribe(note("removed"));
    const auto last = event.Subscribe(note("last"));
    event(0);
    // The nested raise skips the cancelled listener and reaches the new one. The outer raise then
    // goes on to "last", but not to "added", which joined after it had begun.
    EXPECT_THAT(heard, ElementsAre("last1", "added1", "last0"));
}

}  // namespace
