#include "platform/codec/JsonText.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/League.h"
#include "server/endpoints/PlayerNames.h"

namespace server {
namespace {

constexpr int kBeginnerStageLimit = 500;
constexpr double kPromotedShare = 0.2;
constexpr size_t kMaxLineUpBytes = 1 << 20;

Json SeasonRecord(const Call& call, const League& league) {
    const Season season = league.SeasonAt(call.now);
    return call.Record("RankInfo", {{"type", league.name},
                                    {"num", season.number},
                                    {"heroMax", league.heroMax},
                                    {"upRate", kPromotedShare},
                                    {"limitStage", kBeginnerStageLimit},
                                    {"startTime", ToText(season.start)},
                                    {"endTime", ToText(season.end)}});
}

/// The caller's entry in the league's current season.
std::optional<Json> FindRank(Call& call, const League& league) {
    const int season = league.SeasonAt(call.now).number;
    auto row =
        call.database.Query("SELECT line_up, saved_at FROM ranks WHERE account_id = ? AND league = ? AND season = ?",
                            call.account.id, std::string(league.name), season);
    if (!row.executeStep()) return std::nullopt;

    Json rank = {{"type", league.name},
                 {"num", season},
                 {"accountId", call.account.id},
                 {"playerId", call.account.playerId()},
                 {"server", kServerName},
                 {"userName", PlayerNames(call.database).NameOf(call.account.playerId())},
                 {"previousRanks", "[]"},
                 {"curEnemyIds", ""},
                 {"saveTime", row.getColumn("saved_at").getString()}};
    for (const char* standing : {"rank", "rankRate", "floor", "point", "battle", "win", "lose", "winStreak"}) {
        rank[standing] = 0;
    }
    Json lineUp = Json::parse(row.getColumn("line_up").getString());
    lineUp.erase("userName");  // from before the server kept names
    rank.update(lineUp);
    return call.Record("Rank", rank);
}

/// A player who has entered a league stays in it for the season.
std::string_view ArenaLeagueOf(Call& call) {
    for (const League& league : kLeagues) {
        if (league.isArena && FindRank(call, league)) return league.name;
    }
    return call.account.topClearStage < kBeginnerStageLimit ? "Beginner" : "Master";
}

/// The part of an entry that is the player's to say. Identity, name and standing are the server's.
Json LineUpOf(const Json& rank) {
    Json lineUp = Json::object();
    for (const char* list : {"heroes", "equips"}) {
        const std::string text = CheckedText(rank, list, kMaxLineUpBytes);
        if (!text.empty() && !ParseUntrustedJson(text).value_or(Json()).is_array()) {
            throw Refusal(ErrorCode::BadRequest, "The line-up is not readable");
        }
        lineUp[list] = text;
    }
    for (const char* points : {"offensivePoint", "defencePoint"}) {
        if (const Json& value = MemberOf(rank, points); value.is_number()) lineUp[points] = value;
    }
    return lineUp;
}

Json GetRankInfos(Call& call) {
    Json seasons = Json::array(), ranks = Json::array();
    for (const League& league : kLeagues) {
        seasons.push_back(SeasonRecord(call, league));
        if (const auto rank = FindRank(call, league)) ranks.push_back(*rank);
    }
    return {{"myPvpType", ArenaLeagueOf(call)}, {"rankInfos", seasons}, {"ranks", ranks}};
}

Json SetRank(Call& call) {
    if (TextOf(call.body, "process") != "create") throw Refusal(ErrorCode::BadRequest, "Only entries can be created");
    const Json rank = ParseUntrustedJson(TextOf(call.body, "rank")).value_or(Json());
    const League* league = League::Find(TextOf(rank, "type"));
    if (!league) throw Refusal(ErrorCode::BadRequest, "The entry names no league");

    const int season = league->SeasonAt(call.now).number;
    if (MemberOf(rank, "num") != season || (league->isArena && league->name != ArenaLeagueOf(call))) {
        throw Refusal(ErrorCode::NotAvailable, "That season is not open to this player");
    }
    call.database.Execute(
        "INSERT INTO ranks (account_id, league, season, line_up, saved_at) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET line_up = excluded.line_up, saved_at = excluded.saved_at",
        call.account.id, std::string(league->name), season, ToCompactJson(LineUpOf(rank)), ToText(call.now));
    return {{"rank", FindRank(call, *league).value()}};
}

constexpr Endpoint kEndpoints[] = {
    {"get_rankInfos_v4.php", Access::LoggedIn, GetRankInfos},
    {"set_rank_v6.php", Access::LoggedIn, SetRank},
};

}  // namespace

constinit const std::span<const Endpoint> kRankEndpoints = kEndpoints;

}  // namespace server
