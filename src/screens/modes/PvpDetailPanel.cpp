#include "screens/modes/PvpDetailPanel.h"

#include "battle/field/BattleField.h"
#include "battle/hud/BottomPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"
#include "screens/modes/PvpPlayerPanel.h"
#include "screens/modes/SideFights.h"

REGISTER_COMPONENT(PvpDetailPanel);

namespace {

/// The leave button waits this long after the fight is shown, so that a tap meant for the arena does not leave it.
constexpr float kLeaveDelaySeconds = 1;

}  // namespace

void PvpDetailPanel::Bind(Binder& bind) {
    bind.Field("allyPanel", allyPanel);
    bind.Field("enemyPanel", enemyPanel);
    bind.Field("closeButton", closeButton);
    bind.Field("title", title);
    bind.Field("animator", animator);
    bind.Handler("TouchedCloseButton", &PvpDetailPanel::TouchedCloseButton);
}

void PvpDetailPanel::Show(std::shared_ptr<Stage> shownStage) {
    stage = std::move(shownStage);
    // Out of the pages, which fade out during the fight.
    if (const Handle<Node> bottom = &BottomPanel::Instance()->node(); node().Parent() != bottom)
        node().SetParent(bottom);
    SetVisible(true);
    UpdateUI();
    closeButton->SetInteractable(false);
    animator->SetTrigger("Start");
    After(kLeaveDelaySeconds, [this] { closeButton->SetInteractable(true); });
}

void PvpDetailPanel::Hide() {
    SetVisible(false);
}

void PvpDetailPanel::UpdateUI() {
    if (!stage) return;
    title->SetText(stage->GetTitle());
    if (stage->playerRank) allyPanel->UpdateUI(*stage->playerRank, false);
    if (stage->pvpEnemyRank) enemyPanel->UpdateUI(*stage->pvpEnemyRank, false);
}

void PvpDetailPanel::TouchedCloseButton() {
    if (!stage) return;
    if (stage->isEndStage) return SideFights::LeaveEndedFight();
    QZMsgBox::ShowOkCancel(Localization::Format("진행을 중단하고 원정으로 돌아가시겠습니까? 대전은 패배로 기록됩니다"),
                           "", WhileAlive([this](bool isOk) {
                               BattleField& field = *BattleField::Instance();
                               if (!isOk || field.stageInfo != stage) return;
                               // The fight has gone on behind the question, and may have ended meanwhile.
                               if (stage->isEndStage) return SideFights::LeaveEndedFight();
                               field.DefeatStage();
                               field.StartFellowshipStage();
                           }));
}
