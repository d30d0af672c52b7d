/*
 * Closes kingdom seasons that are over: brings each one's world to its last moment, ranks the
 * guilds by artifacts, records results and rewards, sets the seals and empties the stocks.
 * KingdomWorld::Prepare calls SettleBefore just before it makes a new map. The stocks are columns
 * of the guilds and not of a season, so the seasons must be closed oldest first and before the new
 * one begins to fill them.
 */
#include "server/endpoints/KingdomSeasons.h"

#include <vector>

#include "platform/codec/JsonText.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomWorld.h"
#include "server/endpoints/SeasonRewards.h"
#include "server/storage/Guilds.h"

namespace server {
namespace {

constexpr const char* kSettled = "KingdomGuilds";
// Serves both as the reward type to look for and as the code of the guild's item.
constexpr const char* kSeal = "ReturnBonus";

}  // namespace

void KingdomSeasons::SettleBefore(int season) {
    auto open = call.database.Query(
        "SELECT season FROM kingdom_maps WHERE season < ? AND season NOT IN (SELECT season FROM settled_seasons "
        "WHERE league = ?) ORDER BY season",
        season, kSettled);
    // Read to the end first, because Settle adds to settled_seasons, which the query itself looks
    // at.
    std::vector<int> ended;
    while (open.executeStep()) ended.push_back(open.getColumn(0).getInt());
    for (const int number : ended) Settle(number);
}

void KingdomSeasons::Settle(int season) {
    // What the season's last hours brought counts, however long ago anybody looked.
    GuildBook book(call);
    KingdomWorld world(call, book, season);
    // These seasons have a stored map, so Prepare only loads it and does not come back to
    // SettleBefore.
    world.Prepare();
    world.SettleUntil(Seconds(KingdomWorld::SeasonOf(call.now, season).end));
    const SeasonRewards rewards(call.content.world.rankRewards, "Kingdom");
    struct Standing {
        int64_t guildId;
        double artifact;
    };
    std::vector<Standing> standings;
    // Every guild is ranked, even with no artifacts. Equal amounts go by the lower id, so no rank
    // is shared.
    auto guilds = call.database.Query("SELECT id, artifact FROM guilds ORDER BY artifact DESC, id");
    while (guilds.executeStep()) standings.push_back({guilds.getColumn(0).getInt64(), guilds.getColumn(1).getDouble()});
    int rank = 0;
    for (const Standing& standing : standings) {
        ++rank;
        // The second value is the rank as a share of all guilds: third of 12 is 0.25, and the last
        // is 1.
        const Json earned = rewards.Earned(rank, static_cast<double>(rank) / static_cast<double>(standings.size()));
        call.database.Execute(
            "INSERT INTO kingdom_results (season, guild_id, rank, artifact, rewards) VALUES (?, ?, ?, ?, ?)", season,
            standing.guildId, rank, standing.artifact, ToCompactJson(earned));
        // The members are paid the rest of the row, by mail.
        Json paid = Json::array();
        for (const Json& reward : earned) {
            // The seal belongs to the guild and is set below, so it is left out of what the
            // members get.
            if (TextOf(reward, "type") != kSeal) paid.push_back(reward);
        }
        // A player who already has a result for this league and season keeps it. Computer players,
        // whose ids start at the limit, get none.
        call.database.Execute(
            "INSERT OR IGNORE INTO season_results (player_id, league, season, rank, rank_rate, next_league, rewards) "
            "SELECT player_id, 'Kingdom', ?, ?, ?, '', ? FROM guild_members WHERE guild_id = ? AND rank > 0 "
            "AND player_id < ?",
            season, rank, static_cast<double>(rank) / static_cast<double>(standings.size()), ToCompactJson(paid),
            standing.guildId, kFirstComputerPlayerId);
        // The seal's level is the first reward of the row, as the reward list shows it.
        const int level = earned.empty() ? 0 : earned[0]["value"].get<int>();
        // Replaces the level of the season before, also with 0 when the rank earned nothing.
        call.database.Execute(
            "INSERT INTO guild_items (guild_id, code, level) VALUES (?, ?, ?) "
            "ON CONFLICT (guild_id, code) DO UPDATE SET level = excluded.level",
            standing.guildId, kSeal, level);
    }
    // Only after the standings were read, and for all guilds at once, so that the next season
    // counts from 0.
    call.database.Execute("UPDATE guilds SET food = 0, artifact = 0");
    // This row is what keeps SettleBefore from closing the season a second time.
    call.database.Execute("INSERT INTO settled_seasons (league, season) VALUES (?, ?)", kSettled, season);
    // Only the season before the next is listed, as the arena keeps its computer players' entries.
    call.database.Execute("DELETE FROM entries WHERE league = 'Kingdom' AND season < ? AND player_id >= ?", season,
                          kFirstComputerPlayerId);
}

}  // namespace server
