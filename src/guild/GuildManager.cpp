/*
 * Keeps the player's guild state and brings a downloaded reply into it. AcceptGuildInfo replaces
 * the guild, members, names, logs and items in one go, derives today's presents and attendance
 * from the logs, and then tells the screens through Player. ShowCommonErrorPopup answers refusals,
 * and for a state that no longer fits the server's it starts a new download, which ends in
 * AcceptGuildInfo again. myMemberInfo and memberNames are derived from members, so code that
 * changes one has to keep the others in step.
 */
#include "guild/GuildManager.h"

#include <ranges>

#include "core/app/AccountManager.h"
#include "core/framework/ColorExtension.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "protocol/GuildApi.h"

REGISTER_COMPONENT(GuildManager);

namespace {

constexpr const char* kMemberNameColor = "#D5C180";

}  // namespace

int GuildManager::MyPlayerId() {
    return static_cast<int>(AccountManager::Instance()->account->playerId);
}

// The first permission that holds decides, so a player with both gets the shorter wait: 3 days
// with SubMaster's, 4 with Officer's, otherwise 5.
int GuildManager::GetDaysDismissMaster() const {
    if (myMemberInfo->IsPermission(GuildMember::RankType::SubMaster)) return 3;
    if (myMemberInfo->IsPermission(GuildMember::RankType::Officer)) return 4;
    return 5;
}

std::string GuildManager::GetMemberName(int playerId) const {
    const auto name = memberNames.find(playerId);
    return name == memberNames.end() ? "?" : name->second;
}

std::string GuildManager::GetColorMemberName(int playerId) const {
    // A name is the player's text: within the tags around it, its own brackets must not read as tags.
    std::string name = GetMemberName(playerId);
    for (char& letter : name) {
        if (letter == '<' || letter == '>') letter = '_';
    }
    return ColorExtension::ConvertColorText(name, kMemberNameColor);
}

void GuildManager::RenameMe(const std::string& name) {
    // Without an own entry in the member list, myMemberInfo is the blank record, which must not
    // get a name.
    if (!IsMemberId(MyPlayerId())) return;
    // After a download this is the same record that members holds, so the list shows the new name
    // too; the name map holds its own copy.
    myMemberInfo->name = name;
    memberNames[MyPlayerId()] = name;
    Player::UpdatedGuildInfo();
}

std::string GuildManager::ConvertMarkCode(bool isColor, std::string_view number) {
    return FormatText("{0}_{1}", isColor ? "C" : "N", number);
}

void GuildManager::UpdateTodayLogs() {
    using namespace std::chrono;
    const hours offset(Player::main().localHours);
    // The start of the player's local day, still shifted by the offset, so the logs are shifted as
    // well before they are compared. With 9 hours, 20:00 server time on the 1st is 05:00 on the
    // 2nd: a log of 14:00 on the 1st (23:00 local) is left out, one of 15:00 counts.
    const auto today = floor<days>(QZHttpManager::ServerNow() + offset);
    todaySendPlayerIds.clear();
    isAttendanced = false;
    const int me = MyPlayerId();
    for (const auto& log : logs) {
        if (log->senderId != me || log->created + offset < today) continue;
        if (log->code == "SendDaily") todaySendPlayerIds.push_back(log->receiverId);
        if (log->code == "Attendance") isAttendanced = true;
    }
}

void GuildManager::SetGuild(std::shared_ptr<Guild> newGuild) {
    guild = std::move(newGuild);
    Player::UpdatedGuildInfo();
}

void GuildManager::RenewKingdomEntry() {
    DataManager& data = *DataManager::Instance();
    if (const auto season = ValueOr(data.rankInfos, RankInfo::Type::Kingdom)) {
        data.ranks[RankInfo::Type::Kingdom] = Rank::CreateAndVerify(*season);
    }
}

// True tells the caller that the player has been answered; on false it may go on to another
// message, as Replies does for transport failures.
bool GuildManager::ShowCommonErrorPopup(const NetworkData& reply) {
    using protocol::Code;
    switch (protocol::CodeOf(reply.errorCode)) {
        case Code::NotAvailable: QZMsgBox::Show(reply.errorMessage); return true;
        case Code::WrongGuild:
        case Code::NoRight:
        case Code::GuildStale:
            // The retry gets 0 seconds, which passes the age check, so closing the box downloads
            // the guild even right after another download.
            QZMsgBox::Show(
                Localization::Format("데이터 업데이트가 필요합니다. 잠시 후 다시 시도해 주세요.({0})", reply.errorCode),
                std::nullopt, [](bool) { GuildManager::Instance()->UpdateGuildInfoRetry(0); });
            return true;
        case Code::Full: QZMsgBox::Show(Localization::Format("제한 인원이 모두 찼습니다")); return true;
        default: return false;
    }
}

void GuildManager::AcceptGuildInfo(const NetworkData& reply) {
    // Read in full first, so that a malformed reply changes nothing. The members are there also outside a guild, and
    // tell the guild's reply from one of another kind, which would otherwise read as having no guild.
    using Reply = protocol::GetGuildInfo;
    const auto info = reply.items.GetOr<std::shared_ptr<Guild>>(Reply::kInfo);
    const auto newMembers = reply.items.Get<std::vector<std::shared_ptr<GuildMember>>>(Reply::kMembers);
    const auto newLogs = reply.items.GetOr<std::vector<std::shared_ptr<GuildLog>>>(Reply::kLogs);
    const auto newItems = reply.items.GetOr<std::vector<std::shared_ptr<GuildItem>>>(Reply::kItems);

    // Kept before the guild is replaced, as the steps for a changed guild below compare against
    // it.
    const int oldId = guild->id;
    if (info) {
        SetGuild(info);
    } else {
        // A blank guild instead of null, as readers use guild->id and the like without a check.
        guild = std::make_shared<Guild>();
    }
    members = newMembers;
    myMemberInfo = std::make_shared<GuildMember>();
    memberNames.clear();
    const int me = MyPlayerId();
    for (const auto& member : members) {
        memberNames[member->playerId] = member->name;
        if (member->playerId == me) myMemberInfo = member;
    }
    logs = newLogs;
    // Reads logs, so it has to follow their replacement.
    UpdateTodayLogs();
    items.clear();
    for (const auto& item : newItems) items[item->code] = item;

    guildInfoUpdateTime = Clock::Get().UtcNow();
    if (guild->id != oldId) {
        // A player out of the guild is out of its kingdom too.
        if (oldId != 0 && myMemberInfo->rank <= 0) RenewKingdomEntry();
        // The stamp goes with the list: otherwise UpdateRequestedGuilds could take the emptied
        // list for a fresh one for up to 60 seconds.
        requestedGuilds.clear();
        InitRequestedGuildsUpdateTime();
        Player::ReplacedGuildInfo();
    }
    // Comes last, when members, logs and items match the guild; the event from SetGuild came
    // before they were replaced.
    Player::UpdatedGuildInfo();
}
