#include "server/endpoints/Endpoints.h"

namespace server {

const Endpoint* FindEndpoint(std::string_view name) {
    for (const auto topic :
         {kLaunchEndpoints, kAccountEndpoints, kSaveEndpoints, kMailEndpoints, kRankEndpoints, kWorldBossEndpoints,
          kArenaEndpoints, kGuildEndpoints, kGuildRankEndpoints, kGuildDailyEndpoints, kGuildJoinEndpoints,
          kGuildChatEndpoints, kKingdomEndpoints, kKingdomActionEndpoints}) {
        for (const Endpoint& endpoint : topic) {
            if (endpoint.name == name) return &endpoint;
        }
    }
    return nullptr;
}

}  // namespace server
