/*
 * Passes questions and requests from the game rules on to the battle field, the top panel and the
 * world manager. The objects are looked up on each call and no handle is stored, so the link can
 * outlive the scene. Where an object is missing, the rates fall back on BattleLink, the yes or no
 * questions get a fixed answer, and notices and leaderboard updates are dropped.
 */
#include "battle/world/WorldBattleLink.h"

#include "battle/field/BattleField.h"
#include "battle/hud/TopPanel.h"
#include "battle/units/CreatureSprite.h"
#include "battle/world/WorldManager.h"
#include "player/stage/Stage.h"

namespace {

/// Null outside the world scene.
template <class T>
Handle<T> Find() {
    return T::IsInstanced() ? T::Instance() : nullptr;
}

}  // namespace

double WorldBattleLink::GetBattleGoldFind() {
    const auto field = Find<BattleField>();
    return field ? field->GetBattleGoldFind() : BattleLink::GetBattleGoldFind();
}

double WorldBattleLink::GetBattleEquipFind() {
    const auto field = Find<BattleField>();
    return field ? field->GetBattleEquipFind() : BattleLink::GetBattleEquipFind();
}

double WorldBattleLink::GetBattleMaterialFind() {
    const auto field = Find<BattleField>();
    return field ? field->GetBattleMaterialFind() : BattleLink::GetBattleMaterialFind();
}

bool WorldBattleLink::IsFellowshipStage() {
    const auto field = Find<BattleField>();
    // Without a field, or with a field that has no stage yet, the answer is true. The order of the
    // tests keeps both pointers from being followed while null.
    return !field || !field->stageInfo || field->stageInfo->IsFellowshipStage();
}

bool WorldBattleLink::IsKingBoss(const Handle<CreatureSprite>& unit) {
    const auto field = Find<BattleField>();
    // With no field there is no king boss, so the answer is false.
    return field && field->IsKingBoss(unit);
}

double WorldBattleLink::GetFirstBossHpRate() {
    const auto field = Find<BattleField>();
    // The empty check must come before front(), which is undefined on an empty list.
    if (!field || field->bossSprites.empty()) return BattleLink::GetFirstBossHpRate();
    return field->bossSprites.front()->creature->GetHpRate();
}

void WorldBattleLink::AddNotificationText(const std::string& text) {
    if (const auto panel = Find<TopPanel>()) panel->AddNotificationText(text);
}

bool WorldBattleLink::IsActivePotion(bool isSuper) {
    // The potion calls are static and work on the player's record, so they need no world instance.
    return WorldManager::IsActivePotion(isSuper);
}

void WorldBattleLink::AddSuperPotion(float time, bool isSuper) {
    WorldManager::AddSuperPotion(time, isSuper);
}

void WorldBattleLink::UpdateStackStageLeaderboard() {
    // Unlike the static achievement updates below, the leaderboard updates need a live manager.
    if (const auto world = Find<WorldManager>()) world->UpdateStackStageLeaderboard();
}

void WorldBattleLink::UpdateTopStageLeaderboard() {
    if (const auto world = Find<WorldManager>()) world->UpdateTopStageLeaderboard();
}

void WorldBattleLink::UpdateTopStageArchivement() {
    WorldManager::UpdateTopStageArchivement();
}

void WorldBattleLink::UpdateEquipGradeCountArchivement() {
    WorldManager::UpdateEquipGradeCountArchivement();
}

void WorldBattleLink::UpdateHeroGradeCountArchivement() {
    WorldManager::UpdateHeroGradeCountArchivement();
}
