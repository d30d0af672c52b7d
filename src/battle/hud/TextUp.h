#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "model/Jewel.h"

class Animator;
class Text;

/// A pooled text that rises from a point and goes, such as the "+12" of a gain.
class TextUp : public Component {
public:
    /// `position` is a canvas point.
    static Handle<TextUp> Create(std::string text, Color color, const Handle<Node>& parent, Vec2 position,
                                 float delay = 0);
    static Handle<TextUp> CreateTreasureUp(Jewel::Type treasureType, double value, const Handle<Node>& parent,
                                           Vec2 position);

    void Bind(Binder& bind) override;

protected:
    void OnDeactivated() override;

private:
    Task Rise(float delay);

    Handle<Animator> animator;
    Handle<Text> valueText;
};
