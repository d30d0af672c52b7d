/*
 * Serves the ranking requests: the current seasons with the caller's entries, the ranked lists,
 * single entries and the reward tables. SetRank is the one handler here that takes in an entry; it
 * runs as "create" to enter a season or change the line-up, and as "win" or "lose" to report a
 * fight, which ArenaFights settles. Whatever the game sends as an entry passes through LineUpOf,
 * so that only the checked parts reach storage. Leagues and season numbers come from League and
 * the server's clock, never from the request alone.
 */
#include "platform/codec/JsonText.h"
#include "protocol/RankApi.h"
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

/// The season that the body names; 0 for anything that is no season.
int NamedSeason(const protocol::LeagueSeason& body) {
    return std::max(0, body.num);
}

Json GetRankInfos(Call& call, const protocol::GetRankInfos::Body&) {
    using Reply = protocol::GetRankInfos;
    // Constructing the Arena settles seasons that have ended, which PostSeasonRewards relies on
    // too, so it comes before entries are looked up.
    Arena arena(call);
    Json seasons = Json::array(), ranks = Json::array();
    for (const League& league : kLeagues) {
        seasons.push_back(SeasonRecord(call, league));
        // Leagues without an entry of the caller are left out, so ranks can be shorter than
        // seasons and the two must not be matched by index.
        if (const auto entry = arena.FindOwn(league)) ranks.push_back(arena.RecordOf(*entry));
    }
    return {{Reply::kMyPvpType, arena.LeagueOfCaller()}, {Reply::kRankInfos, seasons}, {Reply::kRanks, ranks}};
}

/// The part of an entry that is the player's to say, as far as a party of the league can hold it. Identity, name and
/// standing are the server's.
Json LineUpOf(const Json& rank, const League& league) {
    using Sent = protocol::SetRank::RankText;
    const auto heroes = static_cast<size_t>(league.heroMax);
    // The limits follow the party size: Master allows 4 heroes and TwoTwo 2, each with
    // kEquipsPerHero pieces of equipment per hero.
    const std::pair<std::string_view, size_t> lists[] = {{Sent::kHeroes, heroes},
                                                         {Sent::kEquips, heroes * ArenaEntries::kEquipsPerHero}};
    Json lineUp = Json::object();
    for (const auto& [list, most] : lists) {
        const std::string text = CheckedText(rank, list, ArenaEntries::kMaxLineUpBytes);
        // Empty text is accepted and stored as it is, without being parsed.
        if (!text.empty()) {
            // Text that cannot be parsed becomes null, which is no array, so it meets the same
            // refusal as valid JSON of another type.
            const Json members = ParseUntrustedJson(text).value_or(Json());
            if (!members.is_array()) throw Refusal(Code::BadRequest, "The line-up is not readable");
            if (members.size() > most) throw Refusal(Code::BadRequest, "The line-up holds more than a party");
        }
        // The text is stored as it was sent; parsing it served only to check its shape and length.
        lineUp[std::string(list)] = text;
    }
    // A point that is not a number is left out without a refusal, so readers of a line-up cannot
    // count on finding both.
    for (const std::string_view points : {Sent::kOffensivePoint, Sent::kDefencePoint}) {
        if (const Json& value = MemberOf(rank, points); value.is_number()) lineUp[std::string(points)] = value;
    }
    return lineUp;
}

Json SetRank(Call& call, const protocol::SetRank::Body& body) {
    using Reply = protocol::SetRank;
    using Sent = Reply::RankText;
    const Json rank = ParseUntrustedJson(body.rank).value_or(Json());
    const League* league = League::Find(TextOf(rank, Sent::kType));
    if (!league) throw Refusal(Code::BadRequest, "The entry names no league");
    Arena arena(call);
    const int season = league->SeasonAt(call.now).number;
    const std::string& process = body.process;

    if (process == "create") {
        // The entry must name the running season, as a number: the text "5" does not equal 5 and
        // is refused. Arena leagues must also be the caller's own, a test that Sky and Kingdom
        // skip.
        if (MemberOf(rank, Sent::kNum) != season || (league->isArena && league->name != arena.LeagueOfCaller())) {
            throw Refusal(Code::NotAvailable, "That season is not open to this player");
        }
        // Starting from the stored entry lets a repeated "create" replace the line-up and the time
        // while the rest of the entry stays.
        Entry entry = arena.FindOwn(*league).value_or(
            Entry{.playerId = call.account.playerId(), .league = std::string(league->name), .season = season});
        RequireDiskRoom(call);
        entry.lineUp = LineUpOf(rank, *league);
        entry.savedAt = ToText(call.now);
        arena.entries.Store(entry);
        return {{Reply::kRank, arena.RecordOf(entry)}};
    }
    if (process != "win" && process != "lose") throw Refusal(Code::BadRequest, "Unknown process");
    // A fight sent with num 10 that arrives once season 11 has begun is turned away with a code of
    // its own, before Finish can count it.
    if (MemberOf(rank, Sent::kNum) != season) throw Refusal(Code::ResultAfterSeason, "The season has ended");
    // The line-up is checked while the arguments are evaluated, so a bad one throws before Finish
    // starts. Only "win" and "lose" get this far, so false means a loss.
    const Entry entry = ArenaFights(call, arena).Finish(*league, process == "win", LineUpOf(rank, *league), body.point);
    return {{Reply::kRank, arena.RecordOf(entry)}};
}

Json GetRankList(Call& call, const protocol::GetRankList::Body& body) {
    Arena arena(call);
    const League* league = League::Find(body.type);
    const int season = NamedSeason(body);
    Json rows = Json::array();
    // An unknown league, a season below 1 or one still to come gives an empty list, not a refusal.
    // In season 12, asking for 13 returns no rows.
    if (league && season > 0 && season <= league->SeasonAt(call.now).number) {
        for (const Entry& entry : arena.entries.Ranked(std::string(league->name), season, kListedEntries)) {
            rows.push_back(arena.RowOf(entry));
        }
    }
    return {{protocol::GetRankList::kRanks, rows}};
}

Json GetRank(Call& call, const protocol::GetRank::Body& body) {
    Arena arena(call);
    const League* league = League::Find(body.type);
    // The whole condition guards the lookup, so league is dereferenced only when it was found. An
    // unknown league, a player id below 1 and a missing entry all end in the same refusal.
    const auto entry =
        league && body.playerId > 0 ? arena.Find(body.playerId, *league, std::max(0, body.num)) : std::nullopt;
    if (!entry) throw Refusal(Code::NoEntry, "No entry in that season");
    return {{protocol::GetRank::kRank, arena.RecordOf(*entry)}};
}

Json GetRewardList(Call& call, const protocol::GetRewardList::Body& body) {
    using Reply = protocol::GetRewardList;
    const League* league = League::Find(body.type);
    if (!league) return {{Reply::kRankRewards, Json::array()}};
    const SeasonRewards rewards(call.content.world.rankRewards, std::string(league->name));
    // The season only labels the records; which rows are returned depends on the league alone.
    return {{Reply::kRankRewards, rewards.Records(call, NamedSeason(body))}};
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetRankInfos, GetRankInfos>(),   Serve<protocol::SetRank, SetRank>(),
    Serve<protocol::GetRankList, GetRankList>(),     Serve<protocol::GetRank, GetRank>(),
    Serve<protocol::GetRewardList, GetRewardList>(),
};

}  // namespace

constinit const std::span<const Endpoint> kRankEndpoints = kEndpoints;

}  // namespace server
