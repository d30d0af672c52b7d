/*
 * Shows one skill slot of a hero and runs the purchase that its button offers. Init stores the
 * hero and the slot, and the skill is looked up from them again at each use, so the slot doesn't
 * hold on to a replaced skill. The type then decides the rest: an active skill has no button, a
 * passive can be swapped, and a buff can be promoted when HeroTraining allows it. Both purchases
 * go through the button's confirmation and change the hero in callbacks.
 */
#include "screens/heroes/heroes/SkillItem.h"

#include "battle/hud/BuyButton.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/assets/Theme.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EnchantConfirmPanel.h"
#include "screens/heroes/heroes/HeroTraining.h"

REGISTER_COMPONENT(SkillItem);

namespace {

// Passive slots open from this grade on: index 0 is announced for grade 2, index 1 for grade 3.
constexpr int kGradeOfFirstPassive = 2;
constexpr int kCandidateCount = 2;

/// Passives that the hero lacks; fewer than usual when the table runs out of them.
Rows<SkillBase> DrawCandidates(const Creature& hero) {
    Rows<SkillBase> candidates;
    // Starts with the hero's own passives and grows with each draw, so neither an owned skill nor
    // the same candidate twice can be offered.
    std::vector<std::string> takenCodes = hero.passiveSkillCodes;
    while (candidates.size() < kCandidateCount) {
        const auto skill = SkillBase::GetRandomPassiveSkillBase(takenCodes, CreatureClassType::Hero);
        if (!skill) break;
        takenCodes.push_back(skill->code);
        candidates.push_back(skill);
    }
    return candidates;
}

}  // namespace

void SkillItem::Bind(Binder& bind) {
    bind.Field("skillImage", skillImage);
    bind.Field("lockImage", lockImage);
    bind.Field("title", title);
    bind.Field("changeButton", changeButton);
    bind.Handler("TouchedIcon", &SkillItem::TouchedIcon);
}

void SkillItem::Init(std::shared_ptr<Creature> hero, SkillBase::Type slotType, int passiveIndex) {
    creature = std::move(hero);
    type = slotType;
    skillIndex = passiveIndex;
    UpdateUI();
}

std::shared_ptr<SkillBase> SkillItem::GetCurrentSkill() const {
    if (type == SkillBase::Type::Active) return creature->activeSkill;
    if (type == SkillBase::Type::Buff) return creature->buffSkill;
    // A hero with one passive has index 0 filled; index 1 fails the test (1 >= 1) and gives null,
    // which the display takes as not yet found.
    if (type != SkillBase::Type::Passive || skillIndex >= std::ssize(creature->passiveSkillCodes)) return nullptr;
    return SkillBase::GetBase(creature->passiveSkillCodes[skillIndex]);
}

void SkillItem::UpdateUI() {
    // Normal is the value before Init, when there is no creature to read.
    if (type == SkillBase::Type::Normal) return;
    const auto skill = GetCurrentSkill();
    if (!skill) {
        skillImage->SetSprite({});
        title->SetText(Localization::Format("{0}성 승급 시 발견", skillIndex + kGradeOfFirstPassive));
        return UpdateInteraction(true, false);
    }
    UpdateSkill(*skill);
    if (type == SkillBase::Type::Active) UpdateInteraction(false, false);
    if (type == SkillBase::Type::Passive) UpdatePassive();
    if (type == SkillBase::Type::Buff) UpdateBuff(*skill);
}

void SkillItem::UpdatePassive() {
    UpdateInteraction(false, true);
    changeButton->titleText->SetText(Localization::Format("교체"));
    changeButton->Init(UpgradeBase::Require("HeroSkillChange"), [this] { AskToChange(); });
}

void SkillItem::UpdateBuff(const SkillBase& skill) {
    const bool canGradeUp = HeroTraining::CanRaiseBuff(*creature);
    // A buff at level 0 looks locked, yet may still have its button, because the first promotion
    // is what unlocks it.
    UpdateInteraction(skill.level == 0, canGradeUp);
    if (!canGradeUp) return;
    changeButton->titleText->SetText(Localization::Format("승급"));
    changeButton->Init(skill.CloneUpgradeBase(), [this] { AskToGradeUp(); });
}

