/*
 * Reads and writes the rows of the entries table and computes ranks from them. Read turns a row
 * into an Entry by column position, so the column lists share one order and fill what they leave
 * out with empty JSON. Such shortened entries are for display or as opponents, and storing one
 * would erase the player's line-up or offers.
 */
#include "server/endpoints/ArenaEntries.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/codec/JsonText.h"
#include "server/storage/Database.h"

namespace server {
namespace {

// Read takes these by index, from 0 for player_id to 11 for offers, so a column added or moved
// here must change in the two lists below and in Read as well.
constexpr const char* kColumns =
    "player_id, league, season, line_up, saved_at, point, floor, battle, win, lose, win_streak, offers";
/// The same without the line-up and the offers, which are large and which a ranking does not show.
constexpr const char* kStandingColumns =
    "player_id, league, season, '{}', saved_at, point, floor, battle, win, lose, win_streak, '[]'";
/// The same without the offers, which nobody reads of another player's entry.
constexpr const char* kOthersColumns =
    "player_id, league, season, line_up, saved_at, point, floor, battle, win, lose, win_streak, '[]'";
// RankOf expresses the same order as a comparison; change both together, or a player's rank will
// differ from the place in the list.
constexpr const char* kBestFirst = "floor DESC, point DESC, player_id";

// The line-up and the offers must be valid JSON texts, since parse throws on anything else, the
// empty text included.
Entry Read(SQLite::Statement& row) {
    return {.playerId = row.getColumn(0).getInt64(),
            .league = row.getColumn(1).getString(),
            .season = row.getColumn(2).getInt(),
            .lineUp = Json::parse(row.getColumn(3).getString()),
            .savedAt = row.getColumn(4).getString(),
            .point = row.getColumn(5).getInt(),
            .floor = row.getColumn(6).getInt(),
            .battle = row.getColumn(7).getInt(),
            .win = row.getColumn(8).getInt(),
            .lose = row.getColumn(9).getInt(),
            .winStreak = row.getColumn(10).getInt(),
            .offers = Json::parse(row.getColumn(11).getString())};
}

std::vector<Entry> ReadAll(SQLite::Statement& rows) {
    std::vector<Entry> entries;
    while (rows.executeStep()) entries.push_back(Read(rows));
    return entries;
}

}  // namespace

// A computer player's entry has "party" and no "heroes". For the others an empty hero list, stored
// as the text "[]", counts as no party.
bool Entry::HasParty() const {
    if (lineUp.contains("party")) return true;
    const std::string heroes = TextOf(lineUp, "heroes");
    return !heroes.empty() && heroes != "[]";
}

void Entry::CountFight(bool isWin) {
    ++battle;
    if (isWin) {
        ++win;
        ++winStreak;
    } else {
        ++lose;
        winStreak = 0;
    }
}

double Entry::Power() const {
    // The type is checked before the member is read, because operator[] on a constant JSON object
    // needs the key to exist.
    const double offence = MemberOf(lineUp, "offensivePoint").is_number() ? lineUp["offensivePoint"].get<double>() : 0;
    const double defence = MemberOf(lineUp, "defencePoint").is_number() ? lineUp["defencePoint"].get<double>() : 0;
    // Points of 400 and 900 give 600. If either is missing or not positive the power is 0, which
    // ArenaFights::Offers takes as nothing to measure opponents by.
    return offence > 0 && defence > 0 ? std::sqrt(offence * defence) : 0;
}

std::optional<Entry> ArenaEntries::Find(int64_t playerId, const std::string& league, int season) {
    auto row = database.Query(
        fmt::format("SELECT {} FROM entries WHERE player_id = ? AND league = ? AND season = ?", kColumns).c_str(),
        playerId, league, season);
    if (!row.executeStep()) return std::nullopt;
    return Read(row);
}

// Writes the full row, so the entry should come from Find, or be complete in itself, and not from
// Ranked or Nearest.
void ArenaEntries::Store(const Entry& entry) {
    database.Execute(
        "INSERT OR REPLACE INTO entries (player_id, league, season, line_up, saved_at, point, floor, battle, win, "
        "lose, win_streak, offers) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        entry.playerId, entry.league, entry.season, ToCompactJson(entry.lineUp), entry.savedAt, entry.point,
        entry.floor, entry.battle, entry.win, entry.lose, entry.winStreak, ToCompactJson(entry.offers));
}

bool ArenaEntries::Has(int64_t playerId, const std::string& league, int season) {
    return database
        .Query("SELECT 1 FROM entries WHERE player_id = ? AND league = ? AND season = ?", playerId, league, season)
        .executeStep();
}

// Counts the entries that are strictly better and adds one, so the entry never counts itself. The
// id is negated because the lower one wins a tie: with equal floor and point, player 7 beats
// player 9, as -7 is greater than -9. Floor and point come from the argument, so a changed entry
// should be stored first if its rank is to match the list.
int ArenaEntries::RankOf(const Entry& entry) {
    auto better = database.Query(
        "SELECT COUNT(*) FROM entries WHERE league = ? AND season = ? AND (floor, point, -player_id) > (?, ?, ?)",
        entry.league, entry.season, entry.floor, entry.point, -entry.playerId);
    // COUNT yields a row even when nothing matches, so the step needs no test.
    better.executeStep();
    return better.getColumn(0).getInt() + 1;
}

int ArenaEntries::CountOf(const std::string& league, int season) {
    auto count = database.Query("SELECT COUNT(*) FROM entries WHERE league = ? AND season = ?", league, season);
    count.executeStep();
    return count.getColumn(0).getInt();
}

std::vector<Entry> ArenaEntries::Ranked(const std::string& league, int season, int limit) {
    return ReadAll(
        database.Query(fmt::format("SELECT {} FROM entries WHERE league = ? AND season = ? ORDER BY {} LIMIT ?",
                                   kStandingColumns, kBestFirst)
                           .c_str(),
                       league, season, limit));
}

// The first element has rank 1. Computer players are included, and Arena::Settle needs them there
// to count the places.
std::vector<int64_t> ArenaEntries::RankedPlayers(const std::string& league, int season) {
    auto rows = database.Query(
        fmt::format("SELECT player_id FROM entries WHERE league = ? AND season = ? ORDER BY {}", kBestFirst).c_str(),
        league, season);
    std::vector<int64_t> players;
    while (rows.executeStep()) players.push_back(rows.getColumn(0).getInt64());
    return players;
}

// Only the distance in points matters, not the floor. With 100 points of one's own, opponents at
// 90, 130 and 105 come as 105, 90, 130, and the lower id goes first at equal distance.
std::vector<Entry> ArenaEntries::Nearest(const Entry& own, int count) {
    // Ordered from an index alone, and only the entries taken read whole: a season holds hundreds of line-ups, which
    // sorting would copy.
    auto order = database.Query(
        "SELECT player_id FROM entries WHERE league = ? AND season = ? AND player_id != ? "
        "ORDER BY ABS(point - ?), player_id",
        own.league, own.season, own.playerId, own.point);
    std::vector<Entry> nearest;
    // Entries without a party do not count, so the search goes on past them; the result is shorter
    // than asked, or empty, when the season runs out of entries.
    while (std::ssize(nearest) < count && order.executeStep()) {
        auto row = database.Query(
            fmt::format("SELECT {} FROM entries WHERE player_id = ? AND league = ? AND season = ?", kOthersColumns)
                .c_str(),
            order.getColumn(0).getInt64(), own.league, own.season);
        if (!row.executeStep()) continue;
        Entry entry = Read(row);
        if (entry.HasParty()) nearest.push_back(std::move(entry));
    }
    return nearest;
}

}  // namespace server
