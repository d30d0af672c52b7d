#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"
#include "protocol/GuildRanks.h"

/// The guild's endpoints: the caller's guild, founding and setting it, its ranks, the day's deeds, joining, and its
/// chat. A body names the guild that the game takes for the caller's; the server checks it against the tables.
namespace protocol {

inline constexpr Range<int64_t> kGuildIds{1, INT32_MAX};
inline constexpr Range<int64_t> kPlayerIds{1, INT32_MAX};
/// The hours that the player's clock is away from UTC, for what counts once a day.
inline constexpr Range<int> kLocalHours{-12, 14};
/// The most bytes of a line of the guild's chat, as sent.
inline constexpr size_t kChatMessageBytes = 600;

/// The guild that the game takes for the caller's.
struct GuildBody {
    int64_t guildId = 0;
    void Members(auto& visit) { visit("guildId", guildId, kGuildIds); }
};

/// The guild and one of its members, or a player who asked to join it.
struct GuildMemberBody {
    int64_t guildId = 0;
    int64_t playerId = 0;
    void Members(auto& visit) {
        visit("guildId", guildId, kGuildIds);
        visit("playerId", playerId, kPlayerIds);
    }
};

/// A member and the rank that it is to have, from `lowest` up to the master's.
template <int lowest>
struct MemberRankBody : GuildMemberBody {
    int rank = 0;
    void Members(auto& visit) {
        GuildMemberBody::Members(visit);
        visit("rank", rank, Range<int>{lowest, GuildRank::kMaster});
    }
};

/// The guild, its members, news and items; only "members", empty, for who is in no guild.
struct GetGuildInfo {
    static constexpr std::string_view kName = "guild/get_guild_info.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        void Members(auto&) {}
    };
    static constexpr std::string_view kInfo = "info";
    static constexpr std::string_view kMembers = "members";
    static constexpr std::string_view kLogs = "logs";
    static constexpr std::string_view kItems = "items";
};

/// The guilds that the caller has asked to join.
struct GetRequestedGuilds {
    static constexpr std::string_view kName = "guild/get_requested_guilds.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// The caller's guild as the game has it, which the server does not need.
        int64_t guildId = 0;
        void Members(auto& visit) { visit("guildId", guildId, Loose{}); }
    };
    static constexpr std::string_view kGuilds = "guilds";
};

struct CreateGuild {
    static constexpr std::string_view kName = "guild/create_guild.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// It follows the rule of names (`Names.h`).
        std::string name;
        void Members(auto& visit) { visit("name", name, MaxBytes{64}); }
    };
};

/// The master's changes: the texts and the switch together, or the mark alone.
struct SetGuild {
    static constexpr std::string_view kName = "guild/set_guild.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        int64_t guildId = 0;
        std::optional<std::string> about;
        std::optional<std::string> notice;
        /// 1 when the guild takes every request at once.
        std::optional<int> autoJoin;
        /// One of the marks that the guild owns, such as "N_3".
        std::optional<std::string> markCode;
        void Members(auto& visit) {
            visit("guildId", guildId, kGuildIds);
            visit("about", about, MaxBytes{400});
            visit("notice", notice, MaxBytes{400});
            visit("autoJoin", autoJoin, Range<int>{0, 1});
            visit("markCode", markCode, MaxBytes{8});
        }
    };
};

/// The master hands a rank to a member; handing over the mastership makes the old master a member.
struct AppointMemberRank {
    static constexpr std::string_view kName = "guild/appoint_member_rank.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = MemberRankBody<GuildRank::kOfficer>;
};

/// The master takes a rank back, or a member takes over from a master long away; `rank` is the member's now.
struct DismissMemberRank {
    static constexpr std::string_view kName = "guild/dismiss_member_rank.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = MemberRankBody<GuildRank::kMember>;
};

/// A member leaves, when it names itself, or the master expels one.
struct OutGuild {
    static constexpr std::string_view kName = "guild/out_guild.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildMemberBody;
};

