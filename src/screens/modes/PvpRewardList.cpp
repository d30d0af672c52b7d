/*
 * Shows the rewards of the chosen type's running season, from a kept download or a new one.
 * Choosing a type ends in UpdateUI, which sets rewardKey; InitList, RequestList and the reply
 * handlers all work through that key.
 */
#include "screens/modes/PvpRewardList.h"

#include "core/app/AccountManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "core/ui/ListRequest.h"
#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "player/DataManager.h"
#include "player/records/RankReward.h"
#include "protocol/RankApi.h"
#include "screens/modes/PvpRewardItem.h"

REGISTER_COMPONENT(PvpRewardList);

namespace {

// Age up to which a downloaded list is shown again without asking the server.
constexpr auto kKeptFor = std::chrono::minutes(60);

}  // namespace

void PvpRewardList::Bind(Binder& bind) {
    BindList(bind);
}

void PvpRewardList::Show(RankInfo::Type type) {
    ShowInFront(type);
}

void PvpRewardList::UpdateUI() {
    const auto season = ValueOr(DataManager::Instance()->rankInfos, rankType);
    // Type name plus season number, so season 8 never reuses the list kept for season 7; without a
    // season the number is 0.
    rewardKey = EnumName(rankType) + std::to_string(season ? season->num : 0);
    title->SetText(season ? Localization::Format("{0} 보상", season->GetTitle()) : "");
    rankRewards.try_emplace(rewardKey);
    scrollRect->ScrollToTop();
    ClearContents();
    // Comes after ClearContents so that no earlier type's rows remain, and guards RequestList,
    // which reads the season unchecked.
    if (!AccountManager::Instance()->isLogin || !season) return;
    const auto downloaded = lastUpdateTimes.find(rewardKey);
    if (downloaded != lastUpdateTimes.end() && QZHttpManager::ServerNow() <= downloaded->second + kKeptFor) {
        InitList();
    } else {
        RequestList();
    }
}

void PvpRewardList::ClearContents() {
    ReturnRows(rows);
}

void PvpRewardList::RequestList() {
    const auto season = ValueOr(DataManager::Instance()->rankInfos, rankType);
    Api::Send<protocol::GetRewardList>(
        {.type = EnumName(rankType), .num = season->num},
        ListRequest::Replies(
            *this,
            [this, key = rewardKey](const NetworkData& reply) {
                // The key is captured by value because another type may be chosen before the reply
                // comes; the list is still filed under the type it was asked for.
                rankRewards[key] =
                    reply.items.Get<std::vector<std::shared_ptr<RankReward>>>(protocol::GetRewardList::kRankRewards);
                lastUpdateTimes[key] = QZHttpManager::ServerNow();
            },
            [this, key = rewardKey] {
                // Draws only if that type is still the chosen one.
                if (key == rewardKey) InitList();
            }),
        {.showsBusy = true});
}

void PvpRewardList::InitList() {
    ClearContents();
    const Handle<Node> content = &scrollRect->Content().node();
    const auto& kept = rankRewards[rewardKey];
    for (size_t index = 0; index < kept.size(); ++index) {
        rows.push_back(PvpRewardItem::Create(content, *kept[index]));
        // Sets each row's place explicitly, so the rows stand in the order of the downloaded list.
        rows.back()->node().SetSiblingIndex(static_cast<int>(index));
    }
}
