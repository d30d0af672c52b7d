/*
 * Asks the server for the requested guilds on each activation and builds the rows once the answer
 * is in. Until then the rows of the last visit stay.
 */
#include "guild/RequestedGuildPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildListItem.h"
#include "guild/GuildManager.h"

REGISTER_COMPONENT(RequestedGuildPanel);

void RequestedGuildPanel::Bind(Binder& bind) {
    BindList(bind, true);
}

void RequestedGuildPanel::OnActivated() {
    scrollRect->ScrollToTop();
    GuildManager::Instance()->UpdateRequestedGuilds(WhileAlive([this] { UpdateList(); }));
}

void RequestedGuildPanel::UpdateList() {
    Content().DestroyChildren();
    const auto& guilds = GuildManager::Instance()->requestedGuilds;
    for (const auto& guild : guilds) {
        const auto row = GuildListItem::Create(&Content(), guild, GuildListItem::Type::JoinWaiting);
        // Lets the notice return when the last row goes, without a new request.
        row->Removed = WhileAlive([this] { ShowWhetherEmpty(); });
    }
    ShowWhetherEmpty();
}
