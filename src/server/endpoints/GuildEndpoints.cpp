/*
 * Answers the requests that show, list, found and change guilds. The reading requests also move
 * the computer's guilds along: they let waiting callers in and settle a guild's past days before
 * its records are read, so a plain look can write to the database. CreateGuild and SetGuild make
 * all changes through SQL and GuildBook, which also turns away callers without the needed rank.
 */
#include <algorithm>

#include "platform/codec/Unicode.h"
#include "protocol/GuildApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/GuildComputers.h"

namespace server {
namespace {

constexpr int kOpenGuildStage = 500;
/// A guild's name follows the rule of the names that players show one another.
std::string CheckedGuildName(const std::string& sent) {
    // Cleaned first, so that the name checked is the very name that is stored and compared with
    // others.
    std::string name = PlayerText(sent);
    // HintOf gives null for a name that passes; otherwise its text becomes the refusal.
    if (const char* hint = protocol::HintOf(unicode::CheckName(name))) throw Refusal(Code::NotAvailable, hint);
    return name;
}

Json GetGuildInfo(Call& call, const protocol::GetGuildInfo::Body&) {
    using Reply = protocol::GetGuildInfo;
    GuildBook book(call);
    GuildComputers::Seed(book);
    // Seeding comes first because only seeded guilds answer requests here.
    if (!FindGuildMembership(call.database, book.me())) GuildComputers::AnswerRequests(book);
    // Looked up after the answer, which may just have made the caller a member; the guild is then
    // shown in this same reply.
    const auto membership = FindGuildMembership(call.database, book.me());
    // Who only asked to join sees nothing of the guild yet. The empty list still tells the game that this is the
    // guild's reply, which a reply of another kind is not to be taken for.
    if (!membership) return {{Reply::kMembers, Json::array()}};

    // Before the records are built, so that they hold the visits, coins and applicants that
    // settling adds.
    GuildComputers::Settle(book, membership->guildId);
    book.RequireMe(membership->guildId);
    return {{Reply::kInfo, book.GuildRecord(membership->guildId)},
            {Reply::kMembers, book.Members(membership->guildId)},
            {Reply::kLogs, book.Logs(membership->guildId)},
            {Reply::kItems, book.Items(membership->guildId)}};
}

Json GetRequestedGuilds(Call& call, const protocol::GetRequestedGuilds::Body&) {
    GuildBook book(call);
    if (!FindGuildMembership(call.database, book.me())) GuildComputers::AnswerRequests(book);
    Json guilds = Json::array();
    // In the order of asking. These guilds are sent as records only, without members, logs or
    // items.
    auto row = call.database.Query("SELECT guild_id FROM guild_members WHERE player_id = ? AND rank = ? ORDER BY id",
                                   book.me(), GuildRank::kWaiting);
    while (row.executeStep()) guilds.push_back(book.GuildRecord(row.getColumn(0).getInt64()));
    return {{protocol::GetRequestedGuilds::kGuilds, guilds}};
}

Json CreateGuild(Call& call, const protocol::CreateGuild::Body& body) {
    GuildBook book(call);
    const std::string name = CheckedGuildName(body.name);
    // The cheap checks on the caller come before the search for the name, and nothing is written
    // until all have passed.
    if (call.account.topClearStage < kOpenGuildStage) throw GuildRefusal::NoRight();
    if (FindGuildMembership(call.database, book.me())) throw GuildRefusal::Stale();
    book.CheckRejoinWait(book.me());
    if (call.database.Query("SELECT 1 FROM guilds WHERE name = ?", name).executeStep()) throw GuildRefusal::NameTaken();

    const int64_t now = Seconds(call.now);
    // Level, coin and texts are left to the table's defaults. `settled_at` is now, so Settle has
    // no days to make up from before the founding.
    auto row = call.database.Query(
        "INSERT INTO guilds (name, member_max, active_at, settled_at) VALUES (?, ?, ?, ?) RETURNING id", name,
        GuildBook::kBaseMemberMax, now, now);
    row.executeStep();
    const int64_t guildId = row.getColumn(0).getInt64();
    book.AddItems(guildId, "N_0");
    // The founder joins like any member and is then raised to master. Clearing the logs after that
    // makes "CreateGuild" the guild's first line, so it has to be written last.
    book.Join(guildId, book.me(), book.MyName());
    book.SetRank(guildId, book.me(), GuildRank::kMaster);
    call.database.Execute("DELETE FROM guild_logs WHERE guild_id = ?", guildId);
    book.Log(guildId, "CreateGuild", book.me(), 0);
    // The new master finds two requests waiting at once; Settle adds others on later days.
    for (int applicant = 0; applicant < 2; ++applicant) GuildComputers::AddApplicant(book, guildId);
    return Json::object();
}

/// Either the texts and the switch or the mark, whichever members the body has.
Json SetGuild(Call& call, const protocol::SetGuild::Body& body) {
    GuildBook book(call);
    const int64_t guildId = body.guildId;
    book.RequireMe(guildId, GuildRank::kMaster);
    RequireDiskRoom(call);
    // A member missing from the body leaves its column alone, while one that is present is written
    // even if its text is empty.
    if (body.about) {
        call.database.Execute("UPDATE guilds SET about = ? WHERE id = ?", PlayerText(*body.about), guildId);
    }
    if (body.notice) {
        call.database.Execute("UPDATE guilds SET notice = ? WHERE id = ?", PlayerText(*body.notice), guildId);
    }
    if (body.autoJoin) call.database.Execute("UPDATE guilds SET auto_join = ? WHERE id = ?", *body.autoJoin, guildId);
    if (body.markCode) {
        // Only a mark that the guild has drawn or was given can be shown.
        if (!book.OwnsMark(guildId, *body.markCode)) throw GuildRefusal::Stale();
        call.database.Execute("UPDATE guilds SET mark_code = ? WHERE id = ?", *body.markCode, guildId);
    }
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetGuildInfo, GetGuildInfo>(),
    Serve<protocol::GetRequestedGuilds, GetRequestedGuilds>(),
    Serve<protocol::CreateGuild, CreateGuild>(),
    Serve<protocol::SetGuild, SetGuild>(),
};

}  // namespace

constinit const std::span<const Endpoint> kGuildEndpoints = kEndpoints;

}  // namespace server
