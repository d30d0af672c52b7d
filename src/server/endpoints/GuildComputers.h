#pragma once

#include <cstdint>

namespace server {

class GuildBook;

/// The computer's guilds and players, so that one player alone finds guilds to join and members to lead. Nothing
/// runs on a timer: whatever they did since the last look is settled when a request needs it.
namespace GuildComputers {

/// Founds the seeded guilds once, the first time that anybody asks about guilds.
void Seed(GuildBook& book);
/// The computer's members of the guild attend, donate and send presents for each day since the last look; a
/// player's guild gets new requests to join.
void Settle(GuildBook& book, int64_t guildId);
/// Guilds that take their requests on the caller's next request do so now.
void AnswerRequests(GuildBook& book);
/// A computer player asks to join the guild.
void AddApplicant(GuildBook& book, int64_t guildId);

}  // namespace GuildComputers

}  // namespace server
