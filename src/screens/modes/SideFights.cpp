#include "screens/modes/SideFights.h"

#include "battle/field/BattleField.h"
#include "core/app/GameManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"

namespace {

/// Every so many fights left with nothing alive on the other side may show an ad.
constexpr int kLeavesPerAd = 2;

}  // namespace

void SideFights::LeaveEndedFight() {
    BattleField& field = *BattleField::Instance();
    if (field.IsExistRewardBox()) {
        QZMsgBox::Show(Localization::Format("보상상자를 터치해서 열어보세요!"), "");
        return;
    }
    if (field.GetAllLiveEnemyCount() == 0) GameManager::Instance()->ShowFreeInterstitialAd(kLeavesPerAd);
    field.StartFellowshipStage();
}
