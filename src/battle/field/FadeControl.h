#pragma once

#include <functional>

#include "engine/scene/Component.h"

class SpriteRenderer;

/// A black layer of the field that covers the camera's view. A new fade stops the running one, whose callback is
/// then never called.
class FadeControl : public Component {
public:
    using Callback = std::function<void()>;

    void Bind(Binder& bind) override;

    /// Darkens the view, starting from where the layer is.
    void FadeOut(Callback fadeEndEvent = nullptr);
    void FadeIn(Callback fadeEndEvent = nullptr);
    /// Turns black at once, then fades in.
    void FadeInBlack(Callback fadeEndEvent = nullptr);
    void StopFade(bool withDisable);
    float Opacity() const;

protected:
    void OnCreated() override;

private:
    void LateUpdate() override;
    Task Fade(bool toBlack, Callback fadeEndEvent);

    Handle<SpriteRenderer> spriteRenderer;
    float seconds = 0.3f;
    TaskHandle fadeTask;
};
