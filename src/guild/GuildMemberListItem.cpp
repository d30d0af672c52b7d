/*
 * Shows one person of the guild as a row and carries out what the player can do with them. Init
 * picks between two kinds: a waiting request, which the master accepts or refuses, and a member,
 * who can get a daily present or be managed through a menu. Requests go to the server, and on
 * success the row is removed, marked as sent, or the guild is downloaded again. Steps that need
 * the row are wrapped in WhileAlive; those that must finish without it capture plain ids instead.
 * Members and today's presents are read from GuildManager and changed there.
 */
#include "guild/GuildMemberListItem.h"

#include "core/framework/CurrencyConverter.h"
#include "core/framework/TextFormat.h"
#include "core/net/Api.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SelectActionPanel.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "model/Jewel.h"
#include "player/Player.h"
#include "protocol/GuildApi.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(GuildMemberListItem);

namespace {

using RankType = GuildMember::RankType;

// The limit message spells out the number 5 itself, so the two have to change together.
constexpr int kPresentsPerDay = 5;
constexpr int kOfficersAtMost = 5;
// Used for the question's text alone; the request carries no amount.
constexpr double kPresentCoin = 10;

bool IsMe(const GuildMember& member) {
    return member.playerId == GuildManager::MyPlayerId();
}

// Looked up by id, so the name comes with its brackets replaced and the colour tags added, ready
// for a message.
std::string ColoredName(const GuildMember& member) {
    return GuildManager::Instance()->GetColorMemberName(member.playerId);
}

// Counts in the held list, so the result is as fresh as the last download.
int CountRank(RankType rank) {
    const auto& members = GuildManager::Instance()->members;
    return static_cast<int>(std::ranges::count_if(members, [rank](const auto& m) { return m->GetRankType() == rank; }));
}

}  // namespace

Handle<GuildMemberListItem> GuildMemberListItem::Create(const Handle<Node>& parent, std::shared_ptr<GuildMember> member,
                                                        Type type) {
    const auto row = Instantiate<GuildMemberListItem>("Prefabs/UI/GuildMemberListItem", parent, false);
    row->Init(std::move(member), type);
    // Shown after Init, when the texts and buttons fit the member.
    row->SetVisible(true);
    return row;
}

