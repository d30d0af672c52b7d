#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Event.h"

class Engine;
struct SDL_Window;
union SDL_Event;

/// The desktop window: it shows the canvas, letterboxed, and turns the mouse and keyboard into `Input`.
class Window {
public:
    /// Raised a few times a second while the window is minimised and no frames run.
    Event<> Idled;

    /// Throws, with a line fit to show, when there is no display or the font is missing.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(Sprite icon);
    /// Runs 30 frames a second until the engine is asked to quit, as closing the window does.
    void Run(Engine& engine);
    /// Shows the window, draws the engine's frame in it once all of its pictures are made, with or without the draw
    /// list's shortcuts, and reads it back.
    Bitmap Photograph(Engine& engine, bool takesShortcuts);
    /// How often the window's tiles have been packed afresh, which can put one where another was drawn before.
    int64_t Packings() const;

private:
    struct Parts;

    void Handle(const SDL_Event& event, Engine& engine);
    void DrawFrame(Engine& engine);
    void SetTextInput(const std::optional<Rect>& field);
    /// From the window's own coordinates, which on a dense screen are not pixels, to the canvas.
    Matrix ToCanvas() const;

    std::unique_ptr<Parts> parts;
};
