#pragma once

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"

struct SDL_Window;

/// A renderer whose frames end up in a window.
class Display : public Renderer {
public:
    /// Draws with the graphics card, or by itself where there is none. Throws when it can do neither.
    static std::unique_ptr<Display> Open(SDL_Window* window);

    virtual Vec2 PixelSize() const = 0;
    /// Clears the window to `background`, or leaves it as it is for a frame that paints every pixel; vertices are then
    /// counted from the top left of `viewport`, a rectangle of whole pixels.
    virtual void BeginFrame(const Rect& viewport, std::optional<Color> background) = 0;
    /// What has been drawn since `BeginFrame`, before it is shown.
    virtual Bitmap ReadPixels() = 0;
    virtual void Present() = 0;
};
