/*
 * Throws a treasure out, lets it bounce and rest, flies it to the bar and grants it. Create resets
 * a pooled drop and starts StartDelay, which calls Reveal and then Throw. Update reads the phase
 * from two flags: while the body is kinematic and isDropEnd is false it does nothing, while the
 * body is free it watches for the ground, and once isDropEnd is set it flies. Bounce ends the free
 * phase, and GotoPocket sets isDropEnd after the rest.
 */
#include "battle/loot/TreasureDrop.h"

#include "battle/field/BattleField.h"
#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "player/Player.h"

REGISTER_COMPONENT(TreasureDrop);

namespace {

struct Build {
    float mass;
    float scale;
};

constexpr Build kCoin{1, 0.8f};
constexpr Build kIcon{1.1f, 0.3f};
constexpr Build kRune{2, 0.5f};

constexpr Vec2 kStartLift{0, 0.1f};
constexpr float kCoinFrameSeconds = 0.05f;
constexpr float kLeastTorque = 30;
constexpr float kMostTorque = 40;
// Forces for each unit of mass.
constexpr float kMostSideForce = 30;
constexpr float kLeastUpForce = 80;
constexpr float kMostUpForce = 120;
constexpr float kBounceForcePerSpeed = 30;
constexpr int kBounces = 3;
constexpr float kRestSeconds = 1;

std::string RevealSoundOf(const Treasure& treasure) {
    const auto* jewel = dynamic_cast<const Jewel*>(&treasure);
    if (!jewel) return dynamic_cast<const Material*>(&treasure) ? "DropMaterial" : "DropEquipPiece";
    switch (jewel->type) {
        case Jewel::Type::WpnStone:
        case Jewel::Type::ArmStone:
        case Jewel::Type::AccStone:
        case Jewel::Type::SkyStone:
        case Jewel::Type::PetPiece: return "DropUpgradeStone";
        // Other currencies build the sound name from their enum name, so a new Jewel type needs a
        // sound to match.
        default: return "Drop" + EnumName(jewel->type);
    }
}

// The first class that fits decides. Casting a null pointer yields null, so a null treasure grants
// nothing, and a second OnGotoBag adds nothing to the player.
void Grant(const std::shared_ptr<Treasure>& treasure) {
    Player& player = Player::main();
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure)) {
        player.AddJewel(jewel->count, jewel->type, jewel->code, jewel->log);
    } else if (const auto material = std::dynamic_pointer_cast<Material>(treasure)) {
        player.AddMaterial(material->GetFullCode(), 1, material->log);
    } else if (const auto rune = std::dynamic_pointer_cast<RuneDice>(treasure)) {
        player.AddRune(rune);
    }
}

}  // namespace

Handle<TreasureDrop> TreasureDrop::Create(std::shared_ptr<Treasure> treasure, Vec2 position, float groundY, float delay,
                                          bool isPlaySound) {
    const BattleField& field = *BattleField::Instance();
    const auto drop =
        PoolingSystem::Instance()->InstantiateAPS<TreasureDrop>("TreasureDrop", false, field.dropTransform);
    drop->treasure = std::move(treasure);
    drop->groundY = groundY;
    drop->isDropEnd = false;
    drop->bounceCount = 0;
    // Must be emptied, or a reused drop would fly to the last treasure's goal.
    drop->targetPosition.reset();
    drop->body = drop->node().Get<Body>();
    // Keeps Update from treating the drop as landed until Throw frees the body.
    drop->body->isKinematic = true;
    drop->node().Get<SortingGroup>()->order = field.GetSortingOrder(groundY, 0);
    drop->node().SetPosition(position + kStartLift);
    drop->node().SetLocalRotation(0);
    drop->spriteRenderer->SetVisible(false);
    drop->glow->SetActive(false);
    drop->SetVisible(true);
    drop->StartTask(drop->StartDelay(delay, isPlaySound));
    return drop;
}

void TreasureDrop::Bind(Binder& bind) {
    Drop::Bind(bind);
    bind.Field("glow", glow);
    bind.Value("goldSprites", goldSprites);
}

Task TreasureDrop::StartDelay(float delay, bool isPlaySound) {
    co_await Seconds{delay};
    if (isPlaySound) ResourceManager::PlayUISound(RevealSoundOf(*treasure));
    // Reveal sets the mass by which Throw scales its force, so it comes first.
    Reveal();
    Throw();
}

void TreasureDrop::Reveal() {
    const auto* jewel = dynamic_cast<const Jewel*>(treasure.get());
    const bool isGold = jewel && jewel->type == Jewel::Type::Gold;
    const Build build = isGold ? kCoin : dynamic_cast<const RuneDice*>(treasure.get()) ? kRune : kIcon;
    body->mass = build.mass;
    node().SetLocalScale({build.scale, build.scale});
    spriteRenderer->SetVisible(true);
    if (isGold) {
        StartTask(GoldAnimation());
        return;
    }
    spriteRenderer->sprite = treasure->GetIconSprite();
    glow->SetActive(true);
    Glow(treasure->GetColor());
}

void TreasureDrop::Throw() {
    const float torque = Random::Range(kLeastTorque, kMostTorque);
    const float side = Random::Range(-kMostSideForce, kMostSideForce);
    const float up = Random::Range(kLeastUpForce, kMostUpForce);
    body->isKinematic = false;
    body->velocity = {};
    body->angularVelocity = 0;
    body->AddTorque(torque);
    // Scaling by mass gives heavy and light pieces the same range of push: a rune of mass 2 gets
    // 160 to 240 upwards where a coin of mass 1 gets 80 to 120.
    body->AddForce(Vec2{side, up} * body->mass);
}

Task TreasureDrop::GoldAnimation() {
    // This loop has no end of its own, and it needs at least one picture in goldSprites.
    for (size_t frame = 0;; frame = (frame + 1) % goldSprites.size()) {
        spriteRenderer->sprite = goldSprites[frame];
        co_await Seconds{kCoinFrameSeconds};
    }
}

void TreasureDrop::Update() {
    if (isDropEnd) {
        // The goal is looked up once, on the first frame of the flight, and kept.
        if (!targetPosition) targetPosition = FindTarget();
        if (FlyTowards(*targetPosition)) OnGotoBag(false);
    } else if (!body->isKinematic && node().Position().y < groundY) {
        Bounce();
    }
}

void TreasureDrop::Bounce() {
    // Back on the ground line, the drop must sink below it again before Update counts another
    // landing.
    node().SetPosition({node().Position().x, groundY});
    // Landings 1 to 3 find the count at 0, 1 and 2 and bounce; the fourth finds 3 and rests.
    // Falling at -2, a coin gets -30 * -2 * 1 = 60 upwards.
    if (bounceCount++ < kBounces) {
        body->AddForce({0, -kBounceForcePerSpeed * body->velocity.y * body->mass});
        return;
    }
    body->isKinematic = true;
    StartTask(GotoPocket());
}

Task TreasureDrop::GotoPocket() {
    co_await Seconds{kRestSeconds};
    isDropEnd = true;
}

Vec2 TreasureDrop::FindTarget() const {
    const auto* jewel = dynamic_cast<const Jewel*>(treasure.get());
    const Handle<TreasureBar> bar = TreasureBar::Instance();
    return jewel ? bar->GetTreasureIconWorldPosition(jewel->type) : bar->GetCenterWorldPosition();
}

void TreasureDrop::OnGotoBag(bool) {
    PoolingSystem::DestroyAPS(node());
    Grant(std::exchange(treasure, nullptr));
}
