// The ground, the drawing order, the slow motion of a cast and the camera.

#include <algorithm>

#include "battle/field/Background.h"
#include "battle/field/BattleField.h"
#include "battle/field/FadeControl.h"
#include "battle/hud/TreasureBar.h"
#include "battle/units/CreatureSprite.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {

// Units whose ground height differs by a thousandth get separate drawing bands.
constexpr float kBandsPerUnit = 1000;
constexpr float kCastObjectSpeed = 0.05f;
constexpr float cameraDampTime = 0.15f;
/// How far the middle of the ground lies above that of the currency bar.
constexpr float kGroundAboveBar = 2.35f;

Node& CameraNode() {
    return Camera::Main()->node();
}

}  // namespace

// The node sits at the left end, halfway up the ground. At (0, 0) with a size of 20 by 4 the
// rectangle is {0, -2, 20, 4}.
Rect BattleField::GetGroundRect() const {
    const Vec2 origin = node().Position();
    return {origin.x, origin.y - groundFullSize.y / 2, groundFullSize.x, groundFullSize.y};
}

// Lower on the ground means nearer the viewer and a higher order. Each band is
// SpriteSortingOrderMax + 1 wide, so orders from 0 to that maximum inside one unit never reach the
// next band.
int BattleField::GetSortingOrder(float groundY, int addOrderToFront) const {
    const int band = RoundToInt((groundY - node().Position().y) * kBandsPerUnit);
    return (addOrderToFront - band) * (SpriteSortingOrderMax + 1);
}

void BattleField::StartCast(const Handle<CreatureSprite>& sprite) {
    // A sprite is listed once, so a single EndCast is enough to release it.
    if (std::ranges::count(castSprites, sprite) > 0) return;
    if (castSprites.empty()) {
        backgroundFade->FadeOut();
        objectSpeed = kCastObjectSpeed;
    }
    castSprites.push_back(sprite);
}

void BattleField::EndCast(const Handle<CreatureSprite>& sprite) {
    std::erase(castSprites, sprite);
    // The background and the speed return only when the last of several overlapping casts ends.
    if (!castSprites.empty()) return;
    backgroundFade->FadeIn();
    objectSpeed = 1;
}

void BattleField::ShakeCamera(float amount) {
    Camera::Main()->Shake(amount, amount);
}

void BattleField::InitCamera() {
    const float barY = TreasureBar::Instance()->GetCenterWorldPosition().y;
    // How far the camera has to go down. With the bar at 1 and the ground at 0 it is 3.35, which
    // takes the bar, as it moves with the view, to -2.35.
    const float excess = barY - background->node().Position().y + kGroundAboveBar;
    defaultCameraPosition = {node().Position().x + cameraSize.x / 2, CameraNode().Position().y - excess};
    CameraNode().SetPosition(defaultCameraPosition);
    // Drops the speed left from earlier following, which would otherwise pull the camera off its
    // new place.
    cameraVelocity = {};
}

/// The screen's layout has settled by the next frame.
Task BattleField::StartInitCamera() {
    co_await NextFrame{};
    InitCamera();
}

void BattleField::UpdateCameraPosition() {
    const Handle<CreatureSprite> front = FindFarCreature(Creature::Side::Left);
    if (!front) return;
    const float halfView = cameraSize.x / 2;
    const float wanted = std::max(defaultCameraPosition.x, front->Position().x);
    // The lower limit is applied last, so it wins when the ground is narrower than the view: a
    // ground of 10 and a view of 12 give 6.
    const Vec2 target{std::max(std::min(wanted, groundFullSize.x - halfView), halfView), defaultCameraPosition.y};
    Node& camera = CameraNode();
    camera.SetPosition(SmoothDamp(camera.Position(), target, cameraVelocity, cameraDampTime, Time::Delta()));
}
