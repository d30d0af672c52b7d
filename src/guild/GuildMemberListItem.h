#pragma once

#include <functional>
#include <memory>

#include <boost/describe/enum.hpp>

#include "engine/scene/Component.h"
#include "guild/records/GuildMember.h"

class Button;
class Text;

/// One member of the guild, with the day's present and the management menu; or, for the master, one request to join
/// with its approval and refusal.
class GuildMemberListItem : public Component {
public:
    enum class Type { Common = 0, Waiting = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Common, Waiting)

    std::shared_ptr<GuildMember> member;
    Type type = Type::Common;
    /// Run after the row has removed itself: the member was accepted, refused or expelled.
    std::function<void()> Removed;

    static Handle<GuildMemberListItem> Create(const Handle<Node>& parent, std::shared_ptr<GuildMember> member,
                                              Type type);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<GuildMember> shown, Type rowType);
    void UpdateUI();

private:
    void TouchedPresentButton();
    void TouchedAcceptButton();
    void TouchedRefuseButton();
    void TouchedManagementButton();
    void TouchedAction();
    void TouchedCancel();
    /// Accepts or refuses the player's request to join.
    template <class Endpoint>
    void Answer(bool isAccepted);
    void ShowSent();

    void Appoint(GuildMember::RankType rank);
    void Dismiss();
    void DismissMaster();
    void Expulsion();
    void LeaveGuild();
    void RemoveRow();
    bool IsMasterAwayLongEnough() const;

    Handle<Text> nameText;
    Handle<Text> subText;
    Handle<Text> descriptionText;
    Handle<Button> managementButton;
    Handle<Button> actionButton;
    Handle<Text> actionButtonText;
    Handle<Button> cancelButton;
    Handle<Text> cancelButtonText;
};
