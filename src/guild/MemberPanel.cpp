#include "guild/MemberPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildManager.h"
#include "player/Player.h"

REGISTER_COMPONENT(MemberPanel);

void MemberPanel::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.OptionalField("noItemPanel", noItemPanel);
    bind.Value("listType", listType);
}

void MemberPanel::OnCreated() {
    scrollRect->Content().node().DestroyChildren();
}

void MemberPanel::OnActivated() {
    scrollRect->ScrollToTop();
    Listen(Player::UpdatedGuildInfo, &MemberPanel::UpdateList);
    UpdateList();
}

void MemberPanel::UpdateList() {
    scrollRect->Content().node().DestroyChildren();
    GuildManager& manager = *GuildManager::Instance();
    manager.UpdateTodayLogs();
    for (const auto& member : manager.members) {
        const bool isShown = listType == GuildMemberListItem::Type::Common ? member->rank > 0 : member->rank == 0;
        if (!isShown) continue;
        const auto row = GuildMemberListItem::Create(&scrollRect->Content().node(), member, listType);
        row->Removed = WhileAlive([this] { ShowWhetherEmpty(); });
    }
    ShowWhetherEmpty();
}

void MemberPanel::ShowWhetherEmpty() {
    if (noItemPanel) noItemPanel->SetActive(scrollRect->Content().node().ChildCount() == 0);
}
