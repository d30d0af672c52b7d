/*
 * Shows the ranking of one boss gate and keeps the lists already received, keyed by gate id. Show
 * either redraws from that cache or sends a request, whose reply fills the cache and then draws.
 * Rows are pooled and are given back before each redraw and whenever the panel is activated or
 * deactivated.
 */
#include "screens/modes/WorldBossRankList.h"

#include "core/framework/PoolingSystem.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/ListRequest.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/records/WorldBossRank.h"
#include "protocol/WorldBossApi.h"
#include "screens/modes/WorldBossRankItem.h"

REGISTER_COMPONENT(WorldBossRankList);

void WorldBossRankList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("title", title);
    bind.Handler("Hide", &WorldBossRankList::Hide);
}

bool WorldBossRankList::OnPressedBackKey() {
    Hide();
    return true;
}

void WorldBossRankList::Show(int64_t shownInfoId, const std::string& shownTitle) {
    infoId = shownInfoId;
    title->SetText(shownTitle);
    ranksDictionary[infoId];
    // The panel is shown before it is filled because OnActivated clears the rows; the other way
    // round, activation could wipe a list just drawn.
    SetVisible(true);
    const auto updated = lastUpdateTimes.find(infoId);
    // A cached list is good until the gates are updated after it arrived: one stored at 10:00
    // serves an update time of 09:50 or 10:00, but 10:05 asks again. A gate without a stored time
    // is requested too.
    if (updated != lastUpdateTimes.end() && DataManager::Instance()->worldBossUpdateDateTime <= updated->second) {
        InitList();
    } else {
        RequestList();
    }
}

void WorldBossRankList::Hide() {
    SetVisible(false);
}

void WorldBossRankList::OnActivated() {
    scrollRect->SetNormalizedPosition({0, 1});
    ClearRows();
}

void WorldBossRankList::OnDeactivated() {
    ClearRows();
}

void WorldBossRankList::ClearRows() {
    for (const Handle<Node>& row : scrollRect->Content().node().Children()) {
        if (row && row->IsActiveSelf()) PoolingSystem::DestroyAPS(*row);
    }
}

void WorldBossRankList::RequestList() {
    Api::Send<protocol::GetWorldBossRanks>({.infoId = infoId},
                                           ListRequest::Replies(
                                               *this,
                                               [this, gate = infoId](const NetworkData& reply) {
                                                   ranksDictionary[gate] =
                                                       reply.items.Get<std::vector<std::shared_ptr<WorldBossRank>>>(
                                                           protocol::GetWorldBossRanks::kWorldBossRanks);
                                                   lastUpdateTimes[gate] = Clock::Get().UtcNow();
                                               },
                                               [this] { InitList(); }),
                                           {.showsBusy = true});
}

void WorldBossRankList::InitList() {
    ClearRows();
    const auto& ranks = ranksDictionary[infoId];
    for (size_t index = 0; index < ranks.size(); ++index) {
        // Places follow the order of the list and start at 1; nothing is sorted here.
        WorldBossRankItem::Create(&scrollRect->Content().node(), ranks[index], static_cast<int>(index) + 1);
    }
}
