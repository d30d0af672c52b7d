#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
inline namespace Datas {
class Creature;
}

/// The pooled button that casts one hero's active skill and shows its cool-down.
class SkillCoolButton : public Component {
public:
    /// Whoever makes it gives it back with `PoolingSystem::DestroyAPS`.
    static Handle<SkillCoolButton> Create(std::shared_ptr<Creature> creature, std::function<void()> SpellAction);

    void Bind(Binder& bind) override;
    void TouchedButton();

private:
    void Update() override { UpdateUI(); }
    void UpdateUI();
    void UpdateButtonInteractable();
    /// The share of the cool-down still to run; all of it while the hero cannot act.
    float RemainingShare() const;

    Handle<Button> button;
    Handle<Image> frameImage;
    Handle<Image> skillImage;
    Handle<Image> dimImage;
    Handle<Animator> animator;
    std::shared_ptr<Creature> creature;
    std::function<void()> SpellAction;
};
