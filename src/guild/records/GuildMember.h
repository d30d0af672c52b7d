#pragma once

#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"
#include "protocol/GuildRanks.h"

inline namespace Datas {

/// A member of a guild, or at `Waiting` a player who has asked to join it.
class GuildMember : public QZData {
public:
    /// Ranks compare as numbers: a right of one rank is held by every higher one.
    enum class RankType {
        None = -1,
        Waiting = protocol::GuildRank::kWaiting,
        Member = protocol::GuildRank::kMember,
        Officer = protocol::GuildRank::kOfficer,
        SubMaster = protocol::GuildRank::kSubMaster,
        Master = protocol::GuildRank::kMaster,
    };

    int id = 0;
    int playerId = 0;
    int guildId = 0;
    std::string name;
    /// The member's contribution.
    double exp = 0;
    /// Hero scrolls gathered in all.
    double scroll = 0;
    int rank = 0;
    DateTime activeTime;

    bool IsPermission(RankType needed) const { return rank >= static_cast<int>(needed); }
    RankType GetRankType() const { return static_cast<RankType>(rank); }
    /// Translated.
    static std::string GetRankTitle(RankType rank);
    std::string GetRankTitle() const { return GetRankTitle(GetRankType()); }
    /// Since the last activity, by the game's clock.
    std::chrono::microseconds GetDurationActive() const;
    /// "3일 전" and so on, translated: the largest unit above zero.
    std::string GetActiveTimeString() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
