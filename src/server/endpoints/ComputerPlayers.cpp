/*
 * Makes the computer players once and gives them an entry in each season that is looked at.
 * `MakeOnce` writes one row per player with its league and strength; `FillSeason` turns those rows
 * into arena entries, so it has nothing to store until the first has run. Party, points and wins
 * follow from the stored strength, varied by a generator seeded per player and season. Line-ups
 * are stored as the index of a party, and `Expand` puts the party itself in its place.
 */
#include "server/endpoints/ComputerPlayers.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "server/endpoints/League.h"
#include "server/endpoints/PlayerNames.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// One seed gives one world, the same on every run.
constexpr uint32_t kWorldSeed = 20180101;

/// The share of the made parties' range in which a league's computer players lie.
struct StrengthRange {
    std::string_view league;
    double weakest;
    double strongest;
};

constexpr StrengthRange kRanges[] = {
    {"Beginner", 0, 0.35}, {"Master", 0.25, 0.75}, {"Wendrel", 0.55, 1}, {"Sky", 0, 1}};

constexpr int kLeastBattles = 20;
constexpr int kMoreBattles = 40;
constexpr int kLeaguePointRange = 600;
constexpr int kPointJitter = 60;
constexpr int kLongestStreak = 5;
constexpr int kHighestFloor = 40;
constexpr int kPointsPerFloor = 350;

// From 0 to `bound` - 1. The plain remainder gives the same number with every standard library,
// which the standard distributions do not promise.
int Below(std::mt19937& random, int bound) {
    return bound <= 0 ? 0 : static_cast<int>(random() % static_cast<uint32_t>(bound));
}

// Goes through the list again with a number added once it is used up: of three names, index 1
// gives the second as it is, index 4 the second with a 2, index 7 with a 3.
std::string NameOf(const std::vector<std::string>& names, int index) {
    const std::string& name = names[index % names.size()];
    const int round = index / static_cast<int>(names.size());
    return round == 0 ? name : fmt::format("{}{}", name, round + 1);
}

}  // namespace

void ComputerPlayers::MakeOnce() {
    const auto& names = call.content.world.names;
    // Leaves the table empty, so that a later call with content can still make the players.
    // `NameOf` would also divide by zero without names.
    if (call.content.world.parties.empty() || names.empty()) return;
    auto made = call.database.Query("SELECT COUNT(*) FROM computer_players");
    made.executeStep();
    if (made.getColumn(0).getInt() > 0) return;

    PlayerNames playerNames(call.database);
    int64_t playerId = kFirstPlayerId;
    // Runs on across the leagues and past refused names, so no candidate is tried twice.
    int nameIndex = 0;
    for (const StrengthRange& range : kRanges) {
        for (int count = 0; count < kPerLeague; ++count, ++playerId) {
            // Divides by one less than the number of players so that the last one reaches
            // `strongest`: in "Master" the first gets 0.25 and the hundredth 0.75.
            const double share = static_cast<double>(count) / (kPerLeague - 1);
            const double strength = range.weakest + (range.strongest - range.weakest) * share;
            call.database.Execute("INSERT INTO computer_players (player_id, league, strength) VALUES (?, ?, ?)",
                                  playerId, std::string(range.league), strength);
            // A name that a shipped list holds twice is skipped rather than shared.
            while (!playerNames.Claim(playerId, NameOf(names, nameIndex++))) {
            }
        }
    }
}

// The seed holds the player and the season, so an entry does not depend on the order in which
// players or seasons are filled. Adding or reordering draws in `FillSeason` changes the numbers
// that follow for the same seed.
std::mt19937 ComputerPlayers::RandomFor(int64_t playerId, int season) const {
    std::seed_seq seed{kWorldSeed, static_cast<uint32_t>(playerId), static_cast<uint32_t>(season)};
    return std::mt19937(seed);
}

bool ComputerPlayers::FillSeason(const League& league, int season) {
    // Every arena call asks, so it stops at the first entry rather than counting them.
    auto filled = call.database.Query("SELECT 1 FROM entries WHERE league = ? AND season = ? AND player_id < ? LIMIT 1",
                                      std::string(league.name), season, kLastPlayerId);
    if (filled.executeStep()) return false;

    auto players = call.database.Query("SELECT player_id, strength FROM computer_players WHERE league = ?",
                                       std::string(league.name));
    ArenaEntries entries(call.database);
    const bool isTower = league.name == "Sky";
    bool isFilled = false;
    while (players.executeStep()) {
        const int64_t playerId = players.getColumn(0).getInt64();
        const double strength = players.getColumn(1).getDouble();
        std::mt19937 random = RandomFor(playerId, season);
        Entry entry{.playerId = playerId, .league = std::string(league.name), .season = season};
        entry.lineUp = PartyAtShare(strength);
        entry.savedAt = ToText(league.SeasonAt(call.now).start);
        entry.battle = kLeastBattles + Below(random, kMoreBattles);
        // Wins are 30 to 80 percent of the battles: strength 0.5 with 40 battles gives 22 wins and
        // 18 losses.
        entry.win = static_cast<int>(std::lround(entry.battle * (0.3 + 0.5 * strength)));
        entry.lose = entry.battle - entry.win;
        if (isTower) {
            entry.floor = 1 + static_cast<int>(std::lround(strength * kHighestFloor));
            // The points stay within the floor's own band: strength 0.5 gives floor 21 and 7000 to
            // 7349 points, while floor 22 would begin at 7350.
            entry.point = (entry.floor - 1) * kPointsPerFloor + Below(random, kPointsPerFloor);
        } else {
            entry.point = static_cast<int>(std::lround(strength * kLeaguePointRange)) + Below(random, kPointJitter);
            // At most 4, which is below the fewest possible wins, 6 of 20 battles. Raising the
            // streak or lowering the battles can break that.
            entry.winStreak = Below(random, kLongestStreak);
        }
        entries.Store(entry);
        isFilled = true;
    }
    return isFilled;
}

Json ComputerPlayers::Reference(size_t party) {
    return {{"party", party}};
}

Json ComputerPlayers::PartyAtShare(double share) const {
    const Json& parties = call.content.world.parties;
    // Without this, the size less one would wrap around to a huge index.
    if (parties.empty()) return Json::object();
    return Reference(static_cast<size_t>(std::lround(std::clamp(share, 0.0, 1.0) * double(parties.size() - 1))));
}

Json ComputerPlayers::PartyNear(double power) const {
    const Json& parties = call.content.world.parties;
    if (parties.empty()) return Json::object();
    // Compares ratios, not differences: for a power of 100, a party of 180 is nearer than one of
    // 50. Values below 1 count as 1, which keeps zero out of the division and the logarithm.
    const auto distance = [power](const Json& party) {
        return std::abs(std::log(std::max(party["power"].get<double>(), 1.0) / std::max(power, 1.0)));
    };
    return Reference(static_cast<size_t>(std::ranges::min_element(parties, {}, distance) - parties.begin()));
}

Json ComputerPlayers::Expand(const Json& lineUp) const {
    const Json& party = MemberOf(lineUp, "party");
    const Json& parties = call.content.world.parties;
    // An index beyond the list, as after a change to a shorter one, leaves the line-up as it is
    // instead of reading past the end.
    if (!party.is_number_unsigned() || party.get<size_t>() >= parties.size()) return lineUp;
    Json expanded = Json::object();
    for (const char* member : {"heroes", "equips", "offensivePoint", "defencePoint"}) {
        expanded[member] = parties[party.get<size_t>()][member];
    }
    return expanded;
}

}  // namespace server
