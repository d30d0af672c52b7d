#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// The endpoints of the leagues' rankings, which the arena, the sky tower and the kingdom share: the seasons, an
/// entry's upload and result, the lists and the rewards. A league is named by its type, such as "Wendrel" or
/// "Kingdom", and a season by its number.
namespace protocol {

struct GetRankInfos {
    static constexpr std::string_view kName = "get_rankInfos_v4.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        void Members(auto&) {}
    };
    /// The league of the arena that the server gave the player.
    static constexpr std::string_view kMyPvpType = "myPvpType";
    /// Every league's running season.
    static constexpr std::string_view kRankInfos = "rankInfos";
    /// The player's own entries of those seasons.
    static constexpr std::string_view kRanks = "ranks";
};

struct SetRank {
    static constexpr std::string_view kName = "set_rank_v6.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// The entry as the game's JSON text, of which the server takes the party; the rest is its own.
        std::string rank;
        /// "create" for the party, "win" or "lose" for the result of the open fight.
        std::string process;
        /// The sky tower's points of a won floor, as the game counted them; the server caps them.
        double point = 0;
        void Members(auto& visit) {
            visit("rank", rank, Loose{});
            visit("process", process, Loose{});
            visit("point", point, Loose{});
        }
    };
    /// The members of the entry's text that the server reads: the league and season, and the party, which it keeps.
    struct RankText {
        static constexpr std::string_view kType = "type";
        static constexpr std::string_view kNum = "num";
        static constexpr std::string_view kHeroes = "heroes";
        static constexpr std::string_view kEquips = "equips";
        static constexpr std::string_view kOffensivePoint = "offensivePoint";
        static constexpr std::string_view kDefencePoint = "defencePoint";
    };
    /// The entry as the server now has it.
    static constexpr std::string_view kRank = "rank";
};

/// A league's season, as the lists name it.
struct LeagueSeason {
    std::string type;
    int num = 0;
    void Members(auto& visit) {
        visit("type", type, Loose{});
        visit("num", num, Loose{});
    }
};

struct GetRankList {
    static constexpr std::string_view kName = "get_ranklist_v3.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = LeagueSeason;
    /// The best entries, best first.
    static constexpr std::string_view kRanks = "ranks";
};

struct GetRank {
    static constexpr std::string_view kName = "get_rank_v3.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        int64_t playerId = 0;
        /// The server of the player's row, where the game knows it; this server serves all.
        std::optional<std::string> server;
        std::string type;
        int num = 0;
        void Members(auto& visit) {
            visit("playerId", playerId, Loose{});
            visit("server", server, Loose{});
            visit("type", type, Loose{});
            visit("num", num, Loose{});
        }
    };
    /// The player's entry; refused with `NoEntry` when it has none.
    static constexpr std::string_view kRank = "rank";
};

struct GetRewardList {
    static constexpr std::string_view kName = "get_rewardlist_v2.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = LeagueSeason;
    static constexpr std::string_view kRankRewards = "rankRewards";
};

}  // namespace protocol
