/*
 * Supplies the steps that concrete drops share: binding the picture, the bag-full notice, the
 * flight and the particle glow.
 */
#include "battle/loot/Drop.h"

#include "battle/hud/TopPanel.h"
#include "core/ui/Localization.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

namespace {

/// World units a second.
constexpr float kFlightSpeed = 10;

}  // namespace

void Drop::Bind(Binder& bind) {
    bind.Field("spriteRenderer", spriteRenderer);
}

void Drop::ShowBagFull() {
    TopPanel::Instance()->AddNotificationText(
        Localization::Format("장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요"));
}

bool Drop::FlyTowards(Vec2 target) {
    // The step is scaled by the frame's time, so a frame of 0.02 s allows 0.2 units and the speed
    // does not hang on the frame rate.
    const Vec2 next = MoveTowards(node().Position(), target, kFlightSpeed * Time::Delta());
    node().SetPosition(next);
    return IsNear(next, target);
}

void Drop::Glow(Color color) {
    for (const Handle<ParticleSystem>& particles : node().GetAllInChildren<ParticleSystem>()) {
        particles->tint = color;
        particles->Play();
    }
}
