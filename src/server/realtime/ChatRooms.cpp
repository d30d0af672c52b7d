/*
 * Maps room names to kinds and back, and keeps in memory which sessions are in each room. The map
 * holds plain pointers and owns no session, so a session has to be out of every room before it is
 * destroyed; the RealtimeSession destructor sees to that with LeaveAll. A room exists here only
 * while somebody is in it: the first Enter makes it and the last one to leave removes it. Rights
 * are not checked here but by the sessions, when they join and at each delivery.
 */
#include "server/realtime/ChatRooms.h"

#include <charconv>

#include <fmt/format.h>

#include "server/realtime/RealtimeSession.h"
#include "server/storage/Accounts.h"

namespace server {
namespace {

using Kind = ChatRooms::Room::Kind;

constexpr std::string_view kGuildRecords = "Chat@G";
constexpr std::string_view kCommands = "Cmd@";
constexpr std::string_view kGuildTexts = "Channel@G";
constexpr std::string_view kWorldTexts = "Channel@";

// Accepts only the spelling that NameOf writes, so that a guild's room has a single name: "12"
// gives 12, while "012", "+12", "12x", "0" and "" give none.
std::optional<int64_t> GuildIdOf(std::string_view digits) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), id);
    if (error != std::errc() || end != digits.end() || id <= 0 || digits.starts_with('0')) return std::nullopt;
    return id;
}

}  // namespace

std::optional<ChatRooms::Room> ChatRooms::Parse(const std::string& name) {
    // The server's own rooms are compared whole and before the guild prefixes, because "Channel@"
    // is also the start of "Channel@G".
    if (name == NameOf(Kind::Commands, 0)) return Room{Kind::Commands};
    if (name == NameOf(Kind::WorldTexts, 0)) return Room{Kind::WorldTexts};
    const std::string_view text = name;
    for (const auto& [prefix, kind] : {std::pair{kGuildRecords, Kind::GuildRecords}, {kGuildTexts, Kind::GuildTexts}}) {
        if (!text.starts_with(prefix)) continue;
        if (const auto id = GuildIdOf(text.substr(prefix.size()))) return Room{kind, *id};
        return std::nullopt;
    }
    return std::nullopt;
}

std::string ChatRooms::NameOf(Room::Kind kind, int64_t guildId) {
    switch (kind) {
        case Kind::GuildRecords: return fmt::format("{}{}", kGuildRecords, guildId);
        case Kind::Commands: return fmt::format("{}{}", kCommands, kServerName);
        case Kind::GuildTexts: return fmt::format("{}{}", kGuildTexts, guildId);
        case Kind::WorldTexts: return fmt::format("{}{}", kWorldTexts, kServerName);
    }
    return "";
}

void ChatRooms::Enter(const std::string& room, RealtimeSession& session) {
    sessionsByRoom[room].insert(&session);
}

void ChatRooms::Leave(const std::string& room, RealtimeSession& session) {
    const auto found = sessionsByRoom.find(room);
    if (found == sessionsByRoom.end()) return;
    found->second.erase(&session);
    if (found->second.empty()) sessionsByRoom.erase(found);
}

void ChatRooms::LeaveAll(RealtimeSession& session) {
    for (auto room = sessionsByRoom.begin(); room != sessionsByRoom.end();) {
        room->second.erase(&session);
        // Erasing gives the iterator after the erased room, so the walk goes on without touching a
        // dead one.
        room = room->second.empty() ? sessionsByRoom.erase(room) : std::next(room);
    }
}

bool ChatRooms::IsIn(const std::string& room, const RealtimeSession& session) const {
    const auto found = sessionsByRoom.find(room);
    return found != sessionsByRoom.end() && found->second.contains(const_cast<RealtimeSession*>(&session));
}

void ChatRooms::Broadcast(const std::string& room, const Json& message) {
    const auto found = sessionsByRoom.find(room);
    if (found == sessionsByRoom.end()) return;
    // A delivery cannot change the rooms, but a copy keeps that so.
    const std::set<RealtimeSession*> sessions = found->second;
    // Deliver takes a session out of the room when it may no longer be there, which changes the
    // set in the map; walking the copy keeps the iterators valid.
    for (RealtimeSession* session : sessions) session->Deliver(room, Json::array({room, message}));
}

}  // namespace server
