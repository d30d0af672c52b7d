#include "guild/RequestedGuildPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildListItem.h"
#include "guild/GuildManager.h"

REGISTER_COMPONENT(RequestedGuildPanel);

void RequestedGuildPanel::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("noItemPanel", noItemPanel);
}

void RequestedGuildPanel::OnCreated() {
    scrollRect->Content().node().DestroyChildren();
}

void RequestedGuildPanel::OnActivated() {
    scrollRect->ScrollToTop();
    GuildManager::Instance()->UpdateRequestedGuilds(WhileAlive([this] { UpdateList(); }));
}

void RequestedGuildPanel::UpdateList() {
    scrollRect->Content().node().DestroyChildren();
    const auto& guilds = GuildManager::Instance()->requestedGuilds;
    for (const auto& guild : guilds) {
        const auto row = GuildListItem::Create(&scrollRect->Content().node(), guild, GuildListItem::Type::JoinWaiting);
        row->Removed = WhileAlive([this] { ShowWhetherEmpty(); });
    }
    ShowWhetherEmpty();
}

void RequestedGuildPanel::ShowWhetherEmpty() {
    noItemPanel->SetActive(scrollRect->Content().node().ChildCount() == 0);
}