void SkillItem::UpdateSkill(const SkillBase& skill) {
    // A hero without a definition has blank skills.
    skillImage->SetSprite(ResourceManager::GetSkillSprite(skill.rsCode, skill.code.empty()));
    title->SetText(skill.GetName() + "\n<size=18><color=#E2B849CC>" + skill.GetTypeString() + "</color></size>");
}

// The lock and the button are independent: a buff not yet learnt can show both, and an active
// skill shows neither.
void SkillItem::UpdateInteraction(bool isLock, bool isButton) {
    lockImage->SetVisible(isLock);
    skillImage->SetColor(isLock ? Color::Black() : Color::White());
    changeButton->SetVisible(isButton);
}

std::string SkillItem::ColoredName(const SkillBase& skill) const {
    return ColorExtension::ConvertColorText(skill.GetName(), title->GetColor());
}

void SkillItem::AskToChange() {
    // Drawn before the question, so a hero with nothing left to learn is told so without being
    // asked to pay.
    const Rows<SkillBase> candidates = DrawCandidates(*creature);
    if (candidates.empty()) {
        QZMsgBox::Show(Localization::Format("교체할 수 있는 스킬이 없습니다."));
        return;
    }
    const auto describe = [this](const SkillBase& skill) { return ColoredName(skill) + "\n" + skill.GetDescription(); };
    std::vector<std::string> texts;
    for (const auto& candidate : candidates) texts.push_back(describe(*candidate));

    // Holds the hero, slot and candidates by value, so the choice applies to the skill slot that
    // was asked about even if this item has since been given another hero. A negative index leaves
    // the passive as it is.
    const auto choose = [hero = creature, slot = skillIndex, candidates](int index) {
        if (index < 0) return;
        hero->ChangePassiveSkill(slot, candidates[index]->code);
        Player::UpdatedHeroEvent(hero);
    };
    const auto current = GetCurrentSkill();
    // The old skill's text is made now and carried along, so the comparison needs nothing from
    // this item when it opens.
    const auto show = [previous = describe(*current), texts, choose] {
        ResourceManager::PlayUISound("ShowEquip");
        EnchantConfirmPanel::Show(previous, texts, choose);
    };
    const std::string question = Localization::Format("{0} 스킬을 교체하시겠습니까?", ColoredName(*current));
    changeButton->ConfirmQuestionWithAfterAction(question, {}, show, true);
}

void SkillItem::AskToGradeUp() {
    const auto skill = GetCurrentSkill();
    const std::string question = Localization::Format("'{0}' 스킬을 승급하시겠습니까?", ColoredName(*skill));
    // Captures the hero and not this item, which may be showing another hero by the time the
    // player confirms. Payment belongs to the button; RaiseBuff takes none.
    changeButton->ConfirmQuestionWithAfterAction(question, [hero = creature] {
        HeroTraining::RaiseBuff(hero);
        ResourceManager::PlayUISound("GradeUp");
    });
}

// A passive that is not yet found has nothing to describe, so its icon doesn't react.
void SkillItem::TouchedIcon() {
    const auto skill = GetCurrentSkill();
    if (!skill) return;
    const std::string description = type == SkillBase::Type::Buff ? DescribeBuff(*skill) : skill->GetDescription();
    SimpleInfoPopup::Instance()->Show(skillImage->box().CanvasRect().Center(), skillImage->GetSprite(),
                                      title->GetText(), description, title->GetColor());
}

// Joins the present effect with a preview of the next level. At level 0 the preview stands alone,
// at the last level the present effect does, and in between a blank line parts them.
std::string SkillItem::DescribeBuff(const SkillBase& skill) const {
    const auto row = skill.CloneUpgradeBase();
    const std::string present = row->currentLevel() > 0 ? skill.GetDescription() : "";
    if (row->isMaxLevel()) return present;
    const auto next = SkillBase::CloneBaseByCreature(skill.code, *creature, 1);
    // The value shown as the requirement is the one that CanRaiseBuff compares with the hero's
    // level.
    const std::string outlook = Localization::Format("{0} - {1}강화 필요", next->GetName(), ToInt(row->GetValue())) +
                                "\n" + next->GetDescription();
    return present + (present.empty() ? "" : "\n\n") +
           ColorExtension::ConvertColorText(outlook, Theme::ColorOf("quiet"));
}
