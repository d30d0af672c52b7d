// The guild chat and the kingdom's commands on the realtime channel. The sender is always the token's player, and
// a guild's rooms are its members' alone.

#include <charconv>

#include "platform/codec/ChatText.h"
#include "server/Backend.h"
#include "server/api/Call.h"
#include "server/realtime/CommandRelay.h"
#include "server/realtime/RealtimeSession.h"
#include "server/storage/Accounts.h"
#include "server/storage/GuildChats.h"
#include "server/storage/Guilds.h"

namespace server {
namespace {

using Kind = ChatRooms::Room::Kind;

// Measured before markup is stripped. On "Cmd@" it covers the bare command, on the server's
// channel the whole joined text with its time and id.
constexpr size_t kMaxCommandBytes = 600;

// Gives 0 outside a guild. Parse yields only positive guild ids, so 0 can never match a guild's
// room in IsAllowedIn.
int64_t GuildIdOf(Database& database, const Account& account) {
    const auto membership = FindGuildMembership(database, account.playerId());
    return membership ? membership->guildId : 0;
}

/// The name that the player's guild knows, which is the game's nickname; "" outside a guild.
std::string SenderName(Database& database, const Account& account) {
    auto row = database.Query("SELECT name FROM guild_members WHERE player_id = ? AND rank > 0", account.playerId());
    return row.executeStep() ? row.getColumn(0).getString() : "";
}

// Leading zeros pass here, unlike in a room's name: "007" gives 7. The id only looks up a line,
// and the text that goes out carries the stored id.
std::optional<int64_t> ParseId(const std::string& digits) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size() || id <= 0) return std::nullopt;
    return id;
}

std::string HostedText(Time time, std::string_view kind, std::string text, int64_t id) {
    return chattext::Join(ToText(time), kind, std::move(text), id);
}

/// A line goes out on the hosted service's texts as it was stored, which the sender did before through the web API.
bool SpeakStored(Backend& backend, const Account& account, const std::string& roomName, int64_t guildId, bool isWorld,
                 const std::string& text) {
    // The sent text only points to a stored line, by the id in its fourth field. Name, time and
    // words are all taken from the row, so a sender who alters them changes nothing that others
    // see. The count is checked first because the fields are then read by index.
    const std::vector<std::string> fields = chattext::Fields(text);
    if (fields.size() != chattext::kFieldCount || fields[1] != "Chat") return false;
    const auto id = ParseId(fields[3]);
    const auto line =
        id ? GuildChats(backend.database, backend.now()).Find(guildId, account.playerId(), *id, isWorld) : std::nullopt;
    if (!line) return false;
    backend.rooms.Broadcast(
        roomName, {{"sender", line->userName}, {"text", HostedText(line->created, "Chat", line->message, line->id)}});
    return true;
}

}  // namespace

// Asked for joining, history, speaking and every delivery, with the guild read from the database
// each time. A change of guild therefore counts at once, though the session is still listed in the
// old room.
bool RealtimeSession::IsAllowedIn(const Account& account, const Room& room) const {
    switch (room.kind) {
        case Kind::GuildRecords:
        case Kind::GuildTexts: return GuildIdOf(backend.database, account) == room.guildId;
        case Kind::Commands:
        case Kind::WorldTexts: return true;
    }
    return false;
}

/// Oldest first, as the rows are shown.
Json RealtimeSession::History(const Account& account, const std::string& roomName) {
    const auto room = ChatRooms::Parse(roomName);
    // Only the record rooms have a history. A refusal answers false, which the game can tell from
    // the empty array of a guild without lines.
    if (!room || room->kind != Kind::GuildRecords || !IsAllowedIn(account, *room)) return false;
    Json chats = Json::array();
    std::vector<GuildChatLine> lines = GuildChats(backend.database, backend.now()).History(room->guildId);
    // Changes the lines in place, so it has to come before they are turned into records.
    SayInLanguage(lines, backend.content.translations, account.language);
    for (const GuildChatLine& line : lines)
        chats.insert(chats.begin(), ToRecord(line, roomName, backend.options.assemblyName));
    return chats;
}

// The result becomes the acknowledgement. The right to the room is enough to speak; the sender
// need not have joined it, but then gets no copy of the message, since Broadcast reaches only
// those who entered.
bool RealtimeSession::Speak(const Account& account, const std::string& roomName, const Room& room,
                            const std::string& text) {
    if (!IsAllowedIn(account, room)) return false;
    Database& database = backend.database;
    GuildChats chats(database, backend.now());
    switch (room.kind) {
        case Kind::GuildRecords: {
            // The length and the disk are checked before MayPost. Only this case stores anything,
            // so only this one depends on free disk space.
            if (text.size() > GuildChats::kMaxMessageBytes || backend.options.IsShortOfDisk() ||
                !chats.MayPost(room.guildId, account.playerId())) {
                return false;
            }
            const auto line = chats.Post(room.guildId, account.playerId(), text);
            // The record is built from the line that Post returns, and nothing is broadcast when
            // it returns none.
            if (line) backend.rooms.Broadcast(roomName, ToRecord(*line, roomName, backend.options.assemblyName));
            return line.has_value();
        }
        case Kind::Commands: {
            if (text.size() > kMaxCommandBytes) return false;
            // Stripping comes before the test for emptiness, so that a text of nothing but markup
            // is refused too.
            const std::string command = StripMarkup(text);
            if (command.empty()) return false;
            // A command is not stored. The line is put together only so that ToRecord can give it
            // the same form as a guild's line, with the sender taken from the account.
            const GuildChatLine line{0, 0, account.playerId(), SenderName(database, account), command, backend.now()};
            backend.rooms.Broadcast(roomName, ToRecord(line, roomName, backend.options.assemblyName));
            return true;
        }
        case Kind::GuildTexts: return SpeakStored(backend, account, roomName, room.guildId, false, text);
        case Kind::WorldTexts: {
            const std::vector<std::string> fields = chattext::Fields(text);
            if (fields.size() != chattext::kFieldCount) return false;
            // A line of the server's own chat channel, stored as a guild's are; otherwise a kingdom command.
            if (fields[1] == "Chat") {
                // The room has no guild of its own, so the line is looked up under the player's
                // guild, or under 0 for a player without one.
                return SpeakStored(backend, account, roomName, GuildIdOf(database, account), true, text);
            }
            if (text.size() > kMaxCommandBytes || fields[1] != "Cmd") return false;
            const std::string command = StripMarkup(fields[2]);
            if (command.empty()) return false;
            // Only the command itself is kept of what was sent: the time is the server's and the
            // id is 0, whatever the first and last fields said.
            backend.rooms.Broadcast(roomName, {{"sender", SenderName(database, account)},
                                               {"text", HostedText(backend.now(), "Cmd", command, 0)}});
            return true;
        }
    }
    return false;
}

// Commands go out as given, without the length limit and stripping of Speak, so the caller answers
// for their content. Each reaches both rooms before the next one starts, which keeps the order of
// the list in either room.
void RelayCommands(Backend& backend, const std::vector<std::string>& commands) {
    const std::string records = ChatRooms::NameOf(Kind::Commands, 0);
    const std::string texts = ChatRooms::NameOf(Kind::WorldTexts, 0);
    for (const std::string& command : commands) {
        const GuildChatLine line{0, 0, 0, "", command, backend.now()};
        backend.rooms.Broadcast(records, ToRecord(line, records, backend.options.assemblyName));
        backend.rooms.Broadcast(texts, {{"sender", ""}, {"text", HostedText(backend.now(), "Cmd", command, 0)}});
    }
}

}  // namespace server
