#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/loot/Drop.h"
#include "engine/assets/Sprite.h"

class Body;
inline namespace Datas {
class Treasure;
}

/// An amount of a currency, a material or a rune: it is thrown up, bounces, rests and flies to the currency bar.
class TreasureDrop : public Drop {
public:
    /// It stays hidden for `delay` seconds.
    static Handle<TreasureDrop> Create(std::shared_ptr<Treasure> treasure, Vec2 position, float groundY, float delay,
                                       bool isPlaySound);

    void Bind(Binder& bind) override;
    /// The bag's limit does not apply to it.
    void OnGotoBag(bool isCheckFull) override;

private:
    void Update() override;
    Task StartDelay(float delay, bool isPlaySound);
    void Reveal();
    void Throw();
    Task GoldAnimation();
    void Bounce();
    Task GotoPocket();
    Vec2 FindTarget() const;

    Handle<Body> body;
    Handle<Node> glow;
    std::vector<Sprite> goldSprites;

    /// Null once it has been granted.
    std::shared_ptr<Treasure> treasure;
    float groundY = 0;
    int bounceCount = 0;
    std::optional<Vec2> targetPosition;
};
