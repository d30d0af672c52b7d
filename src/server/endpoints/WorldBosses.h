#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/api/Call.h"

namespace server {

/// The world boss gates of the server and each player's standing against each of them. A won hidden dungeon may open
/// a gate; for a day the players who may enter fight its boss, one result for each start, and when they have killed
/// it as often as the gate demands, one of them, drawn by kills, wins its treasure. An ended gate stays listed for a
/// day, so that its rewards can be claimed.
class WorldBosses {
public:
    /// (player id, kills in tenths).
    using Kills = std::vector<std::pair<int64_t, int>>;

    explicit WorldBosses(Call& call) : call(call) { Settle(); }

    /// The gates that one player may find in a day, which is as long as a gate stays open: so a player has at most
    /// this many open gates of their own finding, however often the game reports a win.
    static constexpr int kFoundPerDay = 3;

    /// Opens a gate one time in four and gives its boss; a dungeon of that grade and level was won. Nothing is found
    /// once the caller has found `kFoundPerDay` gates in the last day.
    std::optional<std::string> Discover(int grade, int level);
    /// The gates that are open or ended less than a day ago, and the caller's standings.
    Json Listed();
    /// Refuses a closed gate, and a player below its stage who did not find it.
    void Start(int64_t gateId);
    /// Takes the result of the caller's last start, once; another is answered without a change.
    void End(int64_t gateId, double killRate);
    /// Most kills first.
    Json Ranks(int64_t gateId);
    /// Those who had a chance in the draw, the winner always among them.
    Json DrawList(int64_t gateId);

    /// One player, each with a chance in proportion to his kills; 0 when nobody killed anything.
    static int64_t DrawWinner(const Kills& kills, uint32_t seed);

private:
    struct Gate {
        int64_t id = 0;
        std::string code;
        int level = 0;
        int limitLevel = 0;
        int total = 0;
        int killTenths = 0;
        int64_t finder = 0;
        std::string finderName;
        int64_t winnerId = 0;
        double pointRate = 0;
        std::string jewelType;
        double jewelRate = 0;
        int rewardType = 0;
        int equipGrade = 0;
        int equipLevel = 0;
        int64_t startTime = 0;
        int64_t endTime = 0;
        std::optional<int64_t> completedTime;
        int computerFights = 0;
    };

    static constexpr std::array kBosses{"HellGateKeeper", "HellGoldDragon", "HellGolem"};
    static constexpr std::chrono::hours kOpenFor{24};
    static constexpr int kTenths = 10;
    static constexpr int kRuneChances = 3;
    static constexpr uint32_t kSeed = 0x57425353;

    int64_t Open(const std::string& code, int rewardType, int grade, int level, int64_t finder);
    std::optional<Gate> Find(int64_t gateId);
    Gate Require(int64_t gateId);
    bool IsEnded(const Gate& gate) const;
    Json RecordOf(const Gate& gate);
    Json Standings(const Gate& gate, const char* order, bool onlyKillers);
    void Complete(const Gate& gate);

    // The computer players' part, in WorldBossesComputers.cpp.
    /// Brings the computer players' gates and fights up to now.
    void Settle();
    /// One gate a day, found by a computer player.
    void FindDailyGate(const std::vector<int64_t>& computers);
    void FightOver(const Gate& gate, const std::vector<int64_t>& computers);
    void AddResult(const Gate& gate, int64_t playerId, int tenths, int64_t foughtAt);

    Call& call;
};

}  // namespace server
