/*
 * Runs a chain of callbacks after a won dungeon: the stage is checked, the player's data is saved,
 * the request is sent, and a successful reply refreshes the boss data and creates a gate. No step
 * waits in place, so the field may have changed by the time the reply arrives.
 */
#include "battle/field/WorldBossDiscovery.h"

#include "battle/field/BattleField.h"
#include "battle/hud/TopPanel.h"
#include "battle/loot/WorldBossGate.h"
#include "core/framework/ColorExtension.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "engine/render/Camera.h"
#include "player/DataManager.h"
#include "player/stage/Stage.h"
#include "protocol/WorldBossApi.h"

namespace {

constexpr int kFirstTreasureDungeonGrade = 4;
constexpr int kFirstPetDungeonGrade = 5;
/// To the right of the middle of the view.
constexpr float kGateDistance = 2.5f;
constexpr Color kNewsColor{1, 0, 0, 1};

// The grade limits are inclusive: a treasure dungeon qualifies from grade 4 and a pet dungeon from
// grade 5.
bool CanHideWorldBoss(const Stage& stage) {
    return (stage.stageType == Stage::StageType::TreasureDungeon && stage.grade >= kFirstTreasureDungeonGrade) ||
           (stage.stageType == Stage::StageType::PetDungeon && stage.grade >= kFirstPetDungeonGrade);
}

void Announce() {
    TopPanel::Instance()->AddNotificationText(ColorExtension::ConvertColorText(
        Localization::Format("숨겨진 던전에 새로운 월드보스가 추가되었습니다."), kNewsColor));
}

void OnReply(const NetworkData& reply) {
    // Comes before the error check, so that a refused request also ends the loading process.
    LoadingPanel::Instance()->EndProcess();
    if (reply.errorCode != 0) return;
    DataManager::Instance()->UpdateWorldBossDatas(0);
    // The field can be gone by now; the boss data above is refreshed all the same.
    if (!BattleField::IsInstanced()) return;
    const Vec2 position{Camera::Main()->node().Position().x + kGateDistance,
                        BattleField::Instance()->node().Position().y};
    WorldBossGate::Create(reply.items.GetOr<std::string>(protocol::SetWorldBossInfo::kBossCode), position, true,
                          Announce);
    Announce();
}

}  // namespace

void DiscoverWorldBoss(const Stage& wonStage) {
    if (!CanHideWorldBoss(wonStage)) return;
    // Copies what is needed from the stage, since the callbacks run without it. The grade sent is
    // one higher than the one won: 4 asks for 5.
    const protocol::SetWorldBossInfo::Body body{
        .type = EnumName(wonStage.stageType), .grade = wonStage.grade + 1, .level = wonStage.GetDisplayLevel()};
    DataManager::Instance()->SaveWithServer(true, true, [body] {
        LoadingPanel::Instance()->StartProcess();
        Api::Send<protocol::SetWorldBossInfo>(body, OnReply);
    });
}
