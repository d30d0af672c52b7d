#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/GuildApi.h"
#include "server/Json.h"
#include "server/Time.h"

namespace server {

class Database;

/// One stored line of a guild's chat.
struct GuildChatLine {
    int64_t id = 0;
    int64_t guildId = 0;
    int64_t playerId = 0;
    std::string userName;
    std::string message;
    Time created;
};

/// The line as the game's record, in that channel.
Json ToRecord(const GuildChatLine& line, const std::string& channel, std::string_view assemblyName);

class Translations;
/// What the computer's members said, in the reader's language where the line has a translation; a player's line
/// stays as it was written.
void SayInLanguage(std::vector<GuildChatLine>& lines, const Translations& translations, const std::string& language);

/// The guilds' chat lines. Ids are shared by all guilds, rise, and are never 0. The computer's members of a guild
/// speak now and then; what they said up to now is written whenever the guild's chat is read.
class GuildChats {
public:
    /// Longer texts are refused.
    static constexpr size_t kMaxMessageBytes = protocol::kChatMessageBytes;
    /// The most lines that one reading gives.
    static constexpr int kHistoryLength = 80;
    /// A guild keeps the newest lines of each channel, its own and the server's, a few more than a reading gives, and
    /// deletes the older ones as new ones come.
    static constexpr int kKeptLines = 100;
    /// A member posts at most this many lines in any `kPostingWindow`: a short burst, then a line every two seconds
    /// on average, as fast as a person types.
    static constexpr int kPostsPerWindow = 10;
    static constexpr std::chrono::seconds kPostingWindow{20};

    GuildChats(Database& database, Time now) : database(database), now(now) {}

    /// False while the member has posted `kPostsPerWindow` lines within the last `kPostingWindow`.
    bool MayPost(int64_t guildId, int64_t playerId);
    /// Stores a member's line and gives it back with its id. The text is stripped of markup first; none when
    /// nothing is left of it. A line of the server's own channel (`isWorld`) is kept under its speaker's guild, apart
    /// from the guild's own.
    std::optional<GuildChatLine> Post(int64_t guildId, int64_t playerId, const std::string& text, bool isWorld = false);
    /// The newest lines first.
    std::vector<GuildChatLine> History(int64_t guildId);
    bool HasNewerThan(int64_t guildId, int64_t lastId);
    /// A line that its guild's member posted, if it is that.
    std::optional<GuildChatLine> Find(int64_t guildId, int64_t playerId, int64_t id, bool isWorld = false);

private:
    /// Writes the computer members' lines that are due by now.
    void SettleComputerMembers(int64_t guildId);
    void Insert(int64_t guildId, int64_t playerId, const std::string& userName, const std::string& message,
                Time created, bool isWorld = false);
    /// Deletes the guild's lines of the channel that are older than the kept ones, except the computer members'
    /// newest line, from which they go on, and the lines of the posting window, which `MayPost` counts.
    void DropOldLines(int64_t guildId, bool isWorld);

    Database& database;
    const Time now;
};

}  // namespace server
