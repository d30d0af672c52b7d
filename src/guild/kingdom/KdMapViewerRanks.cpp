// The kingdom map's buttons for the season's guild ranking, the last season's ranking and the rewards.

#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdRankList.h"
#include "guild/kingdom/KdRankRewardList.h"
#include "player/DataManager.h"
#include "player/records/RankInfo.h"
#include "screens/modes/PvpRankList.h"

void KdMapViewer::TouchedRankListButton() {
    const auto& rankInfo = mapData->rankInfo;
    if (!rankInfo || rankInfo->num == 0) return;
    if (rankInfo->startTime > QZHttpManager::ServerNow()) {
        QZMsgBox::Show(Localization::Format("시즌이 아직 열리지 않았습니다."), "");
        return;
    }
    KdRankList::Show(UIOver::Instance()->popupContainer, rankInfo->num,
                     Localization::Format("왕국 유물 순위(시즌 {0})", rankInfo->num));
}

void KdMapViewer::TouchedPreviousRankListButton() {
    const auto& rankInfo = mapData->rankInfo;
    if (!rankInfo || rankInfo->num - 1 <= 0 || !PvpRankList::IsInstanced()) return;
    const RankInfo::Type type = rankInfo->type;
    // The list counts back from the seasons that the game last downloaded; a season that ended while the game was
    // away would show the one before it.
    const auto known = ValueOr(DataManager::Instance()->rankInfos, type);
    if (known && known->num == rankInfo->num) return PvpRankList::Instance()->Show(type, true);
    DataManager::Instance()->UpdateRankInfos(false, WhileAlive([type](int error) {
                                                 if (error == 0) PvpRankList::Instance()->Show(type, true);
                                             }));
}

void KdMapViewer::TouchedRewardListButton() {
    KdRankRewardList::Show(UIOver::Instance()->popupContainer, mapData->rankInfo ? mapData->rankInfo->num : 0);
}
