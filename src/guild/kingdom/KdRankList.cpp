#include "guild/kingdom/KdRankList.h"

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
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdRankListItem.h"

REGISTER_COMPONENT(KdRankList);

namespace {

constexpr auto kKeptFor = std::chrono::minutes(1);

}  // namespace

void KdRankList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("title", title);
    bind.Handler("Hide", &KdRankList::Hide);
}

void KdRankList::OnCreated() {
    scrollRect->Content().node().DestroyChildren();
}

bool KdRankList::OnPressedBackKey() {
    Hide();
    return true;
}

Handle<KdRankList> KdRankList::Show(const Handle<Node>& parent, int season, const std::string& title) {
    const Handle<KdRankList> list = Instance();
    list->node().SetParent(parent);
    list->node().SetAsLastSibling();
    list->SetVisible(true);
    list->title->SetText(title);
    list->season = season;
    list->Init();
    ResourceManager::PlayUISound("OpenPanel");
    return list;
}

void KdRankList::Hide() {
    ClearContents();
    SetVisible(false);
}

void KdRankList::Init() {
    scrollRect->ScrollToTop();
    ClearContents();
    if (!AccountManager::Instance()->isLogin) return;
    if (QZHttpManager::ServerNow() > lastUpdateTime + kKeptFor) {
        RequestList();
    } else {
        InitList();
    }
}

void KdRankList::ClearContents() {
    for (const auto& row : rows) {
        if (row) row->node().Destroy();
    }
    rows.clear();
}

void KdRankList::RequestList() {
    LoadingPanel::Instance()->StartProcess();
    JsonMap request;
    request.Set("season", season).Set("guildId", GuildManager::Instance()->guild->id);
    const auto onReply = [this](const NetworkData& reply) {
        if (reply.errorCode != 0) {
            QZMsgBox::Show(Localization::Format("서버에 접속할 수 없습니다. 네트웍 연결을 확인해 주세요."), "");
        } else {
            // An empty list keeps the one before.
            auto guilds = reply.items.Get<std::vector<std::shared_ptr<Guild>>>("guilds");
            if (!guilds.empty()) guildRankList = std::move(guilds);
            myGuildRank = reply.items.Get<int>("myGuildRank");
            lastUpdateTime = QZHttpManager::ServerNow();
        }
        InitList();
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "kingdom/get_kingdom_rank_list.php", request,
                                       WhileAlive(onReply));
}

void KdRankList::InitList() {
    ClearContents();
    int rank = 0;
    for (const auto& guild : guildRankList) AddGuildItem(guild, ++rank);
    if (myGuildRank > static_cast<int>(guildRankList.size())) {
        AddGuildItem(GuildManager::Instance()->guild, myGuildRank);
    }
}

void KdRankList::AddGuildItem(const std::shared_ptr<Guild>& guild, int rank) {
    rows.push_back(KdRankListItem::Create(&scrollRect->Content().node(), guild, rank));
}
