#include <algorithm>

#include <fmt/format.h>

#include "protocol/MailApi.h"
#include "server/endpoints/Arena.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/KingdomSeasons.h"
#include "server/endpoints/KingdomWorld.h"
#include "server/endpoints/Mailbox.h"

namespace server {
namespace {

/// Far enough that a letter never expires.
constexpr Time kNeverEnds = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31};
constexpr Time kLongAgo = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
constexpr int64_t kEverybody = 0;

/// A week's event is no row of its own: its id follows from its day, above those that the table gives out.
constexpr int64_t kFirstEventId = 9'000'000'000;
constexpr int64_t kEventsPerDay = 16;

Json EventRecord(const Call& call, const MailTemplate& event, size_t index, std::chrono::sys_days day) {
    const Time start{day};
    return call.Record("MailData", {{"id", kFirstEventId + day.time_since_epoch().count() * kEventsPerDay +
                                               static_cast<int64_t>(index)},
                                    {"playerId", 0},
                                    {"title", event.title},
                                    {"description", event.description},
                                    {"rewardType", event.rewardType},
                                    {"rewardValue", event.rewardValue},
                                    {"subValue", 0},
                                    {"link", ""},
                                    {"isNotice", 1},
                                    {"createdTime", ToText(start)},
                                    {"endTime", ToText(start + std::chrono::hours{event.hours})}});
}

/// The events of today that have not ended.
Json LiveEvents(const Call& call) {
    Json events = Json::array();
    const auto today = std::chrono::floor<std::chrono::days>(call.now);
    const auto weekday = static_cast<int>(std::chrono::weekday(today).c_encoding());
    const auto& weekly = call.content.mails.weekly;
    for (size_t index = 0; index < weekly.size(); ++index) {
        const MailTemplate& event = weekly[index];
        if (event.weekday == weekday && call.now < Time{today} + std::chrono::hours{event.hours}) {
            events.push_back(EventRecord(call, event, index, today));
        }
    }
    return events;
}

std::string SeasonRewardTitle(std::string_view league) {
    if (league == "Sky") return "하늘탑 시즌 보상";
    if (league == "Kingdom") return "왕국 시즌 보상";
    return "대전 시즌 보상";
}

/// The rewards that the ended seasons have kept for the player, one mail for each, sent once.
void PostSeasonRewards(Call& call) {
    // Settles every season that has ended since the leagues and the kingdom were last looked at.
    const Arena arena(call);
    KingdomSeasons(call).SettleBefore(KingdomWorld::CurrentSeason(call.now));
    auto results =
        call.database.Query("SELECT league, season, rewards FROM season_results WHERE player_id = ? AND is_sent = 0",
                            call.account.playerId());
    bool isSent = false;
    while (results.executeStep()) {
        const std::string league = results.getColumn(0).getString();
        const int season = results.getColumn(1).getInt();
        const Json rewards = Json::parse(results.getColumn(2).getString());
        for (size_t index = 0; index < rewards.size(); ++index) {
            const MailTemplate mail{.title = SeasonRewardTitle(league),
                                    .description = "지난 시즌의 순위 보상입니다.",
                                    .rewardType = TextOf(rewards[index], "type"),
                                    .rewardValue = rewards[index].value("value", 0.0)};
            SendMail(call.database, call.account.id,
                     fmt::format("season:{}:{}:{}:{}", call.account.id, league, season, index), mail, call.now,
                     kNeverEnds);
        }
        isSent = true;
    }
    if (isSent) {
        call.database.Execute("UPDATE season_results SET is_sent = 1 WHERE player_id = ? AND is_sent = 0",
                              call.account.playerId());
    }
}

Json MailRecord(const Call& call, SQLite::Statement& row) {
    const bool isOwn = !row.getColumn("account_id").isNull();
    // A letter to everybody reaches each account when it begins; the two times are written alike, so they compare as
    // texts.
    const std::string sentAt = row.getColumn("created_at").getString();
    const std::string createdTime = isOwn ? sentAt : std::max(sentAt, ToText(call.account.stamp));
    return call.Record("MailData", {{"id", row.getColumn("id").getInt64()},
                                    {"playerId", isOwn ? call.account.playerId() : 0},
                                    {"title", row.getColumn("title").getString()},
                                    {"description", row.getColumn("description").getString()},
                                    {"rewardType", row.getColumn("reward_type").getString()},
                                    {"rewardValue", row.getColumn("reward_value").getDouble()},
                                    {"subValue", row.getColumn("sub_value").getDouble()},
                                    {"link", row.getColumn("link").getString()},
                                    {"isNotice", isOwn ? 0 : 1},
                                    {"createdTime", createdTime},
                                    {"endTime", row.getColumn("ends_at").getString()}});
}

/// The account's own mail and everybody's, newest first, while they last. Nothing is written unless there is mail to
/// send, so that a mailbox still opens while the server's disk is full.
Json GetMail(Call& call, const protocol::GetMail::Body&) {
    PostSeasonRewards(call);
    auto rows = call.database.Query(
        "SELECT * FROM mails WHERE (account_id IS NULL OR account_id = ?) AND created_at <= ? AND ? < ends_at "
        "ORDER BY id DESC",
        call.account.id, ToText(call.now), ToText(call.now));
    Json mails = LiveEvents(call);
    while (rows.executeStep()) mails.push_back(MailRecord(call, rows));
    return {{protocol::GetMail::kMailDatas, mails}};
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::GetMail, GetMail>(),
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

void PostLetters(Database& database, const Mails& mails) {
    for (const MailTemplate& letter : mails.letters) {
        SendMail(database, kEverybody, "letter:" + letter.key, letter, kLongAgo, kNeverEnds);
    }
}

constinit const std::span<const Endpoint> kMailEndpoints = kEndpoints;

}  // namespace server
