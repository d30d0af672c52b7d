#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "model/SkillBase.h"

class BuyButton;
class Image;
class Text;

/// One skill slot of a hero's details. Its button swaps a passive for another, or promotes the buff.
class SkillItem : public Component {
public:
    Handle<BuyButton> changeButton;

    void Bind(Binder& bind) override;
    /// `passiveIndex` counts only for a `Passive` slot.
    void Init(std::shared_ptr<Creature> hero, SkillBase::Type slotType, int passiveIndex);
    /// Null for a passive that the hero has yet to find.
    std::shared_ptr<SkillBase> GetCurrentSkill() const;

private:
    void UpdateUI();
    void UpdatePassive();
    void UpdateBuff(const SkillBase& skill);
    void UpdateSkill(const SkillBase& skill);
    void UpdateInteraction(bool isLock, bool isButton);

    void AskToChange();
    void AskToGradeUp();
    void TouchedIcon();
    std::string ColoredName(const SkillBase& skill) const;
    std::string DescribeBuff(const SkillBase& skill) const;

    std::shared_ptr<Creature> creature;
    SkillBase::Type type = SkillBase::Type::Normal;
    int skillIndex = 0;

    Handle<Image> skillImage;
    Handle<Image> lockImage;
    Handle<Text> title;
};
