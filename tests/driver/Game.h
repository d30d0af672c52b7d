#pragma once

#include <mutex>
#include <optional>

#include "driver/Chronicle.h"
#include "driver/Run.h"
#include "engine/base/Log.h"
#include "engine/render/Photographer.h"
#include "engine/time/Clock.h"
#include "engine/window/Window.h"

/// One start of the game on a stepped clock, and the hands that play it. Whatever runs frames throws once the game
/// has logged a fault.
class Game {
public:
    /// How long a target is waited for, in game seconds.
    static constexpr double kPatience = 10;

    Game(const RunOptions& options, RunState& state);

    void RunFrame();
    void Wait(double seconds);
    /// False when the condition still does not hold after that long.
    bool WaitUntil(FunctionRef<bool()> condition, double seconds = kPatience);
    /// Spends that long in the background.
    void GoAway(double seconds);
    void Quit();
    void ThrowIfFaulted();

    void Press(Vec2 point);
    void Release(Vec2 point);
    void Hold(Vec2 point, double seconds);
    void Tap(Vec2 point) { Hold(point, 0); }
    /// Comes to rest before letting go, so that nothing glides on.
    void Drag(Vec2 from, Vec2 distance);
    void PressBack();

    /// Throws when the game plays on another server.
    server::GameServer& LocalServer();
    /// With `--check-drawing` on a display, a window that only shows what it is asked to photograph.
    bool HasWindow() const { return window != nullptr; }
    Bitmap PhotographWindow(bool takesShortcuts);
    int64_t WindowPackings() const;
    /// A path as the script means it: relative to its own folder.
    std::filesystem::path Resolve(const std::string& path) const;

    const RunOptions& options;
    RunState& state;
    Photographer photographer;
    std::optional<Chronicle> chronicle;

private:
    void AdvanceClock(double seconds);
    void SettleNetwork();
    /// A frame, and on a bad network as many more as it takes to get every request answered.
    void RunPatientFrame();
    void NoteFault(const Log::Entry& entry);

    bool isReplyOverdue = false;
    std::mutex faultMutex;
    std::optional<std::string> firstFault;
    Log::Hook faultHook;
    /// Rasterises at a window's pace, so that `--draw` times what a player would wait for.
    Photographer standInWindow{TileCache::Pace::Smooth};
    SteppedClock clock;
    std::optional<Application> application;
    std::unique_ptr<Window> window;
};
