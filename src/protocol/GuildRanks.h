#pragma once

/// A member's rank in its guild, as both sides store and send it. A right held by a rank is held by every higher one.
namespace protocol::GuildRank {

/// Has asked to join and waits for the master.
inline constexpr int kWaiting = 0;
inline constexpr int kMember = 1;
inline constexpr int kOfficer = 5;
inline constexpr int kSubMaster = 9;
inline constexpr int kMaster = 10;

}  // namespace protocol::GuildRank
