/*
 * Serves the five world boss requests by handing each one to a `WorldBosses` made for that call,
 * and puts the result under the reply keys of the protocol. Making that object first settles the
 * computer players' gates, so even a request that only reads can write to the database. What
 * cannot be served leaves a handler as a thrown `Refusal`. The handlers share no state of their
 * own.
 */
#include <fmt/format.h>

#include "protocol/WorldBossApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/WorldBosses.h"

namespace server {
namespace {

Json GetWorldBossInfos(Call& call, const protocol::GetWorldBossInfos::Body&) {
    return WorldBosses(call).Listed();
}

/// A refusal is the game's sign that nothing was found, which it takes in silence.
Json SetWorldBossInfo(Call& call, const protocol::SetWorldBossInfo::Body& body) {
    const auto boss = WorldBosses(call).Discover(body.grade, body.level);
    if (!boss) throw Refusal(Code::NotAvailable, "No world boss was found");
    return {{protocol::SetWorldBossInfo::kBossCode, *boss}};
}

Json SetWorldBossRank(Call& call, const protocol::SetWorldBossRank::Body& body) {
    // Made before the type is looked at, so the settling also runs for a request that is then
    // refused.
    WorldBosses bosses(call);
    if (body.type == "start") {
        bosses.Start(body.infoId);
    } else if (body.type == "end") {
        // A start ignores the kill rate, so only here is its absence an error; the dereference
        // below relies on this check.
        if (!body.killRate) {
            throw Refusal(Code::BadRequest,
                          fmt::format("\"{}\" must be a number", protocol::NameOf(body, body.killRate)));
        }
        bosses.End(body.infoId, *body.killRate);
    } else {
        throw Refusal(Code::BadRequest, fmt::format("\"{}\" must be start or end", protocol::NameOf(body, body.type)));
    }
    return Json::object();
}

Json GetWorldBossRanks(Call& call, const protocol::GetWorldBossRanks::Body& body) {
    return {{protocol::GetWorldBossRanks::kWorldBossRanks, WorldBosses(call).Ranks(body.infoId)}};
}

Json GetWorldBossRanksSimple(Call& call, const protocol::GetWorldBossRanksSimple::Body& body) {
    return {{protocol::GetWorldBossRanksSimple::kWorldBossRanks, WorldBosses(call).DrawList(body.infoId)}};
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetWorldBossInfos, GetWorldBossInfos>(),
    Serve<protocol::SetWorldBossInfo, SetWorldBossInfo>(),
    Serve<protocol::SetWorldBossRank, SetWorldBossRank>(),
    Serve<protocol::GetWorldBossRanks, GetWorldBossRanks>(),
    Serve<protocol::GetWorldBossRanksSimple, GetWorldBossRanksSimple>(),
};

}  // namespace

constinit const std::span<const Endpoint> kWorldBossEndpoints = kEndpoints;

}  // namespace server
