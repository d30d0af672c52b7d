/*
 * Carries a fight from offer to result. Offers picks opponents and stores them in the player's
 * entry, Start accepts only one of those and opens a row in the fights table, and Finish closes
 * that row and scores the entry. A row with an empty result is a fight still open. Apply does the
 * scoring for both Finish and a fight that Start finds abandoned. The Sky league is the tower: it
 * has no opponents, no daily limit and its own way of scoring.
 */
#include "server/endpoints/ArenaFights.h"

#include <algorithm>
#include <random>

#include "platform/codec/JsonText.h"
#include "protocol/ArenaApi.h"
#include "protocol/ArenaRules.h"
#include "server/endpoints/ComputerPlayers.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr int kOfferCount = 3;
constexpr int kOfferCandidates = 12;
/// The offered computer players' parties, against the player's own.
constexpr double kOfferStrengths[kOfferCount] = {0.8, 1.0, 1.2};
constexpr int kLeagueStones = 10;
constexpr int kSkyStones = 5;
constexpr int kFloorsPerStone = 5;
// Pairs of a win streak and the diamonds that it pays.
constexpr std::pair<int, int> kStreakDiamonds[] = {{3, 30}, {5, 50}};
/// The game scores a floor from the time left of 90 s and its gold finding, which the server cannot see.
constexpr int kSkyVictoryPoints = 300;
constexpr int kSkyPointsPerSecond = 2;
constexpr int kSkySeconds = 90;
constexpr int kMostGoldPoints = 300;

bool IsTower(const League& league) {
    return league.name == "Sky";
}

/// The tower has no daily limit, so a record that only grows must stop short of what an int holds.
int GrownBy(int value, int added) {
    // The sum is made in 64 bits, so it cannot overflow before it is cut: 2147483647 plus 1 stays
    // 2147483647.
    return static_cast<int>(std::min<int64_t>(INT32_MAX, int64_t{value} + added));
}

int DiamondsForStreak(int winStreak) {
    for (const auto& [streak, diamonds] : kStreakDiamonds) {
        // Only the exact streak pays: 3 gives 30, 4 gives nothing, 5 gives 50, and from 6 on there
        // is nothing more.
        if (winStreak == streak) return diamonds;
    }
    return 0;
}

}  // namespace

Entry ArenaFights::OwnEntry(const League& league) {
    auto entry = arena.FindOwn(league);
    if (!entry || !entry->HasParty()) throw Refusal(Code::NotOpenToPlayer, "The player has no party in the league");
    return *entry;
}

Json ArenaFights::Offers(const League& league, bool needRefresh) {
    if (IsTower(league) || (league.isArena && league.name != arena.LeagueOfCaller())) {
        throw Refusal(Code::NotOpenToPlayer, "That league is not the player's");
    }
    Entry own = OwnEntry(league);
    // Asking again shows the same opponents until the player wants new ones or Start uses the
    // offers up.
    if (!needRefresh && !own.offers.empty()) return own.offers;

    std::vector<Entry> candidates = arena.entries.Nearest(own, kOfferCandidates);
    if (candidates.empty()) throw Refusal(Code::NoOpponents, "No opponents are ready yet");
    // The same player, second and number of fights give the same shuffle, so a refresh changes the
    // draw only from one second to the next.
    std::seed_seq seed{static_cast<uint32_t>(own.playerId), static_cast<uint32_t>(Seconds(call.now)),
                       static_cast<uint32_t>(own.battle)};
    std::mt19937 random(seed);
    std::shuffle(candidates.begin(), candidates.end(), random);
    // Three are drawn from up to twelve near ones and then sorted by points, so that the index
    // below pairs the lowest with the weakest strength. With a single candidate only the 0.8 is
    // used.
    candidates.resize(std::min<size_t>(candidates.size(), kOfferCount));
    std::ranges::sort(candidates, {}, &Entry::point);

    const ComputerPlayers computers(call);
    own.offers = Json::array();
    for (size_t index = 0; index < candidates.size(); ++index) {
        Entry& offer = candidates[index];
        // For a player of power 1000 the computer players get parties near 800, 1000 and 1200. A
        // human opponent keeps the stored line-up, and so does a computer player if the player's
        // own power is 0.
        if (ComputerPlayers::IsComputer(offer.playerId) && own.Power() > 0) {
            offer.lineUp = computers.PartyNear(own.Power() * kOfferStrengths[index]);
        }
        // The whole record is kept, so Start can find the opponent by its player id and note in
        // the fight exactly what was shown.
        own.offers.push_back(arena.RecordOf(offer));
    }
    arena.entries.Store(own);
    return own.offers;
}

// The window slides with the clock: a start stops counting a day after it was made, not at
// midnight. The tower's fights are left out.
int ArenaFights::StartsOfLastDay() {
    auto starts =
        call.database.Query("SELECT COUNT(*) FROM fights WHERE player_id = ? AND league != 'Sky' AND started_at > ?",
                            call.account.playerId(), Seconds(call.now - std::chrono::days(1)));
    starts.executeStep();
    return starts.getColumn(0).getInt();
}

