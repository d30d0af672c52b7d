#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"
#include "protocol/KingdomRules.h"

/// The kingdom's endpoints: the season's map and what stands and walks on it, the guilds' ranking, and the four
/// actions of the player's unit.
namespace protocol {

/// A season as a body names it: 0 for the running one. A later one than that does not exist yet.
inline constexpr Range<int64_t> kSeasons{0, INT32_MAX};
/// A cell's coordinate, which the game sends as a number.
inline constexpr Range<double> kMapCoordinates{0, kKingdomMapSize - 1};
inline constexpr Range<int64_t> kObjectIds{0, INT32_MAX};
inline constexpr MaxBytes kActionBytes{32};

/// What every action of the player's unit carries: the season of the game's picture, and the action's number, which
/// rises and stays the same when the action is sent again after its reply was lost.
struct UnitAction {
    int64_t season = 0;
    /// 0 for none: such an action is taken however often it comes.
    int64_t actionId = 0;

    void Members(auto& visit) {
        visit("season", season, kSeasons);
        visit("actionId", actionId, Range<int64_t>{0, INT64_MAX}, Optional{});
    }
};

struct GetMap {
    static constexpr std::string_view kName = "kingdom/get_map.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        int64_t season = 0;
        void Members(auto& visit) { visit("season", season, kSeasons); }
    };
    static constexpr std::string_view kRankInfo = "rankInfo";
    /// The tile ids, by x and then y.
    static constexpr std::string_view kMap = "map";
    static constexpr std::string_view kHigh = "high";
};

struct GetDatas {
    static constexpr std::string_view kName = "kingdom/get_datas.php";
    static constexpr Access kAccess = Access::LoggedIn;
    using Body = GetMap::Body;
    static constexpr std::string_view kResources = "resources";
    static constexpr std::string_view kStructures = "structures";
    /// The units that the caller's guild may see.
    static constexpr std::string_view kUsers = "users";
    static constexpr std::string_view kGuild = "guild";
    static constexpr std::string_view kLogs = "logs";
};

struct GetKingdomRankList {
    static constexpr std::string_view kName = "kingdom/get_kingdom_rank_list.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        int64_t season = 0;
        /// The game's idea of its guild; the server goes by the caller's membership.
        int64_t guildId = 0;
        void Members(auto& visit) {
            visit("season", season, kSeasons);
            visit("guildId", guildId, Loose{});
        }
    };
    /// The best guilds' records, each with its "artifact" of the season.
    static constexpr std::string_view kGuilds = "guilds";
    /// The caller's guild's place, also below the list.
    static constexpr std::string_view kMyGuildRank = "myGuildRank";
};

struct SetStructureAction {
    static constexpr std::string_view kName = "kingdom/set_structure_action.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : UnitAction {
        double actionX = 0;
        double actionY = 0;
        /// "RequestConfirm", "Confirm", "Build", "Work", "Cancel" or "Destory".
        std::string action;
        int64_t targetId = 0;
        std::string targetType;
        void Members(auto& visit) {
            visit("actionX", actionX, kMapCoordinates);
            visit("actionY", actionY, kMapCoordinates);
            visit("action", action, kActionBytes);
            visit("targetId", targetId, kObjectIds);
            visit("targetType", targetType, kActionBytes);
            UnitAction::Members(visit);
        }
    };
};

struct SetUserAction {
    static constexpr std::string_view kName = "kingdom/set_user_action.php";
    static constexpr Access kAccess = Access::LoggedIn;
    /// The most steps that one move may take.
    static constexpr size_t kPathStepsAtMost = 120;
    struct Body : UnitAction {
        double actionX = 0;
        double actionY = 0;
        /// "Move", "Rest" or "Loot".
        std::string action;
        /// A move's steps, one direction digit each.
        std::string paths;
        void Members(auto& visit) {
            visit("actionX", actionX, kMapCoordinates);
            visit("actionY", actionY, kMapCoordinates);
            visit("action", action, kActionBytes);
            visit("paths", paths, MaxBytes{kPathStepsAtMost});
            UnitAction::Members(visit);
        }
    };
};

struct SetItemAction {
    static constexpr std::string_view kName = "kingdom/set_item_action.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : UnitAction {
        double actionX = 0;
        double actionY = 0;
        /// "CastlePortal", "Sprint" or "Stamina".
        std::string action;
        /// The fatigue that a potion takes away; the largest heals a whole unit's.
        double value = 0;
        void Members(auto& visit) {
            visit("actionX", actionX, kMapCoordinates);
            visit("actionY", actionY, kMapCoordinates);
            visit("action", action, kActionBytes);
            visit("value", value, Range<double>{0, kFullFatigue});
            UnitAction::Members(visit);
        }
    };
};

struct SetAttackAction {
    static constexpr std::string_view kName = "kingdom/set_attack_action.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body : UnitAction {
        /// "Attack", "Win" or "Lose".
        std::string action;
        /// The game's view of both bonuses; the server computes them itself.
        float myBonus = 0;
        float enemyBonus = 0;
        int64_t targetId = 0;
        void Members(auto& visit) {
            visit("action", action, kActionBytes);
            visit("myBonus", myBonus, Loose{});
            visit("enemyBonus", enemyBonus, Loose{});
            visit("targetId", targetId, kObjectIds);
            UnitAction::Members(visit);
        }
    };
    /// The seconds that the fight may take.
    static constexpr std::string_view kLimitTime = "limitTime";
    /// Both sides' entries, with the bonuses that the server fights with.
    static constexpr std::string_view kMyRank = "myRank";
    static constexpr std::string_view kEnemyRank = "enemyRank";
};

}  // namespace protocol
