// The records of a guild, its members, news and items, as the guild endpoints send them.

#include <algorithm>

#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildItemRules.h"

namespace server {
namespace {

// The newest hundred logs go out with each reply; older rows stay in the table unsent.
constexpr int kLogsSent = 100;

}  // namespace

// An id without a row is refused as stale. Membership is not checked here, so callers decide whose
// guild may be shown: GetRequestedGuilds also sends guilds that the caller has only asked to join.
Json GuildBook::GuildRecord(int64_t guildId) const {
    auto row = call.database.Query("SELECT * FROM guilds WHERE id = ?", guildId);
    if (!row.executeStep()) throw GuildRefusal::Stale();
    // Both helpers read the row where the query stands now, so they are good only while `row`
    // rests on the guild found above.
    const auto number = [&](const char* column) { return row.getColumn(column).getDouble(); };
    const auto text = [&](const char* column) { return row.getColumn(column).getString(); };
    const int level = row.getColumn("level").getInt();
    // What a computer's guild says of itself was written by the server, so it comes in the reader's language.
    const std::string about = text("behaviour").empty()
                                  ? text("about")
                                  : call.content.translations.Translate(text("about"), call.account.language);
    // `waitingSeat` is what the applicants leave of kWaitingSeats, held at 0 so that a guild with
    // more applicants than seats does not send a negative number. `expMax` is worked out from the
    // level and is not a column, and `autoJoin` turns the stored number into a boolean.
    return call.Record("Guild", {{"id", guildId},
                                 {"kingdomId", row.getColumn("kingdom_id").getInt()},
                                 {"exp", number("exp")},
                                 {"expMax", ExpMax(level)},
                                 {"expTotal", number("exp_total")},
                                 {"level", level},
                                 {"name", text("name")},
                                 {"coin", number("coin")},
                                 {"food", number("food")},
                                 {"artifact", number("artifact")},
                                 {"about", about},
                                 {"notice", text("notice")},
                                 {"autoJoin", row.getColumn("auto_join").getInt() != 0},
                                 {"markCode", text("mark_code")},
                                 {"flagColor", text("flag_color")},
                                 {"memberMax", row.getColumn("member_max").getInt()},
                                 {"memberCount", CountMembers(guildId)},
                                 {"waitingSeat", std::max(0, kWaitingSeats - CountRank(guildId, GuildRank::kWaiting))},
                                 {"activeTime", ToText(TimeOfSeconds(row.getColumn("active_at").getInt64()))}});
}

// Works on a row that is already read and makes no query of its own, so a list of members costs a
// single query.
Json GuildBook::MemberRecord(const GuildMemberRow& row) const {
    return call.Record("GuildMember", {{"id", row.id},
                                       {"playerId", row.playerId},
                                       {"guildId", row.guildId},
                                       {"name", row.name},
                                       {"exp", row.exp},
                                       {"scroll", row.scroll},
                                       {"rank", row.rank},
                                       {"activeTime", ToText(row.activeAt)}});
}

Json GuildBook::Members(int64_t guildId) const {
    Json members = Json::array();
    // The rank is not filtered, so applicants who still wait are listed with the members. The
    // highest rank comes first, and within a rank the largest row id.
    auto row =
        call.database.Query("SELECT * FROM guild_members WHERE guild_id = ? ORDER BY rank DESC, id DESC", guildId);
    while (row.executeStep()) members.push_back(MemberRecord(GuildMemberRow::Read(row)));
    return members;
}

Json GuildBook::Logs(int64_t guildId) const {
    Json logs = Json::array();
    // The inner query takes the newest rows and the outer one turns them back into the order of
    // writing. With ids 1 to 250 the inner gives 250 down to 151, and the reply runs from 151 to
    // 250.
    auto row = call.database.Query(
        "SELECT * FROM (SELECT * FROM guild_logs WHERE guild_id = ? ORDER BY id DESC LIMIT ?) ORDER BY id", guildId,
        kLogsSent);
    while (row.executeStep()) {
        // A log that concerns nobody else, such as the founding of a guild, has 0 as its receiver.
        // `notice` is the same 0 for every log.
        logs.push_back(
            call.Record("GuildLog", {{"id", row.getColumn("id").getInt64()},
                                     {"notice", 0},
                                     {"guildId", guildId},
                                     {"senderId", row.getColumn("sender_id").getInt64()},
                                     {"receiverId", row.getColumn("receiver_id").getInt64()},
                                     {"code", row.getColumn("code").getString()},
                                     {"log", row.getColumn("log").getString()},
                                     {"exp", row.getColumn("exp").getDouble()},
                                     {"coin", row.getColumn("coin").getDouble()},
                                     {"created", ToText(TimeOfSeconds(row.getColumn("created_at").getInt64()))}}));
    }
    return logs;
}

Json GuildBook::RankGuild(int64_t playerId) const {
    // `rank > 0` leaves out guilds that the player has only asked to join. The columns are read by
    // position below, so their order here must match.
    auto row = call.database.Query(
        "SELECT g.name, g.mark_code, g.level FROM guild_members m JOIN guilds g ON g.id = m.guild_id "
        "WHERE m.player_id = ? AND m.rank > 0",
        playerId);
    // A player without a guild gets an empty object, not a refusal.
    if (!row.executeStep()) return Json::object();
    return {{"guildName", row.getColumn(0).getString()},
            {"guildCode", row.getColumn(1).getString()},
            {"guildLevel", row.getColumn(2).getInt()}};
}

Json GuildBook::Items(int64_t guildId) const {
    Json items = Json::array();
    // By rowid, so that the items keep the order in which they were added to the guild.
    auto row =
        call.database.Query("SELECT code, level, contents FROM guild_items WHERE guild_id = ? ORDER BY rowid", guildId);
    while (row.executeStep()) {
        const auto rule = GuildItemRule::Find(call.content, row.getColumn(0).getString());
        // An item whose code the content has no rule for is left out, and the rest are still sent.
        if (!rule) continue;
        const int level = row.getColumn(1).getInt();
        // Only code, level and contents are stored. Value, price and requirement are worked out
        // from the rule at the present level, and the price is the same figure that
        // LevelUpGuildItem charges for leaving that level.
        items.push_back(call.Record("GuildItem", {{"guildId", guildId},
                                                  {"code", rule->code},
                                                  {"value", rule->Value(level)},
                                                  {"contents", row.getColumn(2).getString()},
                                                  {"level", level},
                                                  {"maxLevel", rule->maxLevel},
                                                  {"price", rule->Price(level)},
                                                  {"required", rule->Required(level)}}));
    }
    return items;
}

}  // namespace server