Json ArenaFights::Start(const League& league, const std::string& enemyId) {
    if (TextOf(call.content.adminSettings, "pvpMaintenance") == "true") {
        throw Refusal(Code::UnderMaintenance, "The arena is closed for maintenance");
    }
    if (league.isArena && league.name != arena.LeagueOfCaller()) {
        throw Refusal(Code::NotOpenToPlayer, "That league is not the player's");
    }
    Entry own = OwnEntry(league);
    Json enemy = Json::object();
    if (!IsTower(league)) {
        // The ids are compared as texts, so 1042 matches only "1042".
        const auto offered = std::ranges::find_if(
            own.offers, [&](const Json& offer) { return std::to_string(offer["playerId"].get<int64_t>()) == enemyId; });
        if (offered == own.offers.end()) throw Refusal(Code::NotOpenToPlayer, "That opponent was not offered");
        // A copy, because the offers are emptied further down, before the entry is stored.
        enemy = *offered;
        if (StartsOfLastDay() >= protocol::kArenaDailyStarts)
            throw Refusal(Code::DailyLimit, "The day's fights are used up");
    }
    // A fight left open, because the game stopped during it, is lost.
    if (const auto open = LastFight(league, own.season); open && open->result.empty()) {
        // This must come before the insert, after which LastFight would return the new fight. It
        // also ends the streak before the diamonds are worked out, and the lost points reach the
        // database with the Store below.
        Apply(league, own, false, *open);
    }
    call.database.Execute("INSERT INTO fights (player_id, league, season, enemy, started_at) VALUES (?, ?, ?, ?, ?)",
                          own.playerId, own.league, own.season, ToCompactJson(enemy), Seconds(call.now));
    // Offers serve for one fight; the next call of Offers draws new ones.
    own.offers = Json::array();
    arena.entries.Store(own);

    // Whole division: floors 1 to 4 give 5 stones, and floor 12 gives 5 + 2 = 7.
    const int stones = IsTower(league) ? kSkyStones + own.floor / kFloorsPerStone : kLeagueStones;
    using Reply = protocol::StartPvp;
    // The entry is stored by now, so the rank includes a loss just applied. The diamonds are those
    // of a win in this fight: a streak of 2 would become 3 and promises 30.
    return {{Reply::kRankOrder, arena.entries.RankOf(own)},
            {Reply::kDiaCount, IsTower(league) ? 0 : DiamondsForStreak(own.winStreak + 1)},
            {Reply::kStoneCount, stones}};
}

// The highest id is the caller's newest fight in that league and season; older ones are not looked
// at.
std::optional<ArenaFights::Fight> ArenaFights::LastFight(const League& league, int season) {
    auto fight = call.database.Query(
        "SELECT id, result, started_at FROM fights WHERE player_id = ? AND league = ? AND season = ? "
        "ORDER BY id DESC LIMIT 1",
        call.account.playerId(), std::string(league.name), season);
    if (!fight.executeStep()) return std::nullopt;
    return Fight{fight.getColumn(0).getInt64(), fight.getColumn(1).getString(), fight.getColumn(2).getInt64()};
}

// Changes the entry only in memory, so the caller must store it, but writes the result to the
// fight's row at once.
void ArenaFights::Apply(const League& league, Entry& entry, bool isWin, const Fight& fight, double claimedPoints) {
    entry.CountFight(isWin);
    if (!isWin) {
        // Points never fall below 0, and a loss in the tower costs none.
        if (!IsTower(league)) entry.point = std::max(0, entry.point - kLossPoints);
    } else if (IsTower(league)) {
        entry.floor = GrownBy(entry.floor, 1);
        const auto secondsLeft = std::max<int64_t>(0, kSkySeconds - (Seconds(call.now) - fight.startedAt));
        // The most that a win can score: reported after 30 seconds it is 300 + 2 * 60 + 300 = 720,
        // and after 90 seconds or more it is 600.
        const int most = kSkyVictoryPoints + kSkyPointsPerSecond * static_cast<int>(secondsLeft) + kMostGoldPoints;
        // Bounded while it is a real number: one beyond the range of an int cannot be converted.
        const double points = std::clamp(claimedPoints, 0.0, double(most));
        entry.point = GrownBy(entry.point, static_cast<int>(points));
    } else {
        entry.point += kWinPoints;
    }
    call.database.Execute("UPDATE fights SET result = ? WHERE id = ?", isWin ? "win" : "lose", fight.id);
}

Entry ArenaFights::Finish(const League& league, bool isWin, const Json& lineUp, double claimedPoints) {
    // A missing entry becomes an empty one with player id 0, which the next line takes as having
    // no fight.
    Entry own = arena.FindOwn(league).value_or(Entry{});
    const auto fight = own.playerId != 0 ? LastFight(league, own.season) : std::nullopt;
    if (!fight) throw Refusal(Code::NotAvailable, "The player has no fight to report");
    // In the tower a loss may still turn into a win, when the same fight is reported again as won.
    const bool isRevive = IsTower(league) && isWin && fight->result == "lose";
    // A repeated report changes nothing and gets the entry as it stands, so a request sent twice
    // is not scored twice.
    if (!fight->result.empty() && !isRevive) return own;

    // The loss already counted this fight. With 7 battles the number drops to 6, and CountFight
    // brings it back to 7.
    if (isRevive) --own.battle;
    Apply(league, own, isWin, *fight, claimedPoints);
    // The line-up and the time are replaced only with a report that counts, and others then meet
    // this party in their offers.
    own.lineUp = lineUp;
    own.savedAt = ToText(call.now);
    arena.entries.Store(own);
    return own;
}

}  // namespace server
