#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Event.h"
#include "engine/time/Clock.h"

class DrawList;

/// Owns the scene and its services and runs them frame by frame. There is one at a time. It needs no window: whoever
/// has one feeds `Input`, calls `RunFrame` and shows what `Draw` gives.
class Engine {
public:
    /// Raised first in every frame, for whoever has a network to poll.
    Event<> FrameBegan;
    /// Raised with true on leaving for the background and with false on coming back.
    Event<bool> BackgroundChanged;
    /// Raised by `Shutdown` while the scene is still whole.
    Event<> Quitting;

    /// The clock must outlive the engine.
    Engine(std::filesystem::path resourceFolder, const Clock& clock);
    ~Engine();
    static Engine& Get();
    static bool Exists();
    /// Differs for every engine of a process, so that static caches can tell a new one from the last.
    static int Generation();

    /// Runs one frame, as long as the time that the clock has moved since the last.
    void RunFrame();
    /// Adds the field and then the canvases, back to front, in canvas coordinates.
    void Draw(DrawList& list);

    /// No frames should be run in the background.
    void SetBackground(bool isBackground);
    bool IsBackground() const;
    void RequestQuit();
    bool IsQuitRequested() const;
    /// Ends the run as a player would: raises `Quitting`, then destroys the scene. Without it the destructor
    /// destroys the scene unannounced.
    void Shutdown();

private:
    friend class Audio;
    friend class Clock;
    friend class Input;
    friend class Physics;
    friend class Scene;
    friend class Scheduler;
    friend class UiSystem;
    struct Parts;

    void AdvanceTime();
    void RunFixedSteps();

    std::unique_ptr<Parts> parts;
};