void GuildMemberListItem::Bind(Binder& bind) {
    bind.Field("nameText", nameText);
    bind.Field("subText", subText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("managementButton", managementButton);
    bind.Field("actionButton", actionButton);
    bind.Field("actionButtonText", actionButtonText);
    bind.Field("cancelButton", cancelButton);
    bind.Field("cancelButtonText", cancelButtonText);
    bind.Handler("TouchedManagementButton", &GuildMemberListItem::TouchedManagementButton);
    bind.Handler("TouchedAction", &GuildMemberListItem::TouchedAction);
    bind.Handler("TouchedCancel", &GuildMemberListItem::TouchedCancel);
}

void GuildMemberListItem::Init(std::shared_ptr<GuildMember> shown, Type rowType) {
    member = std::move(shown);
    type = rowType;
    // Rows go by the member's name in scripts.
    node().name = member->name;
    GuildManager& manager = *GuildManager::Instance();
    nameText->SetText(member->name);
    if (type == Type::Waiting) {
        subText->SetText(Localization::Format("승인대기"));
        managementButton->SetVisible(false);
        const bool isMaster = manager.IsMasterMe();
        actionButton->SetVisible(isMaster);
        cancelButton->SetVisible(isMaster);
        actionButtonText->SetText(Localization::Format("가입승인"));
        cancelButtonText->SetText(Localization::Format("거부"));
    } else {
        // Has to match the cases of TouchedManagementButton: own row, master looking at others, or
        // a master away long enough. A button shown outside them would open an empty menu.
        managementButton->SetVisible(IsMe(*member) || manager.IsMasterMe() ||
                                     (member->GetRankType() == RankType::Master && IsMasterAwayLongEnough()));
        subText->SetText(member->GetRankTitle());
        cancelButton->SetVisible(false);
        // Nobody sends a present to themselves.
        actionButton->SetVisible(!IsMe(*member));
        const bool isSent =
            std::ranges::find(manager.todaySendPlayerIds, member->playerId) != manager.todaySendPlayerIds.end();
        if (isSent) {
            ShowSent();
        } else {
            actionButtonText->SetText(Localization::Format("선물보내기"));
            // Undoes what ShowSent does, in case the row was last filled for someone who already
            // had a present.
            actionButton->SetInteractable(true);
        }
    }
    UpdateUI();
}

void GuildMemberListItem::UpdateUI() {
    descriptionText->SetText(FormatText(
        "{0} {1}  <color=#888888>|</color>  {2} {3}  <color=#888888>|</color>  {4}", Localization::Format("기여도"),
        CurrencyConverter::ToExtensionCurrencyString(member->exp), Localization::Format("누적스크롤"),
        CurrencyConverter::ToExtensionCurrencyString(member->scroll), member->GetActiveTimeString()));
}

bool GuildMemberListItem::IsMasterAwayLongEnough() const {
    // A ratio of 86400 seconds gives days with fractions: 3 days and 12 hours are 3.5, enough for
    // a limit of 3 but not for one of 4.
    const double days = std::chrono::duration<double, std::ratio<86400>>(member->GetDurationActive()).count();
    return days >= GuildManager::Instance()->GetDaysDismissMaster();
}

void GuildMemberListItem::TouchedAction() {
    if (type == Type::Waiting) return TouchedAcceptButton();
    TouchedPresentButton();
}

void GuildMemberListItem::TouchedCancel() {
    // A member's row hides the cancel button, so there is nothing to do for it.
    if (type == Type::Waiting) TouchedRefuseButton();
}

void GuildMemberListItem::ShowSent() {
    actionButtonText->SetText(Localization::Format("보내기 완료"));
    actionButton->SetInteractable(false);
}

void GuildMemberListItem::TouchedPresentButton() {
    GuildManager& manager = *GuildManager::Instance();
    // Checked before the single member, so after five presents a touch brings this message whoever
    // the row shows.
    if (std::ssize(manager.todaySendPlayerIds) >= kPresentsPerDay) {
        QZMsgBox::Show(Localization::Format("하루에 5명까지만 선물을 보낼 수 있습니다"));
        return;
    }
    // The list may have changed since Init drew the button, so it is asked again and the button
    // corrected.
    if (std::ranges::find(manager.todaySendPlayerIds, member->playerId) != manager.todaySendPlayerIds.end()) {
        return ShowSent();
    }
    const std::string present = Jewel(Jewel::Type::WorldCoin, kPresentCoin).GetColorTitle();
    AskFirst(
        Localization::Format("{0}님과 자신의 길드 우편함으로 {1}을 보냅니다. 선물을 보내시겠습니까?",
                             ColoredName(*member), present),
        WhileAlive([this] {
            const auto onSent = WhileAlive([this](const NetworkData&) {
                GuildManager& guild = *GuildManager::Instance();
                // The next throttled download fetches the logs with this present. Until then the
                // entry added below keeps the count right; UpdateTodayLogs later rebuilds the list
                // from the logs.
                guild.InitGuildInfoUpdateTime();
                ShowSent();
                guild.todaySendPlayerIds.push_back(member->playerId);
            });
            // needRetry is left unset here, unlike in the requests of GuildManager that change the
            // guild.
            Api::Send<protocol::SendDailyPresent>(
                {.playerId = member->playerId, .guildId = member->guildId, .localHours = Player::main().localHours},
                GuildManager::Replies(onSent), {.showsBusy = true});
        }));
}

void GuildMemberListItem::TouchedAcceptButton() {
    Answer<protocol::JoinGuildAccept>(true);
}

void GuildMemberListItem::TouchedRefuseButton() {
    Answer<protocol::JoinGuildRefuse>(false);
}

// The endpoint carries the decision; isAccepted settles just what happens to the held data
// afterwards.
template <class Endpoint>
void GuildMemberListItem::Answer(bool isAccepted) {
    const auto onAnswered = WhileAlive([this, isAccepted](const NetworkData&) {
        // An accepted player is now a member, yet RemoveRow takes the record out of the list, so
        // the next download has to bring it back. After a refusal the removal is the whole change.
        if (isAccepted) GuildManager::Instance()->InitGuildInfoUpdateTime();
        RemoveRow();
    });
    Api::Send<Endpoint>({.guildId = member->guildId, .playerId = member->playerId}, GuildManager::Replies(onAnswered),
                        {.showsBusy = true});
}

void GuildMemberListItem::RemoveRow() {
    // Compares pointers, so it finds the very record this row shows; if a download has replaced
    // the list since, nothing is erased.
    std::erase(GuildManager::Instance()->members, member);
    // Moved to a local first, because the row's fields must not be used once the node is
    // destroyed.
    const auto removed = std::move(Removed);
    node().Destroy();
    if (removed) removed();
}

void GuildMemberListItem::TouchedManagementButton() {
    using Action = SelectActionPanel::Action;
    std::vector<Action> actions;
    const auto appoint = [this](RankType rank) {
        return Action{Localization::Format("{0} 위임", GuildMember::GetRankTitle(rank)),
                      WhileAlive([this, rank] { Appoint(rank); })};
    };
    const RankType rank = member->GetRankType();
    // Comes before the master's case, so a master's own row offers leaving and not the actions
    // meant for others.
    if (IsMe(*member)) {
        actions.push_back({Localization::Format("탈퇴"), WhileAlive([this] { LeaveGuild(); })});
    } else if (GuildManager::Instance()->IsMasterMe()) {
        actions.push_back(appoint(RankType::Master));
        // Holders of these ranks can be dismissed but not expelled from here; expulsion is offered
        // once they hold neither rank.
        if (rank == RankType::Officer || rank == RankType::SubMaster) {
            actions.push_back(
                {Localization::Format("{0} 해임", member->GetRankTitle()), WhileAlive([this] { Dismiss(); })});
        } else {
            // Places that are taken are not offered: with one SubMaster that entry is missing, and
            // with 4 officers another can be named, with 5 not.
            if (CountRank(RankType::SubMaster) == 0) actions.push_back(appoint(RankType::SubMaster));
            if (CountRank(RankType::Officer) < kOfficersAtMost) actions.push_back(appoint(RankType::Officer));
            actions.push_back({Localization::Format("제명"), WhileAlive([this] { Expulsion(); })});
        }
    } else if (rank == RankType::Master && IsMasterAwayLongEnough()) {
        // For a player who is not the master, looking at a master away for the days that
        // GetDaysDismissMaster gives.
        actions.push_back(
            {Localization::Format("{0} 해임", member->GetRankTitle()), WhileAlive([this] { DismissMaster(); })});
    }
    SelectActionPanel::Show(actions);
}

// The answer step captures the id and rank instead of the row, so it still works if the list is
// rebuilt while the question is open. The guild id is read when the player agrees.
void GuildMemberListItem::Appoint(RankType rank) {
    AskFirst(Localization::Format("{0}권한을 {1}님에게 위임하시겠습니까?", GuildMember::GetRankTitle(rank),
                                  ColoredName(*member)),
             [playerId = member->playerId, rank] {
                 GuildManager& guild = *GuildManager::Instance();
                 guild.AppointMemberRank(playerId, guild.guild->id, static_cast<int>(rank),
                                         [] { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
             });
}

void GuildMemberListItem::Dismiss() {
    // The rank is taken when the question opens, so the request names the same rank as the
    // question.
    AskFirst(Localization::Format("{0}권한의 {1}님을 해임하시겠습니까?", member->GetRankTitle(), ColoredName(*member)),
             [playerId = member->playerId, rank = member->rank] {
                 GuildManager& guild = *GuildManager::Instance();
                 guild.DismissMemberRank(playerId, guild.guild->id, rank,
                                         [] { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
             });
}

void GuildMemberListItem::DismissMaster() {
    AskFirst(Localization::Format("{0}님으로부터 {1}권한을 받으시겠습니까?", ColoredName(*member),
                                  Localization::Format("길드마스터")),
             [playerId = member->playerId] {
                 GuildManager& guild = *GuildManager::Instance();
                 // The same request as Dismiss, with the Master rank fixed; the download
                 // afterwards shows who holds it now.
                 guild.DismissMemberRank(playerId, guild.guild->id, static_cast<int>(RankType::Master),
                                         [] { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
             });
}

void GuildMemberListItem::Expulsion() {
    AskFirst(Localization::Format("{0}님을 길드에서 제명하시겠습니까?", ColoredName(*member)), WhileAlive([this] {
                 GuildManager& guild = *GuildManager::Instance();
                 // Needs the row for RemoveRow, hence WhileAlive. The list is corrected on the
                 // spot, and the reset stamp leaves the full download to the next throttled call.
                 guild.OutGuild(member->playerId, guild.guild->id, WhileAlive([this] {
                                    GuildManager::Instance()->InitGuildInfoUpdateTime();
                                    RemoveRow();
                                }));
             }));
}

void GuildMemberListItem::LeaveGuild() {
    GuildManager& guild = *GuildManager::Instance();
    // A master who is the last member may leave; with 2 or more members the rank has to be handed
    // over first.
    if (guild.IsMasterMe() && guild.guild->memberCount > 1) {
        QZMsgBox::Show(Localization::Format("다른 길드원에게 길드마스터 권한을 위임한 후에 탈퇴하실 수 있습니다"));
        return;
    }
    AskFirst(Localization::Format("길드에서 탈퇴하시겠습니까?") + "\n" +
                 Localization::Format("길드에서 탈퇴하실 경우 24시간 동안 새로운 길드에 가입하실 수 없습니다"),
             [playerId = member->playerId] {
                 GuildManager& manager = *GuildManager::Instance();
                 // The download matters beyond the display: AcceptGuildInfo notices that the guild
                 // id has changed and, with no rank left, renews the kingdom entry.
                 manager.OutGuild(playerId, manager.guild->id,
                                  [] { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
             });
}
