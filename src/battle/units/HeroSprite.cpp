/*
 * Dresses a hero's view from its creature record, in skin, weapon and pet, and plays its melee
 * slashes on two renderers of their own. Loading the sprites also shows the weapon and the pet,
 * and a change of equipment runs the same load again, so both cases share one path. The slash
 * events each start a task that steps through the pictures of the weapon's group. Both slash
 * renderers leave the list of body parts at setup, so loops over that list pass them by.
 */
#include "battle/units/HeroSprite.h"

#include "battle/field/BattleField.h"
#include "battle/units/FollowPet.h"
#include "core/app/ResourceManager.h"
#include "core/framework/TextFormat.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "model/Equip.h"
#include "player/PlayerEvents.h"

REGISTER_COMPONENT(HeroSprite);

namespace {

constexpr Vec2 kHeroSize{0.9f, 1.3f};

}  // namespace

void HeroSprite::Bind(Binder& bind) {
    CreatureSprite::Bind(bind);
    bind.Field("slashLSpriteRenderer", slashLSpriteRenderer);
    bind.Field("slashRSpriteRenderer", slashRSpriteRenderer);
    bind.Field("petTransform", petTransform);
    bind.ClipEvent("SlashREvent", &HeroSprite::SlashREvent);
    bind.ClipEvent("SlashLEvent", &HeroSprite::SlashLEvent);
}

void HeroSprite::InitObjects() {
    // Erasing only reaches entries that are already in the list, so the base class has its turn
    // first.
    CreatureSprite::InitObjects();
    // Slashes take the skill colour, not the body's.
    std::erase(spriteRenderers, slashLSpriteRenderer);
    std::erase(spriteRenderers, slashRSpriteRenderer);
}

void HeroSprite::OnActivated() {
    Listen(PlayerEvents::UpdatedHeroEquipEvent, &HeroSprite::UpdatedHeroEquipEvent);
    CreatureSprite::OnActivated();
}

void HeroSprite::SetActive(std::shared_ptr<Unit> record) {
    // The record is moved away here, so the code below is read from the creature instead.
    CreatureSprite::SetActive(std::move(record));
    OverrideAnimations("Prefabs/Hero/" + creature->creatureBase->code);
}

void HeroSprite::SetDeactive() {
    SetPet(nullptr);
    CreatureSprite::SetDeactive();
}

Vec2 HeroSprite::GetWorldSize() const {
    return kHeroSize * creature->hugeRate;
}

void HeroSprite::LoadSprites(const std::string& code) {
    for (const auto& part : spriteRenderers) {
        const std::string& name = part->node().name;
        // The node's name doubles as the name of the picture within the skin. Weapon parts are
        // left to ShowWeapon.
        if (!name.starts_with("Weapon")) part->sprite = ResourceManager::GetHeroSprite(code, name);
    }
    ShowWeapon();
    SetPet(creature->equipDictionarys[EquipBase::Type::Pet]);
}

void HeroSprite::ShowWeapon() {
    using HandType = CreatureBase::HandType;
    const auto& worn = creature->equipDictionarys[EquipBase::Type::Wpn];
    // A hero with empty hands shows the default weapon for its creature base, if there is one.
    const auto weapon =
        worn ? worn->equipBase() : EquipBase::FindDefaultBase(EquipBase::Type::Wpn, *creature->creatureBase);
    const Sprite picture = weapon ? ResourceManager::GetEquipSprite(*weapon) : Sprite();
    const HandType hands = creature->creatureBase->handType;
    const Sprite inRight = hands == HandType::Right || hands == HandType::Both ? picture : Sprite();
    FindPart("WeaponR")->sprite = inRight;
    FindPart("WeaponL")->sprite = hands == HandType::Left || hands == HandType::Both ? picture : Sprite();
    // Throw changes only with a weapon in the right hand. A left-handed hero gets an empty
    // WeaponR, a filled WeaponL and an untouched Throw.
    if (inRight) FindPart("Throw")->sprite = inRight;
}

void HeroSprite::SetPet(const std::shared_ptr<Equip>& petEquip) {
    // The same equipment object keeps its pet, so a reload after a change of weapon does not make
    // the pet anew.
    if (followPet && followPet->petEquip == petEquip) return;
    if (followPet) followPet->node().Destroy();
    followPet = petEquip ? FollowPet::Create(*this, petEquip) : nullptr;
}

void HeroSprite::UpdatedHeroEquipEvent(const std::shared_ptr<Creature>& hero) {
    // The event carries whichever hero has changed, so the ids decide whether it concerns this
    // view, which may have no creature yet.
    if (creature && hero->id == creature->id) LoadSprites(creature->GetSpriteCode());
}

void HeroSprite::InitColor() {
    CreatureSprite::InitColor();
    // Both sides must fit: a hero on the left whose enemies are also on the left counts as
    // hostile.
    const bool isFriendly = creature->side == Creature::Side::Left && creature->enemySide == Creature::Side::Right;
    SetDefaultSkillColor(isFriendly ? Color::White() : kHostileColor);
    for (const auto& part : spriteRenderers) part->outline = isFriendly ? Color::Clear() : kHostileColor;
}

void HeroSprite::SetDefaultSkillColor(Color color) {
    CreatureSprite::SetDefaultSkillColor(color);
    slashLSpriteRenderer->color = color;
    slashRSpriteRenderer->color = color;
}

void HeroSprite::SlashREvent(float duration) {
    StartTask(StartSlash(slashRSpriteRenderer, duration));
}

void HeroSprite::SlashLEvent(float duration) {
    StartTask(StartSlash(slashLSpriteRenderer, duration));
}

Task HeroSprite::StartSlash(Handle<SpriteRenderer> spriteRenderer, float duration) {
    const std::shared_ptr<const EquipBase> weapon = creature->currentWpnEquipBase;
    if (!weapon) co_return;
    ResourceManager::PlayBattleSound(FormatText("{0}Melee", weapon->group));
    const std::vector<Sprite> frames = ResourceManager::GetSlashSpriteList(EnumName(weapon->group));
    // The slash is sorted by whichever of the two stands lower on the ground, or by the hero alone
    // when there is no target.
    const float groundY = targetEnemy ? std::min(Position().y, targetEnemy->Position().y) : Position().y;
    spriteRenderer->order = BattleField::Instance()->GetSortingOrder(groundY, 1);
    spriteRenderer->node().SetLocalScale(Vec2{1, 1} * weapon->GetMeleeRangeRatio());
    spriteRenderer->SetVisible(true);

    // Frame by frame, since a picture may last less than a frame, and the hero's speed changes with each cast.
    for (float elapsed = 0; elapsed < duration && !frames.empty(); elapsed += Time::Delta() * animatorSpeed) {
        const size_t index = static_cast<size_t>(elapsed / duration * static_cast<float>(frames.size()));
        // With 4 pictures over 0.2 seconds, an elapsed 0.06 gives 1.2 and so index 1. The cap
        // guards against a product that rounds up to the number of pictures.
        spriteRenderer->sprite = frames[std::min(index, frames.size() - 1)];
        co_await NextFrame{};
    }
    spriteRenderer->SetVisible(false);
}
