/*
 * Brings the leagues up to the time of the call and then answers questions about them. The
 * constructor makes the computer players, settles ended seasons and fills the running ones, and
 * throws MoreToSettle when the call's time slice runs out on the way. Settling turns the ranking
 * of the entries into rows of season_results, from which LeagueOfCaller and PreviousRanksOf later
 * read. RecordOf and RowOf shape an entry for the game, one in full and one as a short list row.
 */
#include "server/endpoints/Arena.h"

#include <algorithm>

#include "platform/codec/JsonText.h"
#include "server/endpoints/ComputerPlayers.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/PlayerNames.h"
#include "server/endpoints/SeasonRewards.h"
#include "server/storage/Database.h"

namespace server {
namespace {

// A name that League::Find does not know counts as outside the arena.
bool IsArenaLeague(std::string_view name) {
    const League* league = League::Find(name);
    return league && league->isArena;
}

/// Where a player who ended a season at that share of the league fights the next.
std::string NextLeagueOf(const League& league, double rankRate) {
    // A smaller share is a better rank. Of ten in Master, rank 2 has 0.2 and rises, while rank 3
    // has 0.3 and stays.
    if (league.name == "Master" && rankRate <= Arena::kUpRate) return "Wendrel";
    // Of ten in Wendrel, rank 8 has 0.8 and stays, while rank 9 has 0.9 and falls to Master.
    if (league.name == "Wendrel" && rankRate <= 1 - Arena::kUpRate) return "Wendrel";
    // Any other arena league leads to Master. The empty text marks a league outside the arena, and
    // LeagueOfCaller skips such results.
    return league.isArena ? "Master" : "";
}

}  // namespace

Arena::Arena(Call& call) : entries(call.database), call(call) {
    ComputerPlayers computers(call);
    computers.MakeOnce();
    SettleEndedSeasons();
    for (const League& league : kLeagues) {
        // The time is looked at only if FillSeason returned true, so a league for which it returns
        // false never stops the constructor.
        if (computers.FillSeason(league, league.SeasonAt(call.now).number) && call.IsPastSlice()) {
            throw MoreToSettle{};
        }
    }
}

void Arena::SettleEndedSeasons() {
    // Every arena call asks, and the players' entries of settled seasons stay, so each league's seasons are walked
    // down the index from one to the next instead of reading every entry.
    std::vector<std::pair<const League*, int>> ended;
    for (const League& league : kLeagues) {
        // With entries in seasons 3, 5 and 7 while 8 is running, the walk yields 7, 5, 3 and then
        // NULL, because MAX over no rows is NULL and not an empty result; the NULL checks end the
        // walk and drop that row. Seasons without entries are never visited. The rows are gathered
        // in a list first, since Settle changes both tables that this query reads.
        auto open = call.database.Query(
            "WITH RECURSIVE seasons (season) AS (SELECT MAX(season) FROM entries WHERE league = ?1 AND season < ?2 "
            "UNION ALL SELECT (SELECT MAX(season) FROM entries WHERE league = ?1 AND season < seasons.season) "
            "FROM seasons WHERE seasons.season IS NOT NULL) "
            "SELECT season FROM seasons WHERE season IS NOT NULL AND NOT EXISTS (SELECT 1 FROM settled_seasons AS "
            "settled WHERE settled.league = ?1 AND settled.season = seasons.season)",
            std::string(league.name), league.SeasonAt(call.now).number);
        while (open.executeStep()) ended.emplace_back(&league, open.getColumn(0).getInt());
    }
    // In the order of the names and then the seasons, so that a league's older seasons settle first.
    std::ranges::sort(ended, {}, [](const auto& pair) { return std::pair(pair.first->name, pair.second); });
    // The order matters: settling season 7 deletes the computer players' entries of season 5,
    // which must have been ranked with them by then.
    for (const auto& [league, season] : ended) {
        // The time is checked after the work, so each pass settles at least one season, and the
        // exception is thrown even if that was the last one.
        Settle(*league, season);
        if (call.IsPastSlice()) throw MoreToSettle{};
    }
}

// Ranks the whole season, writes one result for each human player and marks the season as settled.
void Arena::Settle(const League& league, int season) {
    const std::string name(league.name);
    const SeasonRewards rewards(call.content.world.rankRewards, name);
    // The kingdom ranks its guilds by their artifacts instead, when the next season's map is made.
    const std::vector<int64_t> ranked =
        name != "Kingdom" ? entries.RankedPlayers(name, season) : std::vector<int64_t>();
    int rank = 0;
    for (const int64_t playerId : ranked) {
        ++rank;
        // The rank is counted before the skip, so computer players take up places: a human behind
        // three of them has rank 4, and in a league of ten the share 0.4.
        if (ComputerPlayers::IsComputer(playerId)) continue;
        const double rankRate = static_cast<double>(rank) / static_cast<double>(ranked.size());
        call.database.Execute(
            "INSERT INTO season_results (player_id, league, season, rank, rank_rate, next_league, rewards) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            playerId, name, season, rank, rankRate, NextLeagueOf(league, rankRate),
            ToCompactJson(rewards.Earned(rank, rankRate)));
    }
    // Written even when nobody was ranked, as for the kingdom; without this row SettleEndedSeasons
    // would find the season again on the next call.
    call.database.Execute("INSERT INTO settled_seasons (league, season) VALUES (?, ?)", name, season);
    // Only the list of the season before is shown, so the computer players' older entries go, and fights older
    // than a day count for nothing.
    call.database.Execute("DELETE FROM entries WHERE league = ? AND season < ? AND player_id < ?", name, season,
                          Account::kFirstPlayerId);
    // This covers every league and also fights still without a result, for which
    // ArenaFights::Finish then finds no row. StartsOfLastDay looks back over the same one day, so
    // its count loses nothing.
    call.database.Execute("DELETE FROM fights WHERE started_at < ?", Seconds(call.now - std::chrono::days(1)));
}

// An entry in the running season decides first, so a player who clears the limit stage during a
// season stays in the league already entered.
std::string_view Arena::LeagueOfCaller() {
    for (const League& league : kLeagues) {
        if (league.isArena &&
            entries.Has(call.account.playerId(), std::string(league.name), league.SeasonAt(call.now).number)) {
            return league.name;
        }
    }
    // Stage 499 still means Beginner; from 500 on, the last season's result decides.
    if (call.account.topClearStage < kLimitStage) return "Beginner";
    auto last = call.database.Query(
        "SELECT next_league FROM season_results WHERE player_id = ? AND next_league != '' "
        "ORDER BY season DESC LIMIT 1",
        call.account.playerId());
    // The newest result that names a next league counts. Without one, or with any name but
    // Wendrel, the player fights in Master.
    return last.executeStep() && last.getColumn(0).getString() == "Wendrel" ? "Wendrel" : "Master";
}

std::optional<Entry> Arena::Find(int64_t playerId, const League& league, int season) {
    return entries.Find(playerId, std::string(league.name), season);
}

std::optional<Entry> Arena::FindOwn(const League& league) {
    return Find(call.account.playerId(), league, league.SeasonAt(call.now).number);
}

Json Arena::PreviousRanksOf(int64_t playerId, const League& league) {
    auto results = call.database.Query(
        "SELECT league, rank FROM season_results WHERE player_id = ? ORDER BY season, league", playerId);
    Json ranks = Json::array();
    while (results.executeStep()) {
        const std::string name = results.getColumn(0).getString();
        // The arena's leagues share one history, because players move between them, while a league
        // outside it sees only its own ranks. A player with rank 12 in one arena league and 30 in
        // the next gets both for either league.
        if (name == league.name || (league.isArena && IsArenaLeague(name)))
            ranks.push_back(results.getColumn(1).getInt());
    }
    return ranks;
}

Json Arena::RecordOf(const Entry& entry) {
    const bool isHuman = !ComputerPlayers::IsComputer(entry.playerId);
    // Dereferenced without a test, so the entry's league must be a name that League::Find knows.
    const League& league = *League::Find(entry.league);
    const int count = entries.CountOf(entry.league, entry.season);
    const int rank = entries.RankOf(entry);
    Json offerIds = Json::array();
    for (const Json& offer : entry.offers) offerIds.push_back(offer["playerId"]);
    // A computer player has the account id 0, and a human one the player id counted from the first
    // human id. The share is 0 in a season without entries, which avoids a division by zero. The
    // earlier ranks go in as a JSON text, not as a list.
    Json rankRecord = {{"type", entry.league},
                       {"num", entry.season},
                       {"accountId", isHuman ? entry.playerId - Account::kFirstPlayerId : 0},
                       {"playerId", entry.playerId},
                       {"server", kServerName},
                       {"userName", PlayerNames(call.database).NameOf(entry.playerId)},
                       {"rank", rank},
                       {"rankRate", count > 0 ? static_cast<double>(rank) / count : 0},
                       {"floor", entry.floor},
                       {"point", entry.point},
                       {"battle", entry.battle},
                       {"win", entry.win},
                       {"lose", entry.lose},
                       {"winStreak", entry.winStreak},
                       {"previousRanks", PreviousRanksOf(entry.playerId, league).dump()},
                       {"curEnemyIds", ""},
                       {"saveTime", entry.savedAt}};
    // Expand turns the stored line-up into the members that the record shows. They are added last
    // and replace members of the same name, except for the user name, which stays the one from
    // PlayerNames.
    const Json lineUp = ComputerPlayers(call).Expand(entry.lineUp);
    for (const auto& [member, value] : lineUp.items()) {
        if (member != "userName") rankRecord[member] = value;
    }
    // The kingdom's card shows the entry's guild.
    if (entry.league == "Kingdom") rankRecord.update(GuildBook(call).RankGuild(entry.playerId));
    return call.Record("Rank", std::move(rankRecord));
}

// Uses nothing of the line-up or the offers, so entries from ArenaEntries::Ranked, which lack
// both, are enough.
Json Arena::RowOf(const Entry& entry) {
    return {{"playerId", entry.playerId},
            {"win", entry.win},
            {"lose", entry.lose},
            {"floor", entry.floor},
            {"point", entry.point},
            {"winStreak", entry.winStreak},
            {"userName", PlayerNames(call.database).NameOf(entry.playerId)},
            {"guildName", ""},
            {"saveTime", entry.savedAt}};
}

}  // namespace server
