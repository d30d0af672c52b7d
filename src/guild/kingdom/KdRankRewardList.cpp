#include "guild/kingdom/KdRankRewardList.h"

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/net/JsonMap.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "guild/kingdom/KdRankRewardListItem.h"
#include "player/records/RankReward.h"

REGISTER_COMPONENT(KdRankRewardList);

namespace {

constexpr auto kKeptFor = std::chrono::minutes(60);

}  // namespace

void KdRankRewardList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Handler("Hide", &KdRankRewardList::Hide);
}

void KdRankRewardList::OnCreated() {
    scrollRect->Content().node().DestroyChildren();
}

bool KdRankRewardList::OnPressedBackKey() {
    Hide();
    return true;
}

Handle<KdRankRewardList> KdRankRewardList::Show(const Handle<Node>& parent, int season) {
    const Handle<KdRankRewardList> list = Instance();
    list->node().SetParent(parent);
    list->node().SetAsLastSibling();
    list->SetVisible(true);
    list->season = season;
    list->Init();
    ResourceManager::PlayUISound("OpenPanel");
    return list;
}

void KdRankRewardList::Hide() {
    ClearUIItems();
    SetVisible(false);
}

void KdRankRewardList::Init() {
    scrollRect->ScrollToTop();
    ClearUIItems();
    if (!AccountManager::Instance()->isLogin) return;
    if (QZHttpManager::ServerNow() > lastUpdateTime + kKeptFor) {
        RequestList();
    } else {
        InitList();
    }
}

void KdRankRewardList::ClearUIItems() {
    for (const auto& row : rows) {
        if (row) row->node().Destroy();
    }
    rows.clear();
}

void KdRankRewardList::RequestList() {
    LoadingPanel::Instance()->StartProcess();
    JsonMap request;
    request.Set("type", "Kingdom").Set("num", season);
    const auto onReply = [this](const NetworkData& reply) {
        if (reply.errorCode != 0) {
            QZMsgBox::Show(Localization::Format("서버에 접속할 수 없습니다. 네트웍 연결을 확인해 주세요."), "");
        } else {
            rewards = reply.items.Get<std::vector<std::shared_ptr<RankReward>>>("rankRewards");
            lastUpdateTime = QZHttpManager::ServerNow();
        }
        InitList();
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "get_rewardlist_v2.php", request,
                                       WhileAlive(onReply));
}

void KdRankRewardList::InitList() {
    ClearUIItems();
    for (const auto& reward : rewards)
        rows.push_back(KdRankRewardListItem::Create(&scrollRect->Content().node(), *reward));
}
