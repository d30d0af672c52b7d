#pragma once

#include <cstdint>
#include <string>

class GuildManager;

/// What the guild's logs tell the player: the news, newest on top, and the coins that members sent to the player.
class GuildNews {
public:
    /// Lines of another guild, or about players who are no longer members, are left out.
    static std::string Text(const GuildManager& guild, int64_t lastGuildLogId, int myId);
    /// The coins of the logs addressed to the player after `lastGuildLogId`.
    static double UncollectedCoin(const GuildManager& guild, int64_t lastGuildLogId, int myId);
    /// Pays the player those coins, oldest first, and returns the id up to which they are collected: the highest id
    /// among the logs, never lower than `lastGuildLogId`, so that no coin is paid twice.
    static int64_t Collect(const GuildManager& guild, int64_t lastGuildLogId, int myId);
};
