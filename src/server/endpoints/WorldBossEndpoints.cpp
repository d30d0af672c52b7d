#include "server/endpoints/Endpoints.h"
#include "server/endpoints/WorldBosses.h"

namespace server {
namespace {

constexpr int kHighestNumber = 1'000'000;

int CountOf(const Json& body, std::string_view name) {
    return static_cast<int>(CheckedInteger(body, name, 1, kHighestNumber));
}

int64_t GateOf(const Json& body) {
    return CheckedInteger(body, "infoId", INT64_MIN, INT64_MAX);
}

Json GetWorldBossInfos(Call& call) {
    return WorldBosses(call).Listed();
}

/// A refusal is the game's sign that nothing was found, which it takes in silence.
Json SetWorldBossInfo(Call& call) {
    const auto boss = WorldBosses(call).Discover(CountOf(call.body, "grade"), CountOf(call.body, "level"));
    if (!boss) throw Refusal(Code::NotAvailable, "No world boss was found");
    return {{"bossCode", *boss}};
}

Json SetWorldBossRank(Call& call) {
    WorldBosses bosses(call);
    const std::string type = CheckedText(call.body, "type");
    if (type == "start") {
        bosses.Start(GateOf(call.body));
    } else if (type == "end") {
        const Json& killRate = MemberOf(call.body, "killRate");
        if (!killRate.is_number()) throw Refusal(Code::BadRequest, "\"killRate\" must be a number");
        bosses.End(GateOf(call.body), killRate.get<double>());
    } else {
        throw Refusal(Code::BadRequest, "\"type\" must be start or end");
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
