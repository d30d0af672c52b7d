#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// A strip through which the tips scroll, one after the other.
class TipBar : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    Task ScrollTips();
    void PlaceText(float x);

    /// Drawn only while there is a tip on it.
    Handle<Image> background;
    Handle<Text> tipText;
};
