#include <fmt/format.h>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/WorldBosses.h"

namespace server {
namespace {

constexpr int kHighestNumber = 1'000'000;

/// A whole number from 1 to a million.
int CountOf(const Json& body, std::string_view name) {
    const Json& value = MemberOf(body, name);
    if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > kHighestNumber) {
        throw Refusal(ErrorCode::BadRequest, fmt::format("\"{}\" must be a whole number from 1", name));
    }
    return value.get<int>();
}

int64_t GateOf(const Json& body) {
    const Json& value = MemberOf(body, "infoId");
    if (!value.is_number_integer()) throw Refusal(ErrorCode::BadRequest, "\"infoId\" must be a whole number");
    return value.get<int64_t>();
}

Json GetWorldBossInfos(Call& call) {
    return WorldBosses(call).Listed();
}

/// A refusal is the game's sign that nothing was found, which it takes in silence.
Json SetWorldBossInfo(Call& call) {
    const auto boss = WorldBosses(call).Discover(CountOf(call.body, "grade"), CountOf(call.body, "level"));
    if (!boss) throw Refusal(ErrorCode::NotAvailable, "No world boss was found");
    return {{"bossCode", *boss}};
}

Json SetWorldBossRank(Call& call) {
    WorldBosses bosses(call);
    const std::string type = CheckedText(call.body, "type");
    if (type == "start") {
        bosses.Start(GateOf(call.body));
    } else if (type == "end") {
        const Json& killRate = MemberOf(call.body, "killRate");
        if (!killRate.is_number()) throw Refusal(ErrorCode::BadRequest, "\"killRate\" must be a number");
        bosses.End(GateOf(call.body), killRate.get<double>());
    } else {
        throw Refusal(ErrorCode::BadRequest, "\"type\" must be start or end");
    }
    return Json::object();
}

Json GetWorldBossRanks(Call& call) {
    return {{"worldBossRanks", WorldBosses(call).Ranks(GateOf(call.body))}};
}

Json GetWorldBossRanksSimple(Call& call) {
    return {{"worldBossRanks", WorldBosses(call).DrawList(GateOf(call.body))}};
}

constexpr Endpoint kEndpoints[] = {
    {"get_world_boss_infos.php", Access::LoggedIn, GetWorldBossInfos},
    {"set_world_boss_info.php", Access::LoggedIn, SetWorldBossInfo},
    {"set_world_boss_rank.php", Access::LoggedIn, SetWorldBossRank},
    {"get_world_boss_ranks.php", Access::LoggedIn, GetWorldBossRanks},
    {"get_world_boss_ranks_simple.php", Access::LoggedIn, GetWorldBossRanksSimple},
};

}  // namespace

constinit const std::span<const Endpoint> kWorldBossEndpoints = kEndpoints;

}  // namespace server
