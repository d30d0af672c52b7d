/*
 * Downloads one season's ranking into static members and builds the rows from them. RequestList
 * fills the guilds and the own rank, and InitList turns them into rows without asking the server
 * again.
 */
#include "guild/kingdom/KdRankList.h"

#include "core/net/Api.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdRankListItem.h"
#include "protocol/KingdomApi.h"

REGISTER_COMPONENT(KdRankList);

void KdRankList::Bind(Binder& bind) {
    BindList(bind);
    bind.Field("title", title);
}

Handle<KdRankList> KdRankList::Show(const Handle<Node>& parent, int season, const std::string& title) {
    Instance()->title->SetText(title);
    return Open(parent, season);
}

void KdRankList::Hide() {
    // The rows go, but the downloaded guilds stay in the static list.
    ClearContents();
    SetVisible(false);
}

void KdRankList::Init() {
    scrollRect->ScrollToTop();
    ClearContents();
    RefreshList();
}

void KdRankList::ClearContents() {
    RemoveRows();
}

void KdRankList::RequestList() {
    using Endpoint = protocol::GetKingdomRankList;
    const auto keep = [](const NetworkData& reply) {
        // An empty list keeps the one before.
        auto guilds = reply.items.Get<std::vector<std::shared_ptr<Guild>>>(Endpoint::kGuilds);
        // Has to come before the move below, which hands the guilds over to the static list.
        if (KdMapData::IsInstanced()) KdMapData::Instance()->LearnGuildStocks(guilds);
        if (!guilds.empty()) guildRankList = std::move(guilds);
        myGuildRank = reply.items.Get<int>(Endpoint::kMyGuildRank);
    };
    Api::Send<Endpoint>({.season = season, .guildId = GuildManager::Instance()->guild->id}, Keeping(keep),
                        {.showsBusy = true});
}

void KdRankList::InitList() {
    // Old rows are removed first, or a rebuild would show every guild twice.
    ClearContents();
    int rank = 0;
    for (const auto& guild : guildRankList) AddGuildItem(guild, ++rank);
    // With 50 guilds listed, rank 57 adds the own guild as a last row; rank 12 is already among
    // them, and rank 0 adds nothing.
    if (myGuildRank > static_cast<int>(guildRankList.size())) {
        AddGuildItem(GuildManager::Instance()->guild, myGuildRank);
    }
}

void KdRankList::AddGuildItem(const std::shared_ptr<Guild>& guild, int rank) {
    rows.push_back(KdRankListItem::Create(&Content(), guild, rank));
}
