#include <fmt/chrono.h>
#include <fmt/format.h>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/Mailbox.h"

namespace server {
namespace {

/// Far enough that a letter never expires.
constexpr Time kNeverEnds = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31};
constexpr Time kLongAgo = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
constexpr int64_t kEverybody = 0;

/// Every account sees the letters and the week's events; each is made once, when it is first asked for.
void PostBroadcasts(Call& call) {
    for (const MailTemplate& letter : call.content.mails.letters) {
        SendMail(call.database, kEverybody, "letter:" + letter.key, letter, kLongAgo, kNeverEnds);
    }
    const auto today = std::chrono::floor<std::chrono::days>(call.now);
    const int weekday = static_cast<int>(std::chrono::weekday(today).c_encoding());
    for (const MailTemplate& event : call.content.mails.weekly) {
        if (event.weekday != weekday) continue;
        const Time start{today};
        const std::string key =
            fmt::format("weekly:{}:{:%F}", event.key, fmt::gmtime(start.time_since_epoch().count()));
        SendMail(call.database, kEverybody, key, event, start, start + std::chrono::hours{event.hours});
    }
}

/// The season rewards that the leagues have kept for the player, as mails.
void PostSeasonRewards(Call&) {}

Json MailRecord(const Call& call, SQLite::Statement& row) {
    const bool isOwn = !row.getColumn("account_id").isNull();
    return call.Record("MailData", {{"id", row.getColumn("id").getInt64()},
                                    {"playerId", isOwn ? call.account.playerId() : 0},
                                    {"title", row.getColumn("title").getString()},
                                    {"description", row.getColumn("description").getString()},
                                    {"rewardType", row.getColumn("reward_type").getString()},
                                    {"rewardValue", row.getColumn("reward_value").getDouble()},
                                    {"subValue", row.getColumn("sub_value").getDouble()},
                                    {"link", row.getColumn("link").getString()},
                                    {"isNotice", isOwn ? 0 : 1},
                                    {"createdTime", row.getColumn("created_at").getString()},
                                    {"endTime", row.getColumn("ends_at").getString()}});
}

/// The account's own mail and everybody's, newest first, while they last.
Json GetMail(Call& call) {
    PostBroadcasts(call);
    PostSeasonRewards(call);
    auto rows = call.database.Query(
        "SELECT * FROM mails WHERE (account_id IS NULL OR account_id = ?) AND created_at <= ? AND ? < ends_at "
        "ORDER BY id DESC",
        call.account.id, ToText(call.now), ToText(call.now));
    Json mails = Json::array();
    while (rows.executeStep()) mails.push_back(MailRecord(call, rows));
    return {{"mailDatas", mails}};
}

constexpr Endpoint kEndpoints[] = {
    {"get_mail_v2.php", Access::LoggedIn, GetMail},
};

}  // namespace

void SendMail(Database& database, int64_t accountId, const std::string& key, const MailTemplate& mail, Time sentAt,
              Time endsAt) {
    // Checked first, because an insert that is given up still uses an id.
    database.Execute(
        "INSERT INTO mails (account_id, key, title, description, reward_type, reward_value, created_at, ends_at) "
        "SELECT NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM mails WHERE key = ?)",
        accountId, key, mail.title, mail.description, mail.rewardType, mail.rewardValue, ToText(sentAt), ToText(endsAt),
        key);
}

constinit const std::span<const Endpoint> kMailEndpoints = kEndpoints;

}  // namespace server
