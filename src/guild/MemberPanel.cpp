/*
 * Rebuilds its rows from GuildManager's members on activation and on each guild update, showing
 * either members or join requests. A removed row calls back so that the notice can appear without
 * a rebuild.
 */
#include "guild/MemberPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildManager.h"
#include "player/Player.h"

REGISTER_COMPONENT(MemberPanel);

void MemberPanel::Bind(Binder& bind) {
    BindList(bind, false);
    bind.Value("listType", listType);
}

void MemberPanel::OnActivated() {
    scrollRect->ScrollToTop();
    Listen(Player::UpdatedGuildInfo, &MemberPanel::UpdateList);
    UpdateList();
}

void MemberPanel::UpdateList() {
    Content().DestroyChildren();
    GuildManager& manager = *GuildManager::Instance();
    manager.UpdateTodayLogs();
    for (const auto& member : manager.members) {
        // Rank 0 marks a request and a rank above 0 a member; a negative rank appears in neither
        // list.
        const bool isShown = listType == GuildMemberListItem::Type::Common ? member->rank > 0 : member->rank == 0;
        if (!isShown) continue;
        const auto row = GuildMemberListItem::Create(&Content(), member, listType);
        row->Removed = WhileAlive([this] { ShowWhetherEmpty(); });
    }
    ShowWhetherEmpty();
}
