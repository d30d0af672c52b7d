#include "battle/field/BattleField.h"

#include "battle/field/Background.h"
#include "battle/field/FadeControl.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "core/ui/WorldCanvas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(BattleField);

namespace {

/// What the first frame of a stage costs, however long the build has made it.
constexpr float kFirstTickSeconds = 0.01f;

}  // namespace

void BattleField::Bind(Binder& bind) {
    bind.Field("background", background);
    bind.Field("leftSideTransform", leftSideTransform);
    bind.Field("rightSideTransform", rightSideTransform);
    bind.Field("effectTransform", effectTransform);
    bind.Field("dropTransform", dropTransform);
    bind.Field("backgroundFade", backgroundFade);
    bind.Field("foregroundFade", foregroundFade);
}

void BattleField::OnCreated() {
    passiveAbility.LockProperties();
}

void BattleField::OnActivated() {
    Listen(Player::DieOrLiveCreatureEvent, &BattleField::DieOrLiveCreatureEvent);
    Listen(Player::AddedEquipEvent, &BattleField::ChangedEquipEvent);
    Listen(Player::RemovedEquipEvent, &BattleField::ChangedEquipEvent);
    Listen(Player::UpdatedEquipEvent, &BattleField::ChangedEquipEvent);
    Listen(Player::UpdatedHeroPlaceEvent, [this] {
        // A newcomer joins at the next stage, which an empty party would never reach.
        if (stageInfo && stageInfo->IsFellowshipStage() && battleHeroes.empty()) StartFellowshipStage();
    });
}

void BattleField::OnFirstFrame() {
    cameraSize = Camera::Main()->viewSize;
    InitCamera();
}

void BattleField::StartFellowshipStage() {
    Player& player = Player::main();
    InitStage(player.GetStage(player.stage));
}

/// The stage clock counts real time, so no dialog can hold it up.
void BattleField::Update() {
    if (!stageInfo || stageInfo->isEndStage) return;
    Stage& stage = *stageInfo;
    stage.time += Time::RealDelta();
    if (stage.currentTime == 0) return;
    stage.currentTime -= stage.currentTime == stage.limitTime ? kFirstTickSeconds : Time::RealDelta();
    if (stage.currentTime > 0) return;
    stage.currentTime = 0;
    DefeatStage();
}

void BattleField::LateUpdate() {
    // The units' bars and numbers lie on a canvas, which the black layer does not cover.
    WorldCanvas::Instance()->node().Get<CanvasGroup>()->alpha = 1 - foregroundFade->Opacity();
    if (stageInfo && !stageInfo->isEndStage) UpdateCameraPosition();
}

void BattleField::DieOrLiveCreatureEvent(const Handle<CreatureSprite>& creatureSprite) {
    if (!stageInfo || stageInfo->isEndStage || !creatureSprite || creatureSprite->IsLive()) return;
    if (GetAllLiveAllyCount() == 0) {
        DefeatStage();
    } else if (GetAllLiveEnemyCount() == 0) {
        VictoryStage();
    }
}

void BattleField::ResurrectAllHero() {
    stageInfo->isEndStage = false;
    for (const Handle<CreatureSprite>& sprite : Sprites(leftSideSprites)) {
        if (sprite->creature->status == Creature::Status::Dead) sprite->Resurrect(1, Creature::Side::Left);
    }
}

bool BattleField::IsExistRewardBox() const {
    return bossTreasureBox && !bossTreasureBox->isOpenCompleted;
}
