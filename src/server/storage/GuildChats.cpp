/*
 * Keeps guild chat lines in the guild_chats table and makes up the lines of a guild's computer
 * members when they are needed. Reading the history, asking for newer lines and posting each run
 * SettleComputerMembers first, so even the two reads can write to the database. Lines of players
 * and of the computer alike go in through Insert, which trims the channel straight away. Ages and
 * slots are measured against the object's `now`.
 */
#include "server/storage/GuildChats.h"

#include <algorithm>
#include <array>

#include "server/api/Call.h"
#include "server/content/Translations.h"
#include "server/storage/Database.h"
#include "server/storage/Guilds.h"

namespace server {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

/// The computer's members have their say at most once in each of these, and in about half of them.
constexpr minutes kSpeakingSlot{40};
/// How far back a guild that they never spoke in, or that nobody read for long, is filled.
constexpr hours kLongestRecall{6};

/// What the computer's players say, as players write, in Korean or English; a reader of another language reads the
/// Korean ones translated (`SayInLanguage`).
constexpr std::array<const char*, 16> kComputerLines = {
    "안녕하세요!",
    "오늘도 출석 완료!",
    "Good morning, guild!",
    "보스 잡으러 가실 분?",
    "방금 전설 장비 나왔어요 ㅎㅎ",
    "코인 기부했습니다",
    "Anyone up for the kingdom push?",
    "새로 오신 분 환영합니다",
    "오늘 스테이지 100개 넘겼네요",
    "GG",
    "선물 보내드렸어요~",
    "Thanks for the present!",
    "룬 강화 또 실패 ㅠㅠ",
    "잠깐 자리 비웁니다",
    "Our guild is getting stronger every day.",
    "왕국 지도에서 만나요",
};

/// The same numbers for the same guild and slot on every run.
uint64_t Scramble(uint64_t value) {
    // Unsigned arithmetic wraps, and each step can be undone, so two different values never give
    // the same result.
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

GuildChatLine LineOf(SQLite::Statement& row) {
    return {row.getColumn("id").getInt64(),        row.getColumn("guild_id").getInt64(),
            row.getColumn("player_id").getInt64(), row.getColumn("user_name").getString(),
            row.getColumn("message").getString(),  TimeOfSeconds(row.getColumn("created_at").getInt64())};
}

}  // namespace

// The caller names the channel, since LineOf does not read is_world.
Json ToRecord(const GuildChatLine& line, const std::string& channel, std::string_view assemblyName) {
    return AsRecord(TypeHint("Chat", assemblyName), {{"id", line.id},
                                                     {"channel", channel},
                                                     {"playerId", line.playerId},
                                                     {"userName", line.userName},
                                                     {"message", line.message},
                                                     {"created", ToText(line.created)}});
}

// Counts the player's lines in both channels of this guild, so world lines use up the same
// allowance. Post does not ask this itself.
bool GuildChats::MayPost(int64_t guildId, int64_t playerId) {
    auto posted =
        database.Query("SELECT COUNT(*) FROM guild_chats WHERE guild_id = ? AND player_id = ? AND created_at > ?",
                       guildId, playerId, Seconds(now - kPostingWindow));
    posted.executeStep();
    return posted.getColumn(0).getInt() < kPostsPerWindow;
}

// Changes only the lines already read; the table keeps them as they were written, and players' own
// lines stay untouched.
void SayInLanguage(std::vector<GuildChatLine>& lines, const Translations& translations, const std::string& language) {
    for (GuildChatLine& line : lines) {
        if (line.playerId >= kFirstComputerPlayerId) line.message = translations.Translate(line.message, language);
    }
}

std::optional<GuildChatLine> GuildChats::Post(int64_t guildId, int64_t playerId, const std::string& text,
                                              bool isWorld) {
    // Tested for emptiness after stripping, so a text of nothing but markup is refused too.
    const std::string message = StripMarkup(text);
    if (message.empty()) return std::nullopt;
    auto member = database.Query("SELECT name FROM guild_members WHERE guild_id = ? AND player_id = ? AND rank > 0",
                                 guildId, playerId);
    if (!member.executeStep()) return std::nullopt;
    // Before the insert, so that computer lines already due get lower ids than the new one;
    // History sorts by id.
    SettleComputerMembers(guildId);
    Insert(guildId, playerId, member.getColumn(0).getString(), message, now, isWorld);
    // The trimming inside Insert only deletes, which leaves SQLite's last inserted rowid as it
    // was.
    auto id = database.Query("SELECT last_insert_rowid()");
    id.executeStep();
    return Find(guildId, playerId, id.getColumn(0).getInt64(), isWorld);
}

std::vector<GuildChatLine> GuildChats::History(int64_t guildId) {
    SettleComputerMembers(guildId);
    auto row = database.Query("SELECT * FROM guild_chats WHERE guild_id = ? AND is_world = 0 ORDER BY id DESC LIMIT ?",
                              guildId, kHistoryLength);
    std::vector<GuildChatLine> lines;
    while (row.executeStep()) lines.push_back(LineOf(row));
    return lines;
}

bool GuildChats::HasNewerThan(int64_t guildId, int64_t lastId) {
    SettleComputerMembers(guildId);
    return database.Query("SELECT 1 FROM guild_chats WHERE guild_id = ? AND id > ? AND is_world = 0", guildId, lastId)
        .executeStep();
}

// Guild, player and channel must match as well as the id, so an id from elsewhere finds nothing.
std::optional<GuildChatLine> GuildChats::Find(int64_t guildId, int64_t playerId, int64_t id, bool isWorld) {
    auto row =
        database.Query("SELECT * FROM guild_chats WHERE id = ? AND guild_id = ? AND player_id = ? AND is_world = ?", id,
                       guildId, playerId, isWorld ? 1 : 0);
    if (!row.executeStep()) return std::nullopt;
    return LineOf(row);
}

void GuildChats::SettleComputerMembers(int64_t guildId) {
    struct Speaker {
        int64_t playerId;
        std::string name;
        /// A member taken into a player's guild has said nothing there before it joined.
        int64_t joinedAt = 0;
    };
    std::vector<Speaker> speakers;
    // The order matters, because the draw below picks a speaker by index.
    auto member = database.Query(
        "SELECT player_id, name FROM guild_members WHERE guild_id = ? AND rank > 0 AND player_id >= ? "
        "ORDER BY player_id",
        guildId, kFirstComputerPlayerId);
    while (member.executeStep()) speakers.push_back({member.getColumn(0).getInt64(), member.getColumn(1).getString()});
    if (speakers.empty()) return;

    auto last = database.Query("SELECT MAX(created_at) FROM guild_chats WHERE guild_id = ? AND player_id >= ?", guildId,
                               kFirstComputerPlayerId);
    // MAX without a matching row still gives one row, holding null.
    last.executeStep();
    // Only whole slots, so that no line is dated ahead of now.
    const int64_t slotSeconds = std::chrono::seconds(kSpeakingSlot).count();
    const int64_t earliest = Seconds(now - kLongestRecall);
    const int64_t from = last.getColumn(0).isNull() ? earliest : std::max(earliest, last.getColumn(0).getInt64());
    // Starts after the slot that holds `from`, so a slot that already has its line gets no second.
    // With slots of 2400 seconds, a last line at 10000 lies in slot 4 and a `now` of 20000 in slot
    // 8: slots 5 to 7 are filled, and the latest possible line is at 19199.
    const int64_t firstSlot = from / slotSeconds + 1;
    const int64_t endSlot = Seconds(now) / slotSeconds;
    if (firstSlot >= endSlot) return;

    // Only a join since `from` can come after a line to be filled. A guild's news is dated in the order that it was
    // written, so it is read from the newest back and no further than that.
    auto news = database.Query(
        "SELECT created_at, receiver_id, code = 'MemberJoin' FROM guild_logs WHERE guild_id = ? ORDER BY id DESC",
        guildId);
    while (news.executeStep() && news.getColumn(0).getInt64() >= from) {
        if (news.getColumn(2).getInt() == 0) continue;
        // Joins of real players are not among the speakers and are passed over.
        const auto joined = std::ranges::find(speakers, news.getColumn(1).getInt64(), &Speaker::playerId);
        if (joined != speakers.end()) joined->joinedAt = std::max(joined->joinedAt, news.getColumn(0).getInt64());
    }

    for (int64_t slot = firstSlot; slot < endSlot; ++slot) {
        // While slot numbers stay below 1,000,003, no two pairs of guild and slot share an input.
        const uint64_t draw = Scramble(static_cast<uint64_t>(guildId) * 1'000'003 + static_cast<uint64_t>(slot));
        // A silent slot leaves no trace, but a later call that comes to it again draws the same
        // number and stays silent.
        if (draw % 2 != 0) continue;
        // Speaker, second and line each start from a different bit of the one draw, so that one
        // choice does not settle the others.
        const Speaker& speaker = speakers[(draw >> 8) % speakers.size()];
        const int64_t at = slot * slotSeconds + static_cast<int64_t>((draw >> 24) % static_cast<uint64_t>(slotSeconds));
        if (at < speaker.joinedAt) continue;
        Insert(guildId, speaker.playerId, speaker.name, kComputerLines[(draw >> 40) % kComputerLines.size()],
               TimeOfSeconds(at));
    }
}

void GuildChats::Insert(int64_t guildId, int64_t playerId, const std::string& userName, const std::string& message,
                        Time created, bool isWorld) {
    database.Execute(
        "INSERT INTO guild_chats (guild_id, player_id, user_name, message, created_at, is_world) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        guildId, playerId, userName, message, Seconds(created), isWorld ? 1 : 0);
    DropOldLines(guildId, isWorld);
}

// Deletes a line only if it passes three tests. It must be older than the posting window, since
// MayPost counts rows. It must lie beyond the newest kKeptLines of its channel; with fewer lines
// the subquery gives null and nothing goes. And it must not be the guild's latest computer line,
// from whose time SettleComputerMembers goes on: without it, slots of the last six hours would be
// filled again.
void GuildChats::DropOldLines(int64_t guildId, bool isWorld) {
    database.Execute(
        "DELETE FROM guild_chats WHERE guild_id = ?1 AND is_world = ?2 AND created_at <= ?3 "
        "AND id < (SELECT id FROM guild_chats WHERE guild_id = ?1 AND is_world = ?2 ORDER BY id DESC LIMIT 1 OFFSET ?4) "
        "AND id NOT IN (SELECT id FROM guild_chats WHERE guild_id = ?1 AND player_id >= ?5 "
        "ORDER BY created_at DESC, id DESC LIMIT 1)",
        guildId, isWorld ? 1 : 0, Seconds(now - kPostingWindow), kKeptLines - 1, kFirstComputerPlayerId);
}

}  // namespace server
