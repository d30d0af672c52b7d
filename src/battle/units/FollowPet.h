#pragma once

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Animator;
class CreatureSprite;
class HeroSprite;
class SortingGroup;
class SpriteRenderer;
inline namespace Datas {
class Equip;
}

/// The pet that hovers behind the hero who wears it. It takes no part in the fight.
class FollowPet : public Component {
public:
    Handle<HeroSprite> heroSprite;
    std::shared_ptr<Equip> petEquip;

    /// Null when the pet has no figure.
    static Handle<FollowPet> Create(HeroSprite& heroSprite, std::shared_ptr<Equip> petEquip);

    /// Plays its cast and flashes, to show that its ability has worked.
    void Cast();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void LateUpdate() override;
    void UpdatePosition();
    void DieOrLiveCreatureEvent(const Handle<CreatureSprite>& sprite);
    void StartFade(bool isFadeIn);
    Task Fade(bool isFadeIn);
    Task Flash();
    float Alpha() const;
    void SetColor(Color color);

    Handle<Animator> animator;
    Handle<SortingGroup> sortingGroup;
    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    Vec2 velocity;
    bool isPlaced = false;
    TaskHandle fadeTask;
};
