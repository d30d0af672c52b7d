/*
 * Joins the topics' endpoint lists into one table and finds an endpoint in it by its exact name,
 * the first match winning.
 */
#include "server/endpoints/Endpoints.h"

#include <array>

namespace server {

std::span<const std::span<const Endpoint>> EndpointTopics() {
    // Static because the returned span only points at the array, which must outlive the call.
    static const std::array kTopics{
        kLaunchEndpoints,    kAccountEndpoints,   kSaveEndpoints,    kMailEndpoints,          kRankEndpoints,
        kWorldBossEndpoints, kArenaEndpoints,     kGuildEndpoints,   kGuildRankEndpoints,     kGuildDailyEndpoints,
        kGuildJoinEndpoints, kGuildChatEndpoints, kKingdomEndpoints, kKingdomActionEndpoints, kRecoveryEndpoints};
    return kTopics;
}

const Endpoint* FindEndpoint(std::string_view name) {
    for (const auto topic : EndpointTopics()) {
        for (const Endpoint& endpoint : topic) {
            if (endpoint.name == name) return &endpoint;
        }
    }
    return nullptr;
}

}  // namespace server
