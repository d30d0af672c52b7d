#pragma once

#include "battle/units/CreatureSprite.h"

class FollowPet;

/// A hero: it wears its skin and weapon, draws slashes, and may be followed by a pet.
class HeroSprite : public CreatureSprite {
public:
    /// The point above which its pet hovers.
    Handle<Node> petTransform;
    Handle<FollowPet> followPet;

    void Bind(Binder& bind) override;
    void SetActive(std::shared_ptr<Unit> record) override;
    void SetDeactive() override;
    Vec2 GetWorldSize() const override;
    void SetDefaultSkillColor(Color color) override;

protected:
    void InitObjects() override;
    void OnActivated() override;
    void LoadSprites(const std::string& code) override;
    void InitColor() override;
    /// Its slash makes the sound.
    void PlayMeleeSound(const SkillBase&) const override {}

private:
    void ShowWeapon();
    void SetPet(const std::shared_ptr<Equip>& petEquip);
    void UpdatedHeroEquipEvent(const std::shared_ptr<Creature>& hero);
    void SlashREvent(float duration);
    void SlashLEvent(float duration);
    Task StartSlash(Handle<SpriteRenderer> spriteRenderer, float duration);

    Handle<SpriteRenderer> slashLSpriteRenderer;
    Handle<SpriteRenderer> slashRSpriteRenderer;
};
