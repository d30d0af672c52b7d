#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

Json GetWorldBossInfos(Call&) {
    return {{"worldBossInfos", Json::array()}, {"worldBossRanks", Json::array()}};
}

/// This server opens no gates. The game takes a refusal in silence, whereas a success would announce a boss.
Json SetWorldBossInfo(Call&) {
    throw Refusal(ErrorCode::NotAvailable, "No world boss was found");
}

constexpr Endpoint kEndpoints[] = {
    {"get_world_boss_infos.php", Access::LoggedIn, GetWorldBossInfos},
    {"set_world_boss_info.php", Access::LoggedIn, SetWorldBossInfo},
};

}  // namespace

constinit const std::span<const Endpoint> kWorldBossEndpoints = kEndpoints;

}  // namespace server
