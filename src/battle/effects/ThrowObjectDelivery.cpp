// What happens on arrival.
#include "battle/effects/ThrowObject.h"
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/framework/TextFormat.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"

namespace {

using TargetType = SkillBase::TargetType;

// The gap between two ticks is a whole number of these polls, so it can run a little over the
// wanted interval.
constexpr float kTickPollSeconds = 0.1f;
constexpr float kRateAtRim = 0.2f;

}  // namespace

// Delivers the skill in one of three ways: one hit on the chosen target, one area tick at once, or
// effectCount ticks spread over effectTime. An area skill with an effectCount of 0 delivers
// nothing and goes straight to the final wait.
Task ThrowObject::DestoryAPSWithSkill() {
    const bool isSingle = skill->targetType == TargetType::Specify || skill->targetType == TargetType::SpecifyRand;
    if (isSingle) {
        // The target may be gone by now; the effect and sound still play.
        if (specifyTarget) attacker->AttackEffect(*specifyTarget, *skill, 1);
        HitEffect();
    } else if (skill->effectCount > 0 && skill->effectTime == 0) {
        Tick(0, 1);
    } else if (skill->effectCount > 0) {
        // Cast speed shortens the gap: 6 seconds, 3 ticks and a speed of 2 give 6 / 3 / 2 = 1.
        const double interval = skill->effectTime / skill->effectCount / attacker->creature->calAbility.GetCastSpeed();
        for (int tick = 0; tick < skill->effectCount; ++tick) {
            Tick(tick, skill->effectCount);
            // The gap is measured in objectTime from the latest tick, and the last tick is
            // followed by one as well.
            const float tickedAt = objectTime;
            do {
                co_await Seconds{kTickPollSeconds};
            } while (objectTime - tickedAt < interval);
        }
    }
    while (hitParticleSystem->IsPlaying()) co_await Seconds{EffectParticles::kPollSeconds};
    PoolingSystem::DestroyAPS(node());
}

void ThrowObject::Tick(int tick, int count) {
    // A looping effect is started once and runs through all ticks, while a short one is replayed
    // on each. The last tick stops the loop, or the wait for the particles would not end. With a
    // count of 1 both happen in the same call.
    if (tick == 0 || !hitParticleSystem->loop) HitEffect();
    if (tick == count - 1 && hitParticleSystem->loop) hitParticleSystem->Stop();
    AttackEffect(FindTargets());
}

ThrowObject::Targets ThrowObject::FindTargets() const {
    const std::string& code = skill->code;
    const float range = skill->effectRangeCalcurated;
    // Without a target this skill falls through to the search for enemies in the area.
    if (code == "HellCircle" && specifyTarget) return {specifyTarget};
    if (code == "Revive") return attacker->FindRevivable(node().Position(), range);
    const bool isForFriends = code == "HealAll" || code == "ShieldUp" || code == "HymnForHeroes";
    const Creature::Side side = isForFriends ? attacker->creature->side : attacker->creature->enemySide;
    return BattleField::Instance()->FindCreaturesInArea(side, true, node().Position(), range, nullptr);
}

void ThrowObject::AttackEffect(const Targets& targets) const {
    if (targets.empty()) return;
    // One victim is drawn anew on each tick and takes the full rate. The check above keeps the
    // draw from an empty list.
    if (skill->targetType == TargetType::AreaRand) {
        return attacker->AttackEffect(*targets[Random::Index(targets.size())], *skill, 1);
    }
    for (const auto& target : targets) attacker->AttackEffect(*target, *skill, RateAt(*target));
}

float ThrowObject::RateAt(const CreatureSprite& target) const {
    const float range = skill->effectRangeCalcurated;
    if (skill->targetType != TargetType::AreaDist || range == 0) return 1;
    // The gap runs to the edge of the body. With a range of 4, a gap of 1 gives 0.75, and a gap of
    // 3.6 gives 0.1, which is raised to 0.2.
    const float gap = std::max(Distance(node().Position(), target.BodyCenter()) - target.BodyRadius(), 0.f);
    return std::max((range - gap) / range, kRateAtRim);
}

void ThrowObject::HitEffect() const {
    hitParticleSystem->Play();
    const auto& weapon = attacker->creature->currentWpnEquipBase;
    if (skill->attackType == SkillBase::AttackType::Magic) {
        ResourceManager::PlayBattleSound(FormatText("{0}Hit", skill->rsCode));
    } else if (skill->attackType == SkillBase::AttackType::Range && weapon) {
        ResourceManager::PlayBattleSound(FormatText("{0}{1}Hit", weapon->group, skill->attackType));
    }
}