struct AttendanceGuild {
    static constexpr std::string_view kName = "guild/attendance_guild.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : GuildBody {
        int localHours = 0;
        void Members(auto& visit) {
            GuildBody::Members(visit);
            visit("localHours", localHours, kLocalHours);
        }
    };
};

/// A donation of coins, which the member has paid from its own save.
struct SupportCoin {
    static constexpr std::string_view kName = "guild/support_coin.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : GuildBody {
        double value = 0;
        void Members(auto& visit) {
            GuildBody::Members(visit);
            visit("value", value, Range<double>{1, 1e7});
        }
    };
};

struct LevelUpGuildItem {
    static constexpr std::string_view kName = "guild/levelup_guild_item.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : GuildBody {
        std::string code;
        /// The level that the game shows, which must still be the item's.
        int currentLevel = 0;
        void Members(auto& visit) {
            GuildBody::Members(visit);
            visit("code", code, MaxBytes{32});
            visit("currentLevel", currentLevel, Range<int>{0, INT32_MAX});
        }
    };
    /// The mark that the level brings, for an item of marks.
    static constexpr std::string_view kMarkNumber = "markNumber";
};

/// A present to a member, once a day each.
struct SendDailyPresent {
    static constexpr std::string_view kName = "guild/send_daily_present.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        int64_t playerId = 0;
        int64_t guildId = 0;
        int localHours = 0;
        void Members(auto& visit) {
            visit("playerId", playerId, kPlayerIds);
            visit("guildId", guildId, kGuildIds);
            visit("localHours", localHours, kLocalHours);
        }
    };
};

/// The guilds whose names hold the text, a page at a time; without a text, guilds with room.
struct SearchGuild {
    static constexpr std::string_view kName = "guild/search_guild.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string name;
        int page = 0;
        void Members(auto& visit) {
            visit("name", name, MaxBytes{64});
            visit("page", page, Range<int>{0, 10000});
        }
    };
    static constexpr std::string_view kItems = "items";
    static constexpr std::string_view kIsNextPage = "isNextPage";
};

/// Joins a guild that takes everybody at once, and asks any other.
struct JoinGuildRequest {
    static constexpr std::string_view kName = "guild/join_guild_request.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildBody;
    /// `kJoined` or `kWaiting`.
    static constexpr std::string_view kStatus = "status";
    static constexpr std::string_view kJoined = "M";
    static constexpr std::string_view kWaiting = "W";
};

struct JoinGuildRequestCancel {
    static constexpr std::string_view kName = "guild/join_guild_request_cancel.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildBody;
};

/// The master's answers to a player who asked to join.
struct JoinGuildAccept {
    static constexpr std::string_view kName = "guild/join_guild_accept.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildMemberBody;
};

struct JoinGuildRefuse {
    static constexpr std::string_view kName = "guild/join_guild_refuse.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildMemberBody;
};

/// The guild's chat room: "G" and the guild's id.
struct GuildChannel {
    std::string channel;
    void Members(auto& visit) { visit("channel", channel); }
};

struct SetGuildChat {
    static constexpr std::string_view kName = "guild/set_guild_chat.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : GuildChannel {
        /// The sender as the game names it; the server goes by the login.
        std::string userName;
        std::string message;
        void Members(auto& visit) {
            GuildChannel::Members(visit);
            visit("userName", userName, Loose{});
            visit("message", message, MaxBytes{kChatMessageBytes});
        }
    };
    /// The stored line's id, or 0 when nothing was left to store.
    static constexpr std::string_view kChatId = "chatId";
};

/// The room's latest lines, oldest first.
struct GetGuildChatHistory {
    static constexpr std::string_view kName = "guild/get_guild_chat_history.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GuildChannel;
    static constexpr std::string_view kChats = "chats";
};

/// Whether the room has a line after the one that the game saw last.
struct GetGuildExistNewChat {
    static constexpr std::string_view kName = "guild/get_guild_exist_new_chat.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : GuildChannel {
        int64_t lastId = 0;
        void Members(auto& visit) {
            GuildChannel::Members(visit);
            visit("lastId", lastId);
        }
    };
    static constexpr std::string_view kIsExist = "isExist";
};

}  // namespace protocol
