#pragma once

#include <cstdint>

#include "server/ServerFixture.h"
#include "server/api/Refusal.h"

namespace server {

/// What a request that has arrived before gets: the game takes it as a network failure.
inline constexpr int kReplayed = int(Code::DamagedInTransit);

/// The changing requests whose arrivals again did harm once, as a captor who saw them go by would have them: a
/// donation to the sender's guild, a line in its chat, and the start of a tower fight. Each is signed and not yet
/// sent; however often it arrives, the tables must show it once.
class CapturedRequests {
public:
    /// Makes the leader's guild, which takes anybody at once, with the member in it, and the member's entry in the
    /// tower. The leader may found a guild.
    CapturedRequests(ServerFixture& fixture, Client& leader, Client& member, int64_t memberId);

    HttpRequest Donation() const;
    HttpRequest ChatLine() const;
    HttpRequest TowerStart() const;

    void ExpectDonatedOnce() const;
    void ExpectSaidOnce() const;
    /// The fight that the start opened is still open, and the member wins it without a loss.
    void ExpectFightLeftOpen() const;

    static constexpr int kCoin = 7;

private:
    Json TowerRank() const;

    ServerFixture& fixture;
    Client& member;
    const int64_t memberId;
    int64_t guildId = 0;
    int season = 0;
};

}  // namespace server
