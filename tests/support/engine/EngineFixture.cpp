/*
 * Runs the engine on a stepped clock, so time passes only as tests advance it and run frames.
 * Input helpers post an event and run one frame for it to take effect. Faults are gathered from
 * the log through a hook for the whole life of the engine, and any that remain at the end fail the
 * test. Files made by a test live in a scratch folder of its own.
 */
#include "support/engine/EngineFixture.h"

#include <cstdlib>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Box.h"
#include "engine/ui/Input.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeScratchFolder() {
    // mkdtemp replaces the six X characters in place, so the string then holds the real folder
    // name.
    std::string pattern = fs::temp_directory_path() / "wendrel-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

}  // namespace

// Members are built in the order of their declaration: the hook and its list exist before the
// engine, so faults during startup are caught too.
EngineFixture::EngineFixture()
    : scratch(MakeScratchFolder()),
      faultHook([this](const Log::Entry& entry) {
          if (entry.IsFault()) faults.push_back(entry.message);
      }),
      engine(std::make_unique<Engine>(ProjectFolder() / "resources", clock)) {
    Random::Seed(1);
}

EngineFixture::~EngineFixture() {
    // The engine goes before the check, so faults logged while it shuts down still count.
    engine.reset();
    EXPECT_THAT(faults, testing::IsEmpty()) << "Faults were logged";
    fs::remove_all(scratch);
}

// From /p/build/debug/bin/tests, the parent is /p/build/debug/bin, and three steps up give /p.
fs::path EngineFixture::ProjectFolder() {
    // Test programs are built into build/<preset>/bin.
    return fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "../../..");
}

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clock.Advance(Time::kFrameSeconds);
        engine->RunFrame();
    }
}

void EngineFixture::RunSeconds(double seconds) {
    // Rounds because the division is inexact: with frames of 0.1 s, 0.3 s gives slightly less than
    // 3, which a plain cast would cut to 2.
    RunFrames(static_cast<int>(std::lround(seconds / Time::kFrameSeconds)));
}

bool EngineFixture::RunUntil(FunctionRef<bool()> condition, double seconds) {
    // The limit is in stepped time, so a slow machine does not shorten it. A condition that
    // already holds runs no frame.
    const double end = clock.RealSeconds() + seconds;
    while (!condition()) {
        if (clock.RealSeconds() >= end) return false;
        RunFrames();
    }
    return true;
}

void EngineFixture::Press(Vec2 point) {
    Input::Get().Post({InputEvent::Kind::PointerDown, point});
    RunFrames();
}

void EngineFixture::MovePointer(Vec2 point) {
    Input::Get().Post({InputEvent::Kind::PointerMove, point});
    RunFrames();
}

void EngineFixture::Release() {
    // Lifts the pointer where it last was, so a drag ends at its latest position.
    Input::Get().Post({InputEvent::Kind::PointerUp, Input::Get().PointerPosition()});
    RunFrames();
}

void EngineFixture::Tap(Vec2 point) {
    // Press and release each get a frame of their own, so the widgets see the pointer down before
    // it goes up.
    Press(point);
    Release();
}

void EngineFixture::Tap(const Component& widget) {
    Tap(widget.box().CanvasRect().Center());
}

void EngineFixture::PressBack() {
    Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Back});
    RunFrames();
}

void EngineFixture::AddResource(const std::string& path, const std::string& text) {
    const fs::path file = scratch / "resources" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    Resources::AddFolder(scratch / "resources");
}

Handle<Node> EngineFixture::Build(const std::string& xml) {
    // Counting gives Built1, Built2 and so on, so a later template does not overwrite an earlier
    // one.
    const std::string path = "Built" + std::to_string(++builtCount);
    AddResource(path + ".xml", xml);
    return Scene::Get().Instantiate(path);
}

std::vector<std::string> EngineFixture::TakeFaults() {
    // Leaves an empty list behind, which is what the destructor checks.
    return std::exchange(faults, {});
}
