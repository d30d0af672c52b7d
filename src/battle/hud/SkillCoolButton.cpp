/*
 * Casts a creature's skill on a tap and mirrors its cool-down each frame. RemainingShare becomes
 * the fill of the dim image, and that fill is in turn what UpdateButtonInteractable reads to
 * decide whether the button is ready. Create sets up both, so a reused button does not start with
 * its former state.
 */
#include "battle/hud/SkillCoolButton.h"

#include "battle/hud/TopPanel.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/Creature.h"
#include "model/SkillBase.h"

REGISTER_COMPONENT(SkillCoolButton);

void SkillCoolButton::Bind(Binder& bind) {
    bind.Field("button", button);
    bind.Field("frameImage", frameImage);
    bind.Field("skillImage", skillImage);
    bind.Field("dimImage", dimImage);
    bind.Field("animator", animator);
    bind.Handler("TouchedButton", &SkillCoolButton::TouchedButton);
}

Handle<SkillCoolButton> SkillCoolButton::Create(std::shared_ptr<Creature> creature, std::function<void()> SpellAction) {
    const auto made = PoolingSystem::Instance()->InstantiateAPS<SkillCoolButton>(
        "SkillCoolButton", true, TopPanel::Instance()->skillButtonParent);
    made->node().SetSiblingIndex(0);
    // Reads the skill before the next line moves the creature out of the parameter.
    made->skillImage->SetSprite(ResourceManager::GetSkillSprite(creature->activeSkill->rsCode));
    made->creature = std::move(creature);
    made->SpellAction = std::move(SpellAction);
    // Needs the creature stored above, and must precede the next call, which takes readiness from
    // this fill.
    made->dimImage->SetFillAmount(made->RemainingShare());
    made->UpdateButtonInteractable();
    return made;
}

void SkillCoolButton::TouchedButton() {
    if (SpellAction) SpellAction();
}

float SkillCoolButton::RemainingShare() const {
    const bool canAct = creature->IsLive() && creature->enemySide != creature->side &&
                        creature->status != Creature::Status::Stun && creature->status != Creature::Status::Float;
    if (!canAct) return 1;
    // With 3 seconds left of 12 the share is 0.25. Once the time has run out, or gone below zero,
    // the result is exactly 0, the value that the readiness tests compare with.
    return creature->remainCoolTime > 0 ? creature->remainCoolTime / creature->activeSkill->coolTime : 0;
}

void SkillCoolButton::UpdateUI() {
    if (!creature || creature->activeSkill->attackType == SkillBase::AttackType::None) return;
    const float fill = RemainingShare();
    dimImage->SetFillAmount(fill);
    // The button, images and animator are touched only when readiness flips, not on every frame.
    if (button->IsInteractable() != (fill == 0)) UpdateButtonInteractable();
}

void SkillCoolButton::UpdateButtonInteractable() {
    const bool isReady = dimImage->FillAmount() == 0;
    button->SetInteractable(isReady);
    dimImage->SetEnabled(!isReady);
    frameImage->SetEnabled(isReady);
    animator->SetBool("Actived", isReady);
}
