#pragma once

#include "engine/scene/Component.h"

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

    Handle<Text> tipText;
};
