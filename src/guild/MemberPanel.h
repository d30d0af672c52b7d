#pragma once

#include "engine/scene/Component.h"
#include "guild/GuildMemberListItem.h"

class ScrollView;

/// The guild's members, or the requests to join it, as its `listType` says.
class MemberPanel : public Component {
public:
    GuildMemberListItem::Type listType = GuildMemberListItem::Type::Common;

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateList();
    void ShowWhetherEmpty();

    Handle<ScrollView> scrollRect;
    Handle<Node> noItemPanel;
};
