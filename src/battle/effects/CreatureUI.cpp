/*
 * Keeps a pooled overlay of bars and icons above a unit and hands out its floating texts. UpdateUI
 * only sets a flag; the next FixedUpdate rebuilds the icons and looks up the buffs behind the
 * shield and armor bars, then fills the bars. Texts come from a pool of their own and are placed
 * by the unit's node and height.
 */
#include "battle/effects/CreatureUI.h"

#include "battle/effects/DamageText.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/NumberFormat.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/WorldCanvas.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"

REGISTER_COMPONENT(CreatureUI);

namespace {

/// Monsters that first appear after this stage show which kind of damage they resist.
constexpr int kLastStageWithoutResistance = 1150;
/// Texts that follow each other this closely are scattered, by up to `kScatter` world units to either side.
constexpr double kCrowdedSeconds = 0.3;
constexpr float kScatter = 0.3f;

// Gives null when the unit has no buff of that type, which Refresh uses to hide the matching bar.
std::shared_ptr<const Buff> BuffOf(const Creature& creature, SkillBase::BuffType type) {
    const auto found = creature.buffs.find(type);
    return found == creature.buffs.end() ? nullptr : found->second;
}

void Fill(Image& image, double rate) {
    // Only the upper end is capped here: a rate of 1.2 fills the whole image.
    image.SetFillAmount(std::min(static_cast<float>(rate), 1.f));
}

}  // namespace

Handle<CreatureUI> CreatureUI::Create(std::shared_ptr<Creature> creature, const Handle<Node>& targetTransform,
                                      Vec2 size) {
    const Handle<WorldCanvas> canvas = WorldCanvas::Instance();
    const auto overlay = PoolingSystem::Instance()->InstantiateAPS<CreatureUI>("CreatureUI", true, canvas->middleUI);
    overlay->targetTransform = targetTransform;
    overlay->top = size.y;
    // The box is measured in canvas units, while `top` stays in world units because the texts are
    // placed in the world. A unit 2 high on a canvas with 50 units to the world unit gets a box of
    // 100.
    overlay->box().SetHeight(size.y * canvas->worldToCanvas.y);
    overlay->Init(std::move(creature));
    return overlay;
}

void CreatureUI::Bind(Binder& bind) {
    bind.Field("bar", bar);
    bind.Field("hpImage", hpImage);
    bind.Field("armorImage", armorImage);
    bind.Field("shieldImage", shieldImage);
    bind.Field("buff", buff);
    bind.Field("buffImages", buffImages);
    bind.Field("buffTexts", buffTexts);
}

void CreatureUI::Init(std::shared_ptr<Creature> shown) {
    creature = std::move(shown);
    hpImage->SetColor(creature->side == Creature::Side::Right ? RightSideColor : LeftSideColor);
    // Until the refresh, a pooled overlay would show its last unit.
    bar->SetActive(false);
    buff->SetActive(false);
    UpdateUI();
}

void CreatureUI::SetDeactive(bool removePooled) {
    PoolingSystem::DestroyAPS(node(), removePooled);
}

// The fill amounts are read at every step, so a change of health needs no UpdateUI. A buff that is
// added or removed does, because its pointer is looked up only in Refresh.
void CreatureUI::FixedUpdate() {
    if (!creature) return;
    // This comes before the fills, so that they use the buffs just looked up.
    if (needUpdateUI) Refresh();
    Fill(*hpImage, creature->GetHpRate());
    if (shieldBuff) Fill(*shieldImage, shieldBuff->GetValueRate());
    if (armorBuff) Fill(*armorImage, armorBuff->GetValueRate());
}

void CreatureUI::Refresh() {
    needUpdateUI = false;
    // A world boss has the HUD's bar; this one would lie across its body, and give it away before its entrance.
    bar->SetActive(creature->IsLive() && creature->creatureBase->classType != CreatureClassType::Custom);
    buff->SetActive(creature->IsLive());
    // The bars and icons of a dead unit are already hidden, so nothing below needs to be rebuilt.
    if (!creature->IsLive()) return;
    shieldBuff = BuffOf(*creature, SkillBase::BuffType::ShieldUp);
    armorBuff = BuffOf(*creature, SkillBase::BuffType::HealAll);
    shieldImage->SetVisible(shieldBuff != nullptr);
    armorImage->SetVisible(armorBuff != nullptr);
    ShowIcons();
}

// Slots are filled from the front: first the resistance icon, if there is one, then the buffs in
// the order of their container. With four slots, a resistance and five drawable buffs, the last
// two buffs are not shown.
void CreatureUI::ShowIcons() {
    size_t slot = 0;
    const CreatureBase& definition = *creature->creatureBase;
    if (definition.classType == CreatureClassType::Monster && definition.appear > kLastStageWithoutResistance) {
        // Equal resistances show the magic icon, as the comparison is strict.
        const bool resistsBlows = creature->calAbility.phyicsRes > creature->calAbility.magicRes;
        ShowIcon(slot++, ResourceManager::GetSkillSprite(resistsBlows ? "phyicsRes" : "magicRes"), "");
    }
    for (const auto& [type, each] : creature->buffs) {
        const Sprite icon = ResourceManager::GetSkillSprite(EnumName(type), true);
        // A buff without a picture takes up no slot, so the icons stay next to each other. The
        // slot test also keeps the index within `buffImages`.
        if (!icon || slot == buffImages.size()) continue;
        ShowIcon(slot++, icon, GameManager::isDebug() ? FormatNumber(each->value, "0.00") : "");
    }
    // Slots past the last icon may still show a picture from an earlier refresh.
    for (; slot < buffImages.size(); ++slot) buffImages[slot]->SetVisible(false);
}

void CreatureUI::ShowIcon(size_t slot, Sprite icon, std::string label) {
    buffImages[slot]->SetSprite(icon);
    buffImages[slot]->SetVisible(true);
    // The label must be tested before the next line moves its contents away.
    buffTexts[slot]->SetVisible(!label.empty());
    buffTexts[slot]->SetText(std::move(label));
}

Handle<DamageText> CreatureUI::CreateDamageText() {
    const auto text =
        PoolingSystem::Instance()->InstantiateAPS<DamageText>("DamageText", true, WorldCanvas::Instance()->frontUI);
    if (!text) return nullptr;
    text->origin = targetTransform->Position() + Vec2{0, top};
    // A text 0.1 s after the last one is shifted sideways, one 0.5 s after it stays centred. The
    // first is never shifted, since the stored time starts at the lowest double.
    if (Time::Now() - lastDamageTextTime < kCrowdedSeconds) text->origin.x += Random::Range(-kScatter, kScatter);
    // Stored for every text, shifted or not, so the gap is measured from the latest one and a
    // steady stream stays scattered.
    lastDamageTextTime = Time::Now();
    return text;
}

void CreatureUI::CreateDamageText(double damage, bool isCritical) {
    if (const auto text = CreateDamageText()) text->StartAnimation(*creature, damage, isCritical);
}
