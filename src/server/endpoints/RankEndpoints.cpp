#include "platform/codec/JsonText.h"
#include "server/endpoints/Arena.h"
#include "server/endpoints/ArenaFights.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/SeasonRewards.h"

namespace server {
namespace {

constexpr int kListedEntries = 100;

Json SeasonRecord(const Call& call, const League& league) {
    const Season season = league.SeasonAt(call.now);
    return call.Record("RankInfo", {{"type", league.name},
                                    {"num", season.number},
                                    {"heroMax", league.heroMax},
                                    {"upRate", Arena::kUpRate},
                                    {"limitStage", Arena::kLimitStage},
                                    {"startTime", ToText(season.start)},
                                    {"endTime", ToText(season.end)}});
}

/// The league and season that the body names; null for a league that does not exist.
const League* NamedLeague(const Call& call) {
    return League::Find(TextOf(call.body, "type"));
}

/// 0 for anything that is no season.
int NamedSeason(const Call& call) {
    return static_cast<int>(IntegerIn(MemberOf(call.body, "num"), 1, INT32_MAX).value_or(0));
}

Json GetRankInfos(Call& call) {
    Arena arena(call);
    Json seasons = Json::array(), ranks = Json::array();
    for (const League& league : kLeagues) {
        seasons.push_back(SeasonRecord(call, league));
        if (const auto entry = arena.FindOwn(league)) ranks.push_back(arena.RecordOf(*entry));
    }
    return {{"myPvpType", arena.LeagueOfCaller()}, {"rankInfos", seasons}, {"ranks", ranks}};
}

/// The part of an entry that is the player's to say, as far as a party of the league can hold it. Identity, name and
/// standing are the server's.
Json LineUpOf(const Json& rank, const League& league) {
    const auto heroes = static_cast<size_t>(league.heroMax);
    const std::pair<const char*, size_t> lists[] = {{"heroes", heroes},
                                                    {"equips", heroes * ArenaEntries::kEquipsPerHero}};
    Json lineUp = Json::object();
    for (const auto& [list, most] : lists) {
        const std::string text = CheckedText(rank, list, ArenaEntries::kMaxLineUpBytes);
        if (!text.empty()) {
            const Json members = ParseUntrustedJson(text).value_or(Json());
            if (!members.is_array()) throw Refusal(Code::BadRequest, "The line-up is not readable");
            if (members.size() > most) throw Refusal(Code::BadRequest, "The line-up holds more than a party");
        }
        lineUp[list] = text;
    }
    for (const char* points : {"offensivePoint", "defencePoint"}) {
        if (const Json& value = MemberOf(rank, points); value.is_number()) lineUp[points] = value;
    }
    return lineUp;
}

Json SetRank(Call& call) {
    const Json rank = ParseUntrustedJson(TextOf(call.body, "rank")).value_or(Json());
    const League* league = League::Find(TextOf(rank, "type"));
    if (!league) throw Refusal(Code::BadRequest, "The entry names no league");
    Arena arena(call);
    const int season = league->SeasonAt(call.now).number;
    const std::string process = TextOf(call.body, "process");

    if (process == "create") {
        if (MemberOf(rank, "num") != season || (league->isArena && league->name != arena.LeagueOfCaller())) {
            throw Refusal(Code::NotAvailable, "That season is not open to this player");
        }
        Entry entry = arena.FindOwn(*league).value_or(
            Entry{.playerId = call.account.playerId(), .league = std::string(league->name), .season = season});
        RequireDiskRoom(call);
        entry.lineUp = LineUpOf(rank, *league);
        entry.savedAt = ToText(call.now);
        arena.entries.Store(entry);
        return {{"rank", arena.RecordOf(entry)}};
    }
    if (process != "win" && process != "lose") throw Refusal(Code::BadRequest, "Unknown process");
    if (MemberOf(rank, "num") != season) throw Refusal(Code::ResultAfterSeason, "The season has ended");
    const Entry entry = ArenaFights(call, arena).Finish(*league, process == "win", LineUpOf(rank, *league));
    return {{"rank", arena.RecordOf(entry)}};
}

Json GetRankList(Call& call) {
    Arena arena(call);
    const League* league = NamedLeague(call);
    const int season = NamedSeason(call);
    Json rows = Json::array();
    if (league && season > 0 && season <= league->SeasonAt(call.now).number) {
        for (const Entry& entry : arena.entries.Ranked(std::string(league->name), season, kListedEntries)) {
            rows.push_back(arena.RowOf(entry));
        }
    }
    return {{"ranks", rows}};
}

Json GetRank(Call& call) {
    Arena arena(call);
    const League* league = NamedLeague(call);
    const auto playerId = IntegerIn(MemberOf(call.body, "playerId"), 1, INT64_MAX);
    const auto entry = league && playerId ? arena.Find(*playerId, *league, NamedSeason(call)) : std::nullopt;
    if (!entry) throw Refusal(Code::NoEntry, "No entry in that season");
    return {{"rank", arena.RecordOf(*entry)}};
}

Json GetRewardList(Call& call) {
    const League* league = NamedLeague(call);
    if (!league) return {{"rankRewards", Json::array()}};
    const SeasonRewards rewards(call.content.world.rankRewards, std::string(league->name));
    return {{"rankRewards", rewards.Records(call, NamedSeason(call))}};
}

constexpr Endpoint kEndpoints[] = {
    {"get_rankInfos_v4.php", Access::LoggedIn, GetRankInfos},   {"set_rank_v6.php", Access::LoggedIn, SetRank},
    {"get_ranklist_v3.php", Access::LoggedIn, GetRankList},     {"get_rank_v3.php", Access::LoggedIn, GetRank},
    {"get_rewardlist_v2.php", Access::LoggedIn, GetRewardList},
};

}  // namespace

constinit const std::span<const Endpoint> kRankEndpoints = kEndpoints;

}  // namespace server
