#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Json.h"

namespace server {

class Database;

/// One player's standing in one season of one league, with the party that others fight.
struct Entry {
    int64_t playerId = 0;
    std::string league;
    int season = 0;
    /// "heroes" and "equips" as the game's JSON texts, and the party's "offensivePoint" and "defencePoint"; or, for a
    /// computer player, the "party" of the made ones.
    Json lineUp = Json::object();
    std::string savedAt;
    int point = 0;
    /// Of the sky tower, which starts at the first.
    int floor = 1;
    int battle = 0;
    int win = 0;
    int lose = 0;
    int winStreak = 0;
    /// The opponents offered to the player, as the entries that they were shown as.
    Json offers = Json::array();

    bool HasParty() const;
    /// One more fight in the season's record: the win or the loss, and the streak that it keeps or ends.
    void CountFight(bool isWin);
    /// The geometric mean of the party's two points; 0 without a party.
    double Power() const;
};

/// Where the entries are kept. A league ranks by floor, then point; a tie goes to the one who entered first.
class ArenaEntries {
public:
    /// What a line-up may hold: a party of the league's size, each hero in its skin, weapon, armour, accessory and pet,
    /// and in each of its two texts this many bytes, where a late game's party takes a few thousand.
    static constexpr int kEquipsPerHero = 5;
    static constexpr size_t kMaxLineUpBytes = 64 << 10;

    explicit ArenaEntries(Database& database) : database(database) {}

    std::optional<Entry> Find(int64_t playerId, const std::string& league, int season);
    /// Whether there is such an entry, without reading it.
    bool Has(int64_t playerId, const std::string& league, int season);
    void Store(const Entry& entry);
    /// From 1.
    int RankOf(const Entry& entry);
    int CountOf(const std::string& league, int season);
    /// Best first, as standings alone: their line-ups and offers are left empty.
    std::vector<Entry> Ranked(const std::string& league, int season, int limit);
    /// The players of all the entries, best first, without reading their line-ups.
    std::vector<int64_t> RankedPlayers(const std::string& league, int season);
    /// Those with a party whose points are nearest to `point`, but not the player's own; their offers are left empty.
    std::vector<Entry> Nearest(const Entry& own, int count);

private:
    Database& database;
};

}  // namespace server
