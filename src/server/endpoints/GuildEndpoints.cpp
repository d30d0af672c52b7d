#include <algorithm>

#include "platform/codec/Unicode.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildComputers.h"

namespace server {
namespace {

constexpr int kOpenGuildStage = 500;
constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxAboutBytes = 400;
constexpr size_t kMaxMarkCodeBytes = 8;

/// A guild's name follows the rule of the names that players show one another.
std::string CheckedGuildName(const Json& body) {
    const std::string name = CheckedPlayerText(body, "name", kMaxNameBytes);
    if (const char* hint = protocol::HintOf(unicode::CheckName(name))) throw Refusal(Code::NotAvailable, hint);
    return name;
}

Json GetGuildInfo(Call& call) {
    GuildBook book(call);
    GuildComputers::Seed(book);
    if (!FindGuildMembership(call.database, book.me())) GuildComputers::AnswerRequests(book);
    const auto membership = FindGuildMembership(call.database, book.me());
    // Who only asked to join sees nothing of the guild yet. The empty list still tells the game that this is the
    // guild's reply, which a reply of another kind is not to be taken for.
    if (!membership) return {{"members", Json::array()}};

    GuildComputers::Settle(book, membership->guildId);
    book.RequireMe(membership->guildId);
    return {{"info", book.GuildRecord(membership->guildId)},
            {"members", book.Members(membership->guildId)},
            {"logs", book.Logs(membership->guildId)},
            {"items", book.Items(membership->guildId)}};
}

Json GetRequestedGuilds(Call& call) {
    GuildBook book(call);
    if (!FindGuildMembership(call.database, book.me())) GuildComputers::AnswerRequests(book);
    Json guilds = Json::array();
    auto row = call.database.Query("SELECT guild_id FROM guild_members WHERE player_id = ? AND rank = ? ORDER BY id",
                                   book.me(), GuildRank::kWaiting);
    while (row.executeStep()) guilds.push_back(book.GuildRecord(row.getColumn(0).getInt64()));
    return {{"guilds", guilds}};
}

Json CreateGuild(Call& call) {
    GuildBook book(call);
    const std::string name = CheckedGuildName(call.body);
    if (call.account.topClearStage < kOpenGuildStage) throw GuildRefusal::NoRight();
    if (FindGuildMembership(call.database, book.me())) throw GuildRefusal::Stale();
    book.CheckRejoinWait(book.me());
    if (call.database.Query("SELECT 1 FROM guilds WHERE name = ?", name).executeStep()) throw GuildRefusal::NameTaken();

    const int64_t now = Seconds(call.now);
    auto row = call.database.Query(
        "INSERT INTO guilds (name, member_max, active_at, settled_at) VALUES (?, ?, ?, ?) RETURNING id", name,
        GuildBook::kBaseMemberMax, now, now);
    row.executeStep();
    const int64_t guildId = row.getColumn(0).getInt64();
    book.AddItems(guildId, "N_0");
    book.Join(guildId, book.me(), book.MyName());
    book.SetRank(guildId, book.me(), GuildRank::kMaster);
    call.database.Execute("DELETE FROM guild_logs WHERE guild_id = ?", guildId);
    book.Log(guildId, "CreateGuild", book.me(), 0);
    for (int applicant = 0; applicant < 2; ++applicant) GuildComputers::AddApplicant(book, guildId);
    return Json::object();
}

/// Either the texts and the switch or the mark, whichever members the body has.
Json SetGuild(Call& call) {
    GuildBook book(call);
    const int64_t guildId = GuildBook::GuildIdOf(call);
    book.RequireMe(guildId, GuildRank::kMaster);
    RequireDiskRoom(call);
    for (const auto& [member, column] : {std::pair{"about", "about"}, std::pair{"notice", "notice"}}) {
        if (!call.body.contains(member)) continue;
        const std::string text = CheckedPlayerText(call.body, member, kMaxAboutBytes);
        call.database.Execute(column == std::string_view("about") ? "UPDATE guilds SET about = ? WHERE id = ?"
                                                                  : "UPDATE guilds SET notice = ? WHERE id = ?",
                              text, guildId);
    }
    if (call.body.contains("autoJoin")) {
        call.database.Execute("UPDATE guilds SET auto_join = ? WHERE id = ?",
                              CheckedInteger(call.body, "autoJoin", 0, 1), guildId);
    }
    if (call.body.contains("markCode")) {
        const std::string code = CheckedText(call.body, "markCode", kMaxMarkCodeBytes);
        if (!book.OwnsMark(guildId, code)) throw GuildRefusal::Stale();
        call.database.Execute("UPDATE guilds SET mark_code = ? WHERE id = ?", code, guildId);
    }
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    {"guild/get_guild_info.php", Access::LoggedIn, GetGuildInfo},
    {"guild/get_requested_guilds.php", Access::LoggedIn, GetRequestedGuilds},
    {"guild/create_guild.php", Access::LoggedIn, CreateGuild},
    {"guild/set_guild.php", Access::LoggedIn, SetGuild},
};

}  // namespace

constinit const std::span<const Endpoint> kGuildEndpoints = kEndpoints;

}  // namespace server
