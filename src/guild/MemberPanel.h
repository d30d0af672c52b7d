#pragma once

#include "guild/GuildMemberListItem.h"
#include "guild/NoticedList.h"

/// The guild's members, or the requests to join it, as its `listType` says.
class MemberPanel : public NoticedList {
public:
    GuildMemberListItem::Type listType = GuildMemberListItem::Type::Common;

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void UpdateList();
};
