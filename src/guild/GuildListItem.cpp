/*
 * Shows a guild as a row and carries out the player's request to join it or to withdraw that
 * request. The row's type decides whether there is a button and what a touch does. Pending
 * requests live in GuildManager::requestedGuilds, which the replies here change and UpdateUI reads
 * back, so the list has to be changed before the row is redrawn.
 */
#include "guild/GuildListItem.h"

#include "core/framework/TextFormat.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/GuildMark.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/records/Guild.h"
#include "protocol/GuildApi.h"
#include "screens/Dialogs.h"
#include "screens/modes/Nickname.h"

REGISTER_COMPONENT(GuildListItem);

namespace {

constexpr int kRequestsAtOnce = 5;
const Color kJoinAtOnceColor = Color::FromBytes(141, 228, 145);
const Color kRequestColor = Color::FromBytes(236, 225, 191);

// Compares ids rather than pointers, so a Guild object from a different download still matches.
bool IsRequested(const Guild& guild) {
    const auto& requested = GuildManager::Instance()->requestedGuilds;
    return std::ranges::any_of(requested, [&](const auto& other) { return other->id == guild.id; });
}

}  // namespace

Handle<GuildListItem> GuildListItem::Create(const Handle<Node>& parent, std::shared_ptr<Guild> guild, Type type) {
    const auto row = Instantiate<GuildListItem>("Prefabs/UI/GuildListItem", parent, false);
    row->Init(std::move(guild), type);
    row->SetVisible(true);
    return row;
}

void GuildListItem::Bind(Binder& bind) {
    bind.Field("guildMark", guildMark);
    bind.Field("nameText", nameText);
    bind.Field("subText", subText);
    bind.Field("aboutText", aboutText);
    bind.Field("actionButton", actionButton);
    bind.Field("actionButtonText", actionButtonText);
    bind.Handler("TouchedAction", &GuildListItem::TouchedAction);
}

void GuildListItem::Init(std::shared_ptr<Guild> shown, Type rowType) {
    guild = std::move(shown);
    type = rowType;
    // Rows go by the guild's name in scripts.
    node().name = guild->name;
    actionButton->SetVisible(type != Type::Common);
    // A waiting row's label is set once here, because UpdateUI leaves the button alone for types
    // other than JoinRequest.
    if (type == Type::JoinWaiting) actionButtonText->SetText(Localization::Format("취소"));
    UpdateUI();
}

void GuildListItem::UpdateUI() {
    guildMark->UpdateUI("", guild->markCode, guild->level);
    nameText->SetText(guild->name);
    subText->SetText(Localization::Format("레벨 {0}", guild->level) +
                     FormatText("  <color=#888888>|</color>  {0}/{1} {2}\n", guild->memberCount, guild->memberMax,
                                Guild::MembersWord()));
    aboutText->SetText(guild->about);
    if (type != Type::JoinRequest) return;
    // This case comes first, so a full guild shows as closed even if the player has already asked.
    // Free member places are not enough: 20/30 members with waitingSeat 0 is closed too, also for
    // a guild with immediate joining.
    if (guild->memberCount >= guild->memberMax || guild->waitingSeat <= 0) {
        actionButtonText->SetText(Localization::Format("신청불가"));
        actionButton->SetInteractable(false);
    } else if (IsRequested(*guild)) {
        actionButtonText->SetText(Localization::Format("신청완료"));
        actionButton->SetInteractable(false);
    } else {
        actionButtonText->SetText(Localization::Format(guild->autoJoin ? "즉시가입" : "가입신청"));
        // The label and colour follow autoJoin, the same flag that decides in TouchedJoinButton
        // whether a confirmation is asked.
        actionButtonText->SetColor(guild->autoJoin ? kJoinAtOnceColor : kRequestColor);
        actionButton->SetInteractable(true);
    }
}

void GuildListItem::TouchedAction() {
    if (type == Type::JoinWaiting) return TouchedJoinCancelButton();
    if (type == Type::JoinRequest) TouchedJoinButton();
}

void GuildListItem::TouchedJoinButton() {
    // With four requests pending a fifth may still be sent; with five the touch ends here. The
    // limit comes before the autoJoin branch, so it holds for immediate joins as well.
    if (std::ssize(GuildManager::Instance()->requestedGuilds) >= kRequestsAtOnce) {
        QZMsgBox::Show(Localization::Format("길드 가입신청은 {0}개까지만 동시에 진행할 수 있습니다", kRequestsAtOnce));
        return;
    }
    // The guild's members see the player by its nickname.
    Nickname::EnsureThen(WhileAlive([this] {
        if (guild->autoJoin) {
            // An immediate join needs no approval and leaves no pending request to cancel, so it
            // is confirmed first. WhileAlive guards each step that waits, since the row may be
            // destroyed meanwhile.
            AskFirst(Localization::Format("'{0}' 길드에 가입하시겠습니까?", guild->name),
                     WhileAlive([this] { RequestJoin(); }));
        } else {
            RequestJoin();
        }
    }));
}

void GuildListItem::RequestJoin() {
    using Endpoint = protocol::JoinGuildRequest;
    const auto onJoined = WhileAlive([this](const NetworkData& reply) {
        // A reply with the joined status means membership already exists, so fresh guild data is
        // requested and nothing is added to the pending list.
        if (reply.items.GetOr<std::string>(Endpoint::kStatus) == Endpoint::kJoined) {
            GuildManager::Instance()->UpdateGuildInfoRetry(0);
            return;
        }
        QZMsgBox::Show(Localization::Format("가입신청을 완료하였습니다. 길드마스터의 승인을 기다려 주세요."));
        // Must precede UpdateUI: IsRequested then finds the guild, and the button turns to the
        // finished label and locks.
        GuildManager::Instance()->requestedGuilds.push_back(guild);
        UpdateUI();
    });
    // Uses nothing of the row, so the player learns of a refusal even after the row is gone.
    const auto onRefusal = [](const NetworkData& reply) {
        if (reply.errorCode == protocol::Code::RejoinWait) {
            QZMsgBox::Show(
                Localization::Format("길드에서 탈퇴하실 경우 24시간 동안 새로운 길드에 가입하실 수 없습니다"));
        } else {
            GuildManager::Instance()->ShowCommonErrorPopup(reply);
        }
    };
    Api::Send<Endpoint>({.guildId = guild->id}, GuildManager::Replies(onJoined, onRefusal), {.showsBusy = true});
}

void GuildListItem::TouchedJoinCancelButton() {
    const auto onCancelled = WhileAlive([this](const NetworkData&) {
        auto& requested = GuildManager::Instance()->requestedGuilds;
        // Removal goes by id for the same reason as in IsRequested, and also clears duplicates.
        std::erase_if(requested, [&](const auto& other) { return other->id == guild->id; });
        // The callback is moved to a local variable because it is a member of the row being
        // destroyed. After Destroy no member may be used, and the owner is told last, when list
        // and row are already settled.
        const auto removed = std::move(Removed);
        node().Destroy();
        if (removed) removed();
    });
    Api::Send<protocol::JoinGuildRequestCancel>({.guildId = guild->id}, GuildManager::Replies(onCancelled),
                                                {.showsBusy = true});
}
