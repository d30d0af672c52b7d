#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "engine/time/Clock.h"
#include "guild/records/Guild.h"
#include "guild/records/GuildItem.h"
#include "guild/records/GuildLog.h"
#include "guild/records/GuildMember.h"
#include "player/records/Chat.h"

class NetworkData;

/// The one holder of the player's guild: the guild, the own membership, the members, the news and the items, and the
/// guilds that the player has asked to join. Also the client of the guild endpoints. Screens keep no copy of it;
/// they read it and listen to `Player::UpdatedGuildInfo` and `Player::ReplacedGuildInfo`.
class GuildManager : public Singleton<GuildManager> {
public:
    using AfterAction = std::function<void(int errorCode)>;
    using SuccessAction = std::function<void()>;
    using ReplyAction = std::function<void(const NetworkData& reply)>;

    /// Blank (id 0) outside a guild.
    std::shared_ptr<Guild> guild = std::make_shared<Guild>();
    /// Blank (rank 0) outside a guild.
    std::shared_ptr<GuildMember> myMemberInfo = std::make_shared<GuildMember>();
    /// In the server's order, requests to join included.
    std::vector<std::shared_ptr<GuildMember>> members;
    std::map<int, std::string> memberNames;
    std::vector<std::shared_ptr<GuildLog>> logs;
    std::map<std::string, std::shared_ptr<GuildItem>, std::less<>> items;
    /// Those that have not answered yet.
    std::vector<std::shared_ptr<Guild>> requestedGuilds;
    /// Whom the player has sent today's present.
    std::vector<int> todaySendPlayerIds;
    bool isAttendanced = false;

    /// The login account's player id.
    static int MyPlayerId();
    bool IsMasterMe() const { return myMemberInfo->GetRankType() == GuildMember::RankType::Master; }
    /// How long the master must be away before the player may take over.
    int GetDaysDismissMaster() const;
    /// "?" for an id that is no member's.
    std::string GetMemberName(int playerId) const;
    std::string GetColorMemberName(int playerId) const;
    bool IsMemberId(int playerId) const { return memberNames.contains(playerId); }
    /// Takes the player's new nickname into its own membership, as the server has done, and tells the screens.
    void RenameMe(const std::string& name);
    static std::string ConvertMarkCode(bool isColor, std::string_view number);
    /// Today's presents and attendance, from the logs.
    void UpdateTodayLogs();
    /// The next throttled download goes to the server.
    void InitGuildInfoUpdateTime() { guildInfoUpdateTime = kLongAgo; }
    void InitRequestedGuildsUpdateTime() { requestedGuildsUpdateTime = kLongAgo; }
    void SetGuild(std::shared_ptr<Guild> newGuild);
    /// Gives the player a new, empty entry of the kingdom's season, which hands back the heroes that the old one
    /// borrowed without the kingdom's bonus.
    static void RenewKingdomEntry();
    /// The shared handling of the guild refusals; true for a code that it handled.
    bool ShowCommonErrorPopup(const NetworkData& reply);

    void UpdateGuildInfo(AfterAction afterAction = nullptr);
    /// Takes in the reply of `UpdateGuildInfo`. One without the member list is of another kind, even when it means
    /// well: it throws `RecordError` and changes nothing.
    void AcceptGuildInfo(const NetworkData& reply);
    /// Downloads unless the last download is younger than `refreshSeconds`; asks to retry on a failure.
    void UpdateGuildInfoRetry(float refreshSeconds);
    void UpdateRequestedGuilds(SuccessAction successAction = nullptr);
    void CreateGuild(const std::string& name, SuccessAction successAction);
    void SaveGuild(const std::string& about, const std::string& notice, bool autoJoin, SuccessAction successAction);
    void SaveGuildMark(const std::string& markCode, SuccessAction successAction);
    void DismissMemberRank(int playerId, int guildId, int rank, SuccessAction successAction);
    void AppointMemberRank(int playerId, int guildId, int rank, SuccessAction successAction);
    void OutGuild(int playerId, int guildId, SuccessAction successAction);
    void AttendanceGuild(int guildId, SuccessAction successAction);
    void SupportCoin(int guildId, double value, SuccessAction successAction);
    void LevelUpItem(const GuildItem& item, ReplyAction successAction);
    /// Stores a chat line and gives its id, which is 0 when nothing was stored.
    void SetChat(const std::string& channel, const std::string& message, std::function<void(int64_t)> successAction);
    /// The channel's lines, newest first; none after a refusal. `resultAction` is always called.
    void GetChats(const std::string& channel, std::function<void(std::vector<std::shared_ptr<Chat>>)> resultAction);
    /// Whether the channel has a line newer than `lastId`; false after a refusal, which shows nothing.
    void IsExistNewChat(const std::string& channel, int64_t lastId, std::function<void(bool)> resultAction);

    /// The reply step of a guild request, which is sent behind the busy sign (`Api::Options::showsBusy`): a success
    /// goes to `onSuccess`, a refusal to `onRefusal`, or to the common popup without one, which also tells of a
    /// reply lost on the way.
    static ReplyAction Replies(ReplyAction onSuccess, ReplyAction onRefusal = nullptr);

private:
    static constexpr DateTime kLongAgo = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    /// The youngest age of `requestedGuilds` that is downloaded again.
    static constexpr float RefreshSeconds = 60;

    DateTime requestedGuildsUpdateTime = kLongAgo;
    DateTime guildInfoUpdateTime = kLongAgo;
};
