#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// The world boss gates' endpoints: the open gates, finding one in a won dungeon, a fight's start and end, and the
/// standings of a gate.
namespace protocol {

struct GetWorldBossInfos {
    static constexpr std::string_view kName = "get_world_boss_infos.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        void Members(auto&) {}
    };
    static constexpr std::string_view kWorldBossInfos = "worldBossInfos";
    /// The player's standing at each gate.
    static constexpr std::string_view kWorldBossRanks = "worldBossRanks";
};

struct SetWorldBossInfo {
    static constexpr std::string_view kName = "set_world_boss_info.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// The won dungeon's stage type, which the server does not look at.
        std::string type;
        int grade = 0;
        int level = 0;
        void Members(auto& visit) {
            visit("type", type, Loose{});
            visit("grade", grade, Range<int>{1, 1'000'000});
            visit("level", level, Range<int>{1, 1'000'000});
        }
    };
    /// The boss of the gate found; the server refuses when none was.
    static constexpr std::string_view kBossCode = "bossCode";
};

struct SetWorldBossRank {
    static constexpr std::string_view kName = "set_world_boss_rank.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// "start" or "end".
        std::string type;
        int64_t infoId = 0;
        /// The end's share of the boss that the fight took.
        std::optional<double> killRate;
        void Members(auto& visit) {
            visit("type", type);
            visit("infoId", infoId);
            visit("killRate", killRate);
        }
    };
};

/// One gate.
struct WorldBossGate {
    int64_t infoId = 0;
    void Members(auto& visit) { visit("infoId", infoId); }
};

struct GetWorldBossRanks {
    static constexpr std::string_view kName = "get_world_boss_ranks.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = WorldBossGate;
    static constexpr std::string_view kWorldBossRanks = "worldBossRanks";
};

/// The killers among whom the gate's treasure is drawn.
struct GetWorldBossRanksSimple {
    static constexpr std::string_view kName = "get_world_boss_ranks_simple.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = WorldBossGate;
    static constexpr std::string_view kWorldBossRanks = "worldBossRanks";
};

}  // namespace protocol
