#pragma once

// One player of a crowd on one server, playing as the game does: it logs in, saves, fights in the arena, talks in its
// guild and moves on the kingdom's map, waiting for each reply before it sends the next request. Any reply that the
// rules would not give is counted as an error.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "bench/LoadedServer.h"

namespace crowd {

using server::Json;
using Clock = std::chrono::steady_clock;

/// The refusals that the rules give to a player who plays fairly: a unit still on its way or too tired to move, a
/// guild that has filled or changed since the search, and a chat line sooner than a person types or an arena fight
/// beyond the day's, which the crowd's players, who wait for nothing but replies, ask for.
constexpr int kKingdomStale = 101;
constexpr int kKingdomNotAllowed = 102;
constexpr int kGuildFull = 130;
constexpr int kGuildStale = 150;
constexpr int kChatTooFast = 100;
constexpr int kFightsUsedUp = 110;

/// What all players have seen, each request timed by the wall clock.
struct Tally {
    std::mutex mutex;
    std::vector<double> waits;
    std::map<std::string, int> errors;
    std::atomic<int> moves = 0;
    std::atomic<int> refusedMoves = 0;

    void Add(const std::vector<double>& own) {
        const std::scoped_lock lock(mutex);
        waits.insert(waits.end(), own.begin(), own.end());
    }
    void Error(const std::string& what) {
        const std::scoped_lock lock(mutex);
        ++errors[what];
    }

    /// Once the players are done: sorts the waits, prints each kind of error, and gives their number.
    int Close() {
        std::ranges::sort(waits);
        int count = 0;
        for (const auto& [what, times] : errors) {
            fmt::print(stderr, "{} times: {}\n", times, what);
            count += times;
        }
        return count;
    }
};

/// One player's game, from its login on.
class Player {
public:
    /// With a `pace`, each request is sent at its time whatever the replies before it took, as by a player who taps
    /// now and then, and its wait is counted from that time.
    Player(const LoadedServer& server, Tally& tally, int index, std::chrono::milliseconds pace = {})
        : server(server),
          tally(tally),
          device(PlayerDevice::Numbered(index)),
          index(index),
          pace(pace),
          next(Clock::now() + pace * (index % kSpread) / kSpread) {}

    void Play(Clock::time_point end) {
        try {
            const Clock::time_point start = Clock::now();
            server.LogIn(client, device);
            waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            Save();
            JoinAGuild();
            EnterTheArena();
            while (Clock::now() < end) {
                Save();
                Fight();
                Talk();
                MoveOnTheMap();
            }
        } catch (const std::exception& error) {
            tally.Error(error.what());
        }
        tally.Add(waits);
    }

private:
    /// The reply's items; a reply with an error code outside `allowed` counts as an error and ends the game.
    Json Ask(const std::string& endpoint, const Json& body, std::initializer_list<int> allowed = {}) {
        Clock::time_point start = Clock::now();
        if (pace > Clock::duration::zero()) {
            std::this_thread::sleep_until(next);
            start = next;
            next += pace;
        }
        const Json envelope = LoadedServer::Envelope(client, server.Request(device, endpoint, body.dump()));
        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const int code = envelope.at("errorCode");
        lastCode = code;
        if (code != 0 && std::ranges::find(allowed, code) == allowed.end()) {
            throw std::runtime_error(
                fmt::format("{} answered {}: {}", endpoint, code, envelope.value("errorMessage", "")));
        }
        return envelope.value("items", Json::object());
    }

    void Save() {
        std::string document = LateGameSave();
        const std::string played = "\"realElapsedTime\": 720000,";
        document.replace(document.find(played), played.size(),
                         fmt::format("\"realElapsedTime\": {},", 720000 + ++saves));
        Ask("save_player_v2.php", {{"saveData", document}, {"lastLoginTime", device.stamp}});
    }

