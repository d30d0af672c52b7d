#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

/// A running engine on the real resources, with a stepped clock, seed 1 and no window. A logged fault that the test
/// does not take fails it.
class EngineFixture : public testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    static std::filesystem::path ProjectFolder();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false when it still does not after that many seconds.
    bool RunUntil(FunctionRef<bool()> condition, double seconds = 10);

    void Press(Vec2 point);
    void MovePointer(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps the centre of the widget's box, through real hit testing.
    void Tap(const Component& widget);
    void PressBack();

    /// Adds a file, such as "Prefabs/Probe.xml", to the resources for this test.
    void AddResource(const std::string& path, const std::string& text);
    /// Instantiates a template given as text.
    Handle<Node> Build(const std::string& xml);
    /// The faults logged so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();

    /// An empty folder that is removed after the test.
    const std::filesystem::path scratch;
    SteppedClock clock;
    std::vector<std::string> faults;
    Log::Hook faultHook;
    std::unique_ptr<Engine> engine;

private:
    int builtCount = 0;
};
