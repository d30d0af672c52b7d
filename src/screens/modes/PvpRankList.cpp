#include "screens/modes/PvpRankList.h"

#include "core/app/AccountManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/TextMap.h"
#include "core/ui/ListRequest.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/records/Rank.h"
#include "protocol/RankApi.h"
#include "screens/modes/PvpPlayerPanel.h"
#include "screens/modes/PvpRankItem.h"

REGISTER_COMPONENT(PvpRankList);

void PvpRankList::Bind(Binder& bind) {
    BindList(bind);
    bind.Field("playerPanel", playerPanel);
    bind.Field("playerDetail", playerDetail);
    bind.Field("emptyNotice", emptyNotice);
    bind.Handler("TouchedDim", &PvpRankList::TouchedDim);
}

bool PvpRankList::OnPressedBackKey() {
    if (!playerDetail->IsActiveSelf()) return SeasonList::OnPressedBackKey();
    TouchedDim();
    return true;
}

void PvpRankList::Show(RankInfo::Type type, bool previous) {
    isPrevious = previous;
    ShowInFront(type);
}

void PvpRankList::UpdateUI() {
    const auto season = ValueOr(DataManager::Instance()->rankInfos, rankType);
    rankNum = season ? season->num - (isPrevious ? 1 : 0) : 0;
    title->SetText(isPrevious ? Localization::Format("이전 시즌 순위")
                              : Localization::Format("{0} 현재 순위", RankInfo::GetName(rankType)));
    rankKey = EnumName(rankType) + std::to_string(rankNum);
    ranksDictionary.try_emplace(rankKey);
    scrollRect->ScrollToTop();
    ClearContents();
    if (!AccountManager::Instance()->isLogin || !season) return;

    const DataManager& data = *DataManager::Instance();
    const auto downloaded = lastUpdateTimes.find(rankKey);
    if (downloaded != lastUpdateTimes.end() && data.rankUpdateDateTime <= downloaded->second &&
        data.rankInfosUpdateDateTime <= downloaded->second) {
        InitList();
    } else {
        RequestList();
    }
}

void PvpRankList::ClearContents() {
    ReturnRows(rows);
    playerDetail->SetActive(false);
    emptyNotice->SetActive(false);
}

void PvpRankList::RequestList() {
    Api::Send<protocol::GetRankList>(
        {.type = EnumName(rankType), .num = rankNum},
        ListRequest::Replies(
            *this,
            [this, key = rankKey, type = rankType](const NetworkData& reply) {
                // The rows carry less than entries, and no league.
                auto rows = reply.items.Get<std::vector<std::shared_ptr<Rank>>>(protocol::GetRankList::kRanks);
                for (const auto& row : rows) row->type = type;
                ranksDictionary[key] = std::move(rows);
                lastUpdateTimes[key] = Clock::Get().UtcNow();
            },
            [this, key = rankKey] {
                if (key == rankKey) InitList();
            }),
        {.showsBusy = true});
}

void PvpRankList::InitList() {
    ClearContents();
    const Handle<Node> content = &scrollRect->Content().node();
    const auto& kept = ranksDictionary[rankKey];
    for (size_t index = 0; index < kept.size(); ++index) {
        const auto& entry = kept[index];
        entry->rank = static_cast<int>(index) + 1;
        rows.push_back(PvpRankItem::Create(content, *entry, WhileAlive([this, entry] { ShowPlayerDetail(entry); })));
        rows.back()->node().SetSiblingIndex(static_cast<int>(index));
    }
    emptyNotice->SetActive(kept.empty());
}

void PvpRankList::ShowPlayerDetail(const std::shared_ptr<Rank>& row) {
    LoadingPanel::Instance()->StartProcess();
    const protocol::GetRank::Body body{
        .playerId = row->playerId, .server = row->server, .type = EnumName(rankType), .num = rankNum};
    const auto onReply = [this, position = row->rank](const NetworkData& reply) {
        if (reply.errorCode != 0) {
            QZMsgBox::ShowNetworkError();
        } else if (const auto entry = reply.items.Get<std::shared_ptr<Rank>>(protocol::GetRank::kRank)) {
            entry->rank = position;
            entry->InitFromServer();
            playerDetail->SetActive(true);
            playerPanel->UpdateUI(*entry, false);
        }
        LoadingPanel::Instance()->EndProcess();
    };
    Api::Send<protocol::GetRank>(body, WhileAlive(onReply));
}

void PvpRankList::TouchedDim() {
    playerDetail->SetActive(false);
}
