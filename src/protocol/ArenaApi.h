#pragma once

#include <string>
#include <string_view>

#include "protocol/Endpoint.h"
#include "protocol/RankApi.h"

/// The arena's endpoints: the nickname that a player fights under, the opponents offered, and a fight's seat.
namespace protocol {

struct SetPlayerName {
    static constexpr std::string_view kName = "set_player_name.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string userName;
        void Members(auto& visit) { visit("userName", userName); }
    };
};

struct FindPvpRank {
    static constexpr std::string_view kName = "find_pvp_rank_v7.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : LeagueSeason {
        /// The entry's points, which the server knows itself.
        int point = 0;
        /// 1 for new opponents rather than the ones offered before.
        int needRefresh = 0;
        void Members(auto& visit) {
            LeagueSeason::Members(visit);
            visit("point", point, Loose{});
            visit("needRefresh", needRefresh, Loose{});
        }
    };
    static constexpr std::string_view kEnemyRanks = "enemyRanks";
};

struct StartPvp {
    static constexpr std::string_view kName = "start_pvp.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : LeagueSeason {
        /// The offered opponent's player id, as text; none for the tower.
        std::string curEnemyIds;
        void Members(auto& visit) {
            LeagueSeason::Members(visit);
            visit("curEnemyIds", curEnemyIds);
        }
    };
    static constexpr std::string_view kRankOrder = "rankOrder";
    static constexpr std::string_view kStoneCount = "stoneCount";
    static constexpr std::string_view kDiaCount = "diaCount";
};

}  // namespace protocol