    /// The first guild of the search that takes a player at once, or one of its own when none has a seat.
    void JoinAGuild() {
        const Json found = Ask("guild/search_guild.php", {{"name", ""}, {"page", 0}})["items"];
        bool isMember = false;
        for (const Json& guild : found) {
            const Json joined =
                Ask("guild/join_guild_request.php", {{"guildId", guild["id"]}}, {kGuildFull, kGuildStale});
            if (lastCode != 0) continue;
            isMember = joined["status"] == "M";
            if (isMember) break;
            Ask("guild/join_guild_request_cancel.php", {{"guildId", guild["id"]}});
        }
        if (!isMember) Ask("guild/create_guild.php", {{"name", fmt::format("Crowd{}", index)}});
        guildId = Ask("guild/get_guild_info.php", Json::object()).at("info").at("id");
    }

    void EnterTheArena() {
        const Json infos = Ask("get_rankInfos_v4.php", Json::object());
        league = infos.at("myPvpType");
        for (const Json& info : infos.at("rankInfos")) {
            if (info["type"] == league) season = info["num"];
        }
        const Json rank = {{"type", league},
                           {"num", season},
                           {"heroes", R"([{"level":1}])"},
                           {"offensivePoint", 500},
                           {"defencePoint", 500}};
        Ask("set_rank_v6.php", {{"rank", rank.dump()}, {"process", "create"}});
    }

    /// Till the server says that the day's fights are used up, and then no more, as a player who has none left.
    void Fight() {
        if (hasUsedUpFights) return;
        const Json offers =
            Ask("find_pvp_rank_v7.php", {{"type", league}, {"num", season}, {"needRefresh", 0}})["enemyRanks"];
        const std::string enemy = std::to_string(offers.at(0).at("playerId").get<int64_t>());
        Ask("start_pvp.php", {{"type", league}, {"num", season}, {"curEnemyIds", enemy}}, {kFightsUsedUp});
        hasUsedUpFights = lastCode == kFightsUsedUp;
        if (hasUsedUpFights) return;
        const Json rank = {{"type", league}, {"num", season}, {"heroes", R"([{"level":2}])"}};
        Ask("set_rank_v6.php", {{"rank", rank.dump()}, {"process", saves % 2 ? "win" : "lose"}, {"point", 0}});
    }

    void Talk() {
        const std::string channel = fmt::format("G{}", guildId);
        Ask("guild/set_guild_chat.php", {{"channel", channel}, {"message", fmt::format("hello {}", saves)}},
            {kChatTooFast});
        Ask("guild/get_guild_chat_history.php", {{"channel", channel}});
    }

    /// A step to a neighbouring land cell, when the unit stands still.
    void MoveOnTheMap() {
        const Json datas = Ask("kingdom/get_datas.php", {{"season", 0}});
        if (high.is_null()) high = Ask("kingdom/get_map.php", {{"season", 0}})["high"];
        for (const Json& unit : datas["users"]) {
            if (unit["playerId"] != device.playerId || unit["status"] == "Move") continue;
            const int x = unit["x"];
            const int y = unit["y"];
            static constexpr int kSteps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
            for (int turn = 0; turn < 8; ++turn) {
                const int digit = (turn + saves) % 8;
                const int toX = x + kSteps[digit][0];
                const int toY = y + kSteps[digit][1];
                if (toX < 0 || toY < 0 || toX >= std::ssize(high) || toY >= std::ssize(high[toX]) ||
                    high[toX][toY] <= 0) {
                    continue;
                }
                Ask("kingdom/set_user_action.php",
                    {{"season", 0},
                     {"action", "Move"},
                     {"paths", std::string(1, static_cast<char>('1' + digit))},
                     {"actionX", x},
                     {"actionY", y}},
                    {kKingdomStale, kKingdomNotAllowed});
                ++(lastCode == 0 ? tally.moves : tally.refusedMoves);
                return;
            }
        }
    }

    const LoadedServer& server;
    Tally& tally;
    PlayerDevice device;
    /// Players with a pace start at times spread over one pace.
    static constexpr int kSpread = 100;

    const int index;
    const std::chrono::milliseconds pace;
    Clock::time_point next;
    HttpClient client;
    std::vector<double> waits;
    int lastCode = 0;
    int saves = 0;
    /// The arena's league that the player's progress puts it in, and its season.
    std::string league;
    int season = 0;
    int64_t guildId = 0;
    bool hasUsedUpFights = false;
    /// Where the map has land.
    Json high;
};

}  // namespace crowd
