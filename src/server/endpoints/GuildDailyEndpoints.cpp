/*
 * Serves what a member does for its guild day by day: attending, donating, sending presents and,
 * for the master, raising the guild's items. Each request builds a GuildBook, lets it check the
 * caller's place in the guild, and only then writes. The daily limits have no counters of their
 * own: they are counted from guild_logs, so the log lines written here are also what refuses the
 * next attempt. Changing a log code therefore changes a limit.
 */
#include <random>

#include "protocol/GuildApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildItemRules.h"

namespace server {
namespace {

constexpr double kAttendanceCoin = 100;
constexpr double kAttendanceExp = 50;
constexpr double kPresentCoin = 10;
// Counted over all receivers; a single member can get only one a day from the same sender.
constexpr int kPresentsPerDay = 5;

/// The caller's logs of that code that were written on the caller's today.
int CountMyLogsToday(const GuildBook& book, const std::string& code, int localHours, int64_t receiverId = 0) {
    // A `receiverId` of 0 counts logs to anybody. The day turns at the caller's midnight: with
    // `localHours` 9, a log of 16:00 UTC falls on the next day, at 01:00. The guild is not part of
    // the condition, so changing guilds does not renew the day.
    auto row = book.call.database.Query(
        "SELECT count(*) FROM guild_logs WHERE sender_id = ? AND code = ? AND (? = 0 OR receiver_id = ?) "
        "AND (created_at + ? * 3600) / 86400 = ?",
        book.me(), code, receiverId, receiverId, localHours, GuildBook::LocalDay(book.call.now, localHours));
    row.executeStep();
    return row.getColumn(0).getInt();
}

Json AttendanceGuild(Call& call, const protocol::AttendanceGuild::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const int localHours = body.localHours;
    book.RequireMe(guildId);
    // Must come before the credit, whose "Attendance" log would otherwise count as an earlier one.
    if (CountMyLogsToday(book, "Attendance", localHours) > 0) throw GuildRefusal::Stale();
    book.Credit(guildId, book.me(), "Attendance", kAttendanceCoin, kAttendanceExp);
    return Json::object();
}

/// What the member gives is paid from its own save, which the server does not keep; the amount is only bounded.
Json SupportCoin(Call& call, const protocol::SupportCoin::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const double value = body.value;
    book.RequireMe(guildId);
    // The same value is credited as coin and as experience.
    book.Credit(guildId, book.me(), "SupportCoin", value, value);
    return Json::object();
}

/// A mark that the guild does not own yet, or -1 when it owns all.
int DrawNewMark(const GuildBook& book, int64_t guildId, const GuildItemRule& rule) {
    const std::vector<int> owned = book.MarkNumbers(guildId, rule.code);
    std::vector<int> missing;
    // Marks are numbered from 0 to `marks` - 1, and the missing ones are gathered in rising order,
    // so the draw below picks from the same list each time.
    for (int number = 0; number < rule.marks; ++number) {
        if (std::ranges::find(owned, number) == owned.end()) missing.push_back(number);
    }
    // Also keeps `missing.size() - 1` below from wrapping around on an empty list.
    if (missing.empty()) return -1;
    // Seeded by what the guild is and has, so that a replayed game draws the same.
    auto name = book.call.database.Query("SELECT name FROM guilds WHERE id = ?", guildId);
    uint32_t seed = 2166136261u;
    for (const char letter : name.executeStep() ? name.getColumn(0).getString() : "") {
        seed = (seed ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    // Adding the number of owned marks gives each later draw of the same guild another seed.
    std::mt19937 random(seed + static_cast<uint32_t>(owned.size()));
    return missing[std::uniform_int_distribution<size_t>(0, missing.size() - 1)(random)];
}

Json LevelUpGuildItem(Call& call, const protocol::LevelUpGuildItem::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const std::string& code = body.code;
    const int currentLevel = body.currentLevel;
    book.RequireMe(guildId, GuildRank::kMaster);
    const auto rule = GuildItemRule::Find(call.content, code);
    // An item with a top level of 0 cannot be raised at all.
    if (!rule || rule->maxLevel == 0) throw GuildRefusal::NoRight();

    auto row = call.database.Query(
        "SELECT guild_items.level, guild_items.contents, guilds.level FROM guild_items "
        "JOIN guilds ON guilds.id = guild_items.guild_id WHERE guild_id = ? AND code = ?",
        guildId, code);
    // The game sends the level it believes in. If two requests both say 3, the first raises the
    // item to 4 and the second is refused, so one tap sent twice is not paid twice.
    if (!row.executeStep() || row.getColumn(0).getInt() != currentLevel) throw GuildRefusal::Stale();
    const int level = currentLevel;
    if (level >= rule->maxLevel) throw GuildRefusal::Full();
    if (row.getColumn(2).getInt() < rule->Required(level)) throw GuildRefusal::NoRight();
    // The last check that needs no draw. Every refusal in this method comes before its first
    // write, so a refused request leaves item and coins as they were.
    if (book.Coin(guildId) < rule->Price(level)) throw GuildRefusal::Stale();

    Json reply = Json::object();
    std::string contents = row.getColumn(1).getString();
    if (rule->marks > 0) {
        const int mark = DrawNewMark(book, guildId, *rule);
        if (mark < 0) throw GuildRefusal::Full();
        // The marks are kept as a list with commas: "4" becomes "4,17" when 17 is drawn.
        contents += fmt::format("{}{}", contents.empty() ? "" : ",", mark);
        reply[std::string(protocol::LevelUpGuildItem::kMarkNumber)] = mark;
    }
    // Each level of this item is one more seat in the guild.
    if (rule->code == "Leadership") {
        call.database.Execute("UPDATE guilds SET member_max = member_max + 1 WHERE id = ?", guildId);
    }
    call.database.Execute("UPDATE guild_items SET level = level + 1, contents = ? WHERE guild_id = ? AND code = ?",
                          contents, guildId, code);
    // `level` still holds the old level, so the price taken, and logged below, is the one that was
    // checked.
    book.Gain(guildId, -rule->Price(level), 0);
    book.Log(guildId, fmt::format("LvUpItem.{}", code), book.me(), 0, rule->Price(level));
    return reply;
}

/// The present reaches the member's guild mailbox and the sender's own.
Json SendDailyPresent(Call& call, const protocol::SendDailyPresent::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    const int localHours = body.localHours;
    book.RequireMe(guildId);
    const GuildMemberRow member = book.RequireOtherMember(guildId, body.playerId);
    // Once for each receiver and day, then the total over all receivers below.
    if (CountMyLogsToday(book, "SendDaily", localHours, member.playerId) > 0) throw GuildRefusal::Stale();
    if (CountMyLogsToday(book, "SendDaily", localHours) >= kPresentsPerDay) throw GuildRefusal::Full();
    book.Log(guildId, "SendDaily", book.me(), member.playerId, kPresentCoin);
    // Has its own code so that it does not count towards the day's presents.
    book.Log(guildId, "SendDailySelf", book.me(), book.me(), kPresentCoin);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::AttendanceGuild, AttendanceGuild>(),
    Serve<protocol::SupportCoin, SupportCoin>(),
    Serve<protocol::LevelUpGuildItem, LevelUpGuildItem>(),
    Serve<protocol::SendDailyPresent, SendDailyPresent>(),
};

}  // namespace

// `constinit` has the span set at compile time, so it is ready before any code that runs at
// start-up.
constinit const std::span<const Endpoint> kGuildDailyEndpoints = kEndpoints;

}  // namespace server
