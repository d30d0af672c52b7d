/*
 * Ties the engine's services into one object and runs them in a fixed order each frame, starting
 * with the clock and ending with layout. A single registered engine stands behind the service
 * `Get` functions at the end, so those of audio, input, physics, scene, scheduler and UI throw
 * unless one is running. Time is shared through `Time::state`, which is reset for each new engine
 * and rewritten during the frame.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

struct Engine::Parts {
    const Clock& clock;
    // Reads `clock`, so it must stay declared below it: members are initialised in the order of
    // declaration.
    double lastFrameAt = clock.RealSeconds();
    /// Game time that fixed steps have not yet covered.
    double unstepped = 0;
    bool isBackground = false;
    bool isQuitRequested = false;

    Input input;
    UiSystem ui;
    Physics physics;
    Scheduler scheduler;
    Scene scene;
    /// Made last, since it listens to the engine.
    std::optional<Audio> audio;
};

namespace {

Engine* running = nullptr;
int generation = 0;

}  // namespace

Engine::Engine(std::filesystem::path resourceFolder, const Clock& clock) : parts(new Parts{clock}) {
    if (running) throw std::logic_error("An engine is already running");
    running = this;
    ++generation;
    Resources::SetFolder(std::move(resourceFolder));
    Time::state = {};
    parts->audio.emplace();
}

Engine::~Engine() {
    // The scene goes while `running` and the audio are still there, so whatever runs during its
    // destruction can reach them. The rest of `parts` is freed after this body, when `Get` already
    // throws.
    parts->scene.DestroyAll(true);
    parts->scene.destroyed.clear();
    parts->audio.reset();
    running = nullptr;
}

Engine& Engine::Get() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

bool Engine::Exists() {
    return running != nullptr;
}

int Engine::Generation() {
    return generation;
}

void Engine::RunFrame() {
    Scene& scene = parts->scene;
    AdvanceTime();
    FrameBegan();
    parts->input.BeginFrame();
    RunFixedSteps();
    scene.RunUpdates();
    parts->scheduler.RunDue();
    // Comes after the updates, so parameters that they set can lead to a transition in the same
    // frame.
    Animator::AdvanceAll();
    scene.RunLateUpdates();
    scene.EndFrame();
    Box::LayoutNow();
}

void Engine::AdvanceTime() {
    const double now = parts->clock.RealSeconds();
    Time::State& time = Time::state;
    time.realDelta = now - std::exchange(parts->lastFrameAt, now);
    time.realNow += time.realDelta;
    // The limit applies before the scale: at scale 0.5 an overlong frame gives half of
    // `kLongestFrame`. `realNow` still moves by the full time.
    time.delta = std::min(static_cast<float>(time.realDelta), Time::kLongestFrame) * time.scale;
    time.now += time.delta;
    ++time.frameCount;
}

void Engine::RunFixedSteps() {
    // Fixed updates read the step's length as the frame's delta; the true one is put back after
    // the loop. With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the
    // next.
    const float frameDelta = std::exchange(Time::state.delta, Time::kFixedStep);
    for (parts->unstepped += frameDelta; parts->unstepped >= Time::kFixedStep; parts->unstepped -= Time::kFixedStep) {
        parts->scene.RunFixedUpdates();
        parts->physics.Step();
    }
    Time::state.delta = frameDelta;
}

void Engine::Draw(DrawList& list) {
    Box::LayoutNow();
    DrawField(list);
    Canvas::DrawAll(list);
}

void Engine::SetBackground(bool isBackground) {
    if (std::exchange(parts->isBackground, isBackground) != isBackground) BackgroundChanged(isBackground);
}

bool Engine::IsBackground() const {
    return parts->isBackground;
}

void Engine::RequestQuit() {
    parts->isQuitRequested = true;
}

bool Engine::IsQuitRequested() const {
    return parts->isQuitRequested;
}

void Engine::Shutdown() {
    Quitting();
    parts->scene.DestroyAll(true);
}

// Works without an engine too, unlike the other services, by falling back to a clock of its own.
const Clock& Clock::Get() {
    static const Clock machine;
    return running ? running->parts->clock : machine;
}

Audio& Audio::Get() {
    return *Engine::Get().parts->audio;
}

Input& Input::Get() {
    return Engine::Get().parts->input;
}

Physics& Physics::Get() {
    return Engine::Get().parts->physics;
}

Scene& Scene::Get() {
    return Engine::Get().parts->scene;
}

Scheduler& Scheduler::Get() {
    return Engine::Get().parts->scheduler;
}

UiSystem& UiSystem::Get() {
    return Engine::Get().parts->ui;
}
