#pragma once

#include <limits>
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Graphic.h"

class Animator;
class Text;
inline namespace Datas {
class Creature;
}

/// A number or word that floats up from a point of the field, and goes back to its pool two seconds later.
class DamageText : public UiComponent {
public:
    /// In world units.
    Vec2 origin;

    void Bind(Binder& bind) override;
    /// `creature` is who takes the damage; a negative one is a heal.
    void StartAnimation(const Creature& creature, double damage, bool isCritical);
    void StartAnimation(std::string textString, Color color, float speed, float scale, bool isCritical);

protected:
    void OnActivated() override;

private:
    void LateUpdate() override;

    Handle<Animator> animator;
    Handle<Text> text;
    /// The canvas y that the number stays below.
    float ceiling = std::numeric_limits<float>::infinity();
};
