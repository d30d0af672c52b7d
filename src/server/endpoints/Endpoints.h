#pragma once

#include <span>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"
#include "server/api/BodyReader.h"
#include "server/api/Call.h"

namespace server {

using protocol::Access;

/// One file name of the web API. `run` returns the reply's items or throws a `Refusal`.
struct Endpoint {
    std::string_view name;
    Access access;
    Json (*run)(Call&);
    /// Reads what is slow to read of the body into `Call::prepared`, before the transaction and on any thread: it
    /// must touch nothing but the body and the options.
    void (*prepare)(Call&) = nullptr;
};

/// The entry of the endpoint that `Api` describes (`protocol::SetStructureAction` and so on): `run`, and `prepare` if
/// there is one, get the body as the descriptor reads it.
template <class Api, Json (*run)(Call&, const typename Api::Body&),
          void (*prepare)(Call&, const typename Api::Body&) = nullptr>
constexpr Endpoint Serve() {
    using Body = typename Api::Body;
    constexpr auto runs = [](Call& call) { return run(call, ReadBody<Body>(call.body)); };
    if constexpr (prepare == nullptr) {
        return {Api::kName, Api::kAccess, runs};
    } else {
        return {Api::kName, Api::kAccess, runs, [](Call& call) { prepare(call, ReadBody<Body>(call.body)); }};
    }
}

/// Null when there is none.
const Endpoint* FindEndpoint(std::string_view name);

/// Every topic's list, in the order in which `FindEndpoint` looks.
std::span<const std::span<const Endpoint>> EndpointTopics();

/// Tells the device whose account was loaded on another that it has moved. The refusal forgets the move, so that the
/// device hears of it once.
[[noreturn]] void RefuseMovedDevice(Call& call, const std::string& deviceHash);

// Each topic's file lists its own.
extern const std::span<const Endpoint> kLaunchEndpoints;
extern const std::span<const Endpoint> kAccountEndpoints;
extern const std::span<const Endpoint> kSaveEndpoints;
extern const std::span<const Endpoint> kMailEndpoints;
extern const std::span<const Endpoint> kRankEndpoints;
extern const std::span<const Endpoint> kWorldBossEndpoints;
extern const std::span<const Endpoint> kGuildEndpoints;
extern const std::span<const Endpoint> kGuildRankEndpoints;
extern const std::span<const Endpoint> kGuildDailyEndpoints;
extern const std::span<const Endpoint> kGuildJoinEndpoints;
extern const std::span<const Endpoint> kArenaEndpoints;
extern const std::span<const Endpoint> kGuildChatEndpoints;
extern const std::span<const Endpoint> kKingdomEndpoints;
extern const std::span<const Endpoint> kKingdomActionEndpoints;
extern const std::span<const Endpoint> kRecoveryEndpoints;

}  // namespace server
