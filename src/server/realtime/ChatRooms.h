#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "server/Json.h"

namespace server {

class RealtimeSession;

/// The rooms of the realtime channel and who is in them. A message to a room reaches every session in it, the
/// sender's too.
class ChatRooms {
public:
    /// What a room's name says it is for.
    struct Room {
        enum class Kind {
            /// A guild's lines as records: "Chat@G" and the guild's id.
            GuildRecords,
            /// The server's kingdom commands as records: "Cmd@" and the server's name.
            Commands,
            /// A guild's lines as the texts of the hosted chat service: "Channel@G" and the guild's id.
            GuildTexts,
            /// The same for the server's own channel: "Channel@" and the server's name.
            WorldTexts,
        };
        Kind kind;
        /// Of the guild rooms.
        int64_t guildId = 0;
    };

    /// None for a name that is no room of this server.
    static std::optional<Room> Parse(const std::string& name);
    static std::string NameOf(Room::Kind kind, int64_t guildId);

    void Enter(const std::string& room, RealtimeSession& session);
    void Leave(const std::string& room, RealtimeSession& session);
    void LeaveAll(RealtimeSession& session);
    bool IsIn(const std::string& room, const RealtimeSession& session) const;
    /// Emits the event named after the room, with the room's name and then the message.
    void Broadcast(const std::string& room, const Json& message);

private:
    std::map<std::string, std::set<RealtimeSession*>> sessionsByRoom;
};

}  // namespace server
