#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "guild/records/Guild.h"

class Button;
class GuildMark;
class Text;

/// One guild in the search or among the player's requests, with the request to join, the immediate join or the
/// cancellation.
class GuildListItem : public Component {
public:
    enum class Type { Common, JoinRequest, JoinWaiting };

    std::shared_ptr<Guild> guild;
    Type type = Type::Common;
    /// Run after the row has removed itself: its request was withdrawn.
    std::function<void()> Removed;

    static Handle<GuildListItem> Create(const Handle<Node>& parent, std::shared_ptr<Guild> guild, Type type);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<Guild> shown, Type rowType);
    void UpdateUI();

private:
    void TouchedAction();
    void TouchedJoinButton();
    void TouchedJoinCancelButton();
    /// Guilds have no detail page.
    void TouchedDetailButton() {}
    void RequestJoin();

    Handle<GuildMark> guildMark;
    Handle<Text> nameText;
    Handle<Text> subText;
    Handle<Text> aboutText;
    Handle<Button> actionButton;
    Handle<Text> actionButtonText;
};
