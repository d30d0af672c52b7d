/*
 * Moves a pooled ball from where it dropped to a unit and then cuts that unit's remaining skill
 * cool time. A target is chosen either at creation or at the first touch by a living unit, and
 * until then Update does nothing. Once the flight time is over, Update starts PlayHit a single
 * time, which applies the cut, waits for the hit particles and returns the ball to the pool.
 */
#include "battle/effects/CoolTimeBall.h"

#include <algorithm>

#include "battle/effects/CreatureUI.h"
#include "battle/effects/DamageText.h"
#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(CoolTimeBall);

namespace {

constexpr float kFlightSeconds = 1.5f;
constexpr float kCoolTimeCut = 3;
constexpr float kHitPollSeconds = 0.1f;
constexpr Color kTextColor = Color::FromBytes(255, 222, 38);
constexpr float kTextSpeed = 0.7f;

}  // namespace

Handle<CoolTimeBall> CoolTimeBall::Create(Vec2 dropPosition, const Handle<CreatureSprite>& targetSprite) {
    const auto ball = PoolingSystem::Instance()->InstantiateAPS<CoolTimeBall>("CoolTimeBall", true,
                                                                              BattleField::Instance()->effectTransform);
    if (!ball) return nullptr;
    ball->node().SetPosition(dropPosition);
    // Init clears the target of the last use, so it must run before TriggerTarget. The position
    // must be set before both, as Init sorts by it and TriggerTarget starts the flight from it.
    ball->Init();
    if (targetSprite) ball->TriggerTarget(*targetSprite);
    return ball;
}

void CoolTimeBall::Bind(Binder& bind) {
    bind.Field("mainParticleSystem", mainParticleSystem);
    bind.Field("hitParticleSystem", hitParticleSystem);
}

void CoolTimeBall::OnCreated() {
    sortingGroup = node().Get<SortingGroup>();
}

void CoolTimeBall::Init() {
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(node().Position().y, 0);
    targetSprite = nullptr;
    isHit = false;
    hitParticleSystem->Clear();
    mainParticleSystem->Play();
}

void CoolTimeBall::OnTriggerEnter(Node& other) {
    const CreatureSprite* toucher = other.Peek<CreatureSprite>();
    if (!targetSprite && toucher && toucher->IsLive()) TriggerTarget(*toucher);
}

void CoolTimeBall::TriggerTarget(const CreatureSprite& creatureSprite) {
    const Handle<BattleField> field = BattleField::Instance();
    auto candidates = field->FindCreaturesInArea(creatureSprite.creature->side, true, creatureSprite.Position(),
                                                 BattleField::groundOneSize.x / 2, nullptr);
    const auto isReady = [](const Handle<CreatureSprite>& each) { return each->creature->remainCoolTime <= 0; };
    // Ready units drop out only while another candidate still waits: with 0, 4 and 7 seconds left
    // the choice is between the last two, with 0 and 0 it is between both.
    if (!std::ranges::all_of(candidates, isReady)) std::erase_if(candidates, isReady);
    // The target stays null here, so a later touch can try again.
    if (candidates.empty()) return;
    targetSprite = candidates[Random::Index(candidates.size())];
    startPosition = node().Position();
    step = 0;
}

void CoolTimeBall::Update() {
    if (!targetSprite) return;
    sortingGroup->order = BattleField::Instance()->GetSortingOrder(targetSprite->Position().y, 1);
    step += Time::Delta();
    const float share = std::min(step / kFlightSeconds, 1.f);
    // The end point is read afresh each frame, so the flight takes the same time however the unit
    // moves: after 0.75 s the ball is halfway to where the unit is now.
    node().SetPosition(Lerp(startPosition, targetSprite->BodyCenter(), share));
    // The share stays at 1 after arrival and the ball goes on following the unit, so the flag
    // keeps PlayHit from starting again every frame.
    if (share == 1 && !std::exchange(isHit, true)) StartTask(PlayHit());
}

Task CoolTimeBall::PlayHit() {
    mainParticleSystem->Clear();
    hitParticleSystem->Play();
    ResourceManager::PlayBattleSound("CoolTimeBall");
    co_await Seconds{kHitPollSeconds};
    // Tested again after the pause; without a target the ball still plays out and goes back to the
    // pool.
    if (targetSprite) {
        targetSprite->ReduceSkillCoolTime(kCoolTimeCut, true);
        if (const auto text = targetSprite->creatureUI->CreateDamageText()) {
            text->StartAnimation(Localization::Format("쿨타임 감소"), kTextColor, kTextSpeed, 1, false);
        }
    }
    do {
        co_await Seconds{kHitPollSeconds};
    } while (hitParticleSystem->IsPlaying());
    PoolingSystem::DestroyAPS(node());
}
