/*
 * Shows a RuneDice as a pooled drop, tinted in its own colour, and adds it to the player's runes
 * when it reaches the bag, unless there is no room.
 */
#include "battle/loot/RuneDrop.h"

#include "battle/field/BattleField.h"
#include "core/framework/PoolingSystem.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "model/RuneDice.h"
#include "player/Player.h"

REGISTER_COMPONENT(RuneDrop);

namespace {

/// Keeps the runes of one chest from hiding each other.
constexpr float kScatter = 0.3f;

}  // namespace

Handle<RuneDrop> RuneDrop::Create(std::shared_ptr<RuneDice> runeDice, Vec2 position) {
    const auto drop =
        PoolingSystem::Instance()->InstantiateAPS<RuneDrop>("RuneDrop", true, BattleField::Instance()->dropTransform);
    drop->runeDice = runeDice;
    drop->spriteRenderer->sprite = runeDice->GetIconSprite();
    position.x += Random::Range(-kScatter, kScatter);
    drop->Appear(position, runeDice->GetColor(), "DropEquipPiece");
    const int grade = runeDice->GetGrade();
    // The find is logged under the rune's code, or under its grade when the code is empty.
    ReportFind("RuneDrop", runeDice->code.empty() ? std::to_string(grade) : runeDice->code, grade);
    return drop;
}

void RuneDrop::OnGotoBag(bool isCheckFull) {
    // The exchange leaves the member null, so a later call finds nothing to grant.
    const std::shared_ptr<RuneDice> found = std::exchange(runeDice, nullptr);
    if (!found) return;
    PoolingSystem::DestroyAPS(node());
    if (HasRoom(isCheckFull)) Player::main().AddRune(found);
}
