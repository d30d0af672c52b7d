#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// The full-screen fade between scenes. Its node carries the image.
class FadeInOutPanel : public Component {
public:
    /// Covers the screen at once, for a `FadeIn` to follow.
    void FadeInReady();
    /// Uncovers the screen, and is inactive afterwards.
    void FadeIn(std::function<void()> fadeEndEvent = nullptr);
    void FadeOut(std::function<void()> fadeEndEvent = nullptr);

private:
    void Cover(float alpha);
    Task Fade(float from, float to, std::function<void()> fadeEndEvent);
};
