/*
 * Turns the guild's log records into news text and coin payments. Text filters the logs, words
 * each by its code and puts the new line in front of those before it. UncollectedCoin and Collect
 * pick coins by the same test, an id above the marker and the player as receiver, so the sum of
 * the one is what the other pays. Collect returns the new marker, which the caller must keep, as
 * nothing here stores it.
 */
#include "guild/GuildNews.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "guild/GuildManager.h"
#include "model/Jewel.h"
#include "player/Player.h"

namespace {

std::string CoinTitle(double coin) {
    return Jewel(Jewel::Type::WorldCoin, coin).GetColorTitle();
}

// An id of 0 stands for no player and passes; any other id must belong to a current member.
bool IsAbout(const GuildManager& guild, const GuildLog& log) {
    return log.guildId == guild.guild->id && (log.senderId == 0 || guild.IsMemberId(log.senderId)) &&
           (log.receiverId == 0 || guild.IsMemberId(log.receiverId));
}

/// The line of one log, or "" for one that tells nothing.
std::string LineOf(const GuildManager& guild, const GuildLog& log, int64_t lastGuildLogId, int myId) {
    const std::string_view code = log.code;
    const auto sender = [&] { return guild.GetColorMemberName(log.senderId); };
    const auto receiver = [&] { return guild.GetColorMemberName(log.receiverId); };
    if (code == "CreateGuild") return Localization::Format("{0}님이 길드를 창설하였습니다", sender());
    if (code == "MemberJoin") return Localization::Format("{0}님이 길드에 가입하였습니다", receiver());
    if (code == "MemberOut") return Localization::Format("{0}님이 길드에서 탈퇴하였습니다", receiver());
    if (code.starts_with("Attendance")) return Localization::Format("{0}님이 출석을 완료하였습니다", sender());
    if (code.starts_with("Support")) {
        return Localization::Format("{0}님이 {1}을 기부하였습니다", sender(), CoinTitle(log.coin));
    }
    if (code.starts_with("MemberRank_10")) {
        return Localization::Format("{0}님이 {1}로 임명되었습니다", receiver(), Localization::Format("길드마스터"));
    }
    if (code.starts_with("MemberRank_9")) {
        return Localization::Format("{0}님이 {1}로 임명되었습니다", receiver(), Localization::Format("부길드마스터"));
    }
    if (code.starts_with("LvUpItem.")) {
        // The prefix "LvUpItem." is 9 characters long, so "LvUpItem.X" looks up the title of "X".
        const std::string title = ColorExtension::ConvertColorText(
            GuildItem::GetTitle(code.substr(9)), ResourceManager::GetJewelColor(Jewel::Type::HeroBook));
        return Localization::Format("{0}님이 {1} 아이템 레벨을 올렸습니다", sender(), title);
    }
    if (!code.starts_with("Send") || log.coin == 0) return "";
    // A gift to the player is news only until it is collected: with a marker of 40, log 41 gets a
    // line, while log 40 falls through to the empty one.
    if (log.receiverId == myId && log.id > lastGuildLogId) {
        if (log.senderId == myId) return Localization::Format("{0}이 도착하였습니다", CoinTitle(log.coin));
        return Localization::Format("{0}님이 당신에게 {1}을 보냈습니다", sender(), CoinTitle(log.coin));
    }
    if (log.receiverId == 0) {
        return Localization::Format("{0}님이 길드에 {1}을 보냈습니다", sender(), CoinTitle(log.coin));
    }
    return "";
}

}  // namespace

std::string GuildNews::Text(const GuildManager& guild, int64_t lastGuildLogId, int myId) {
    std::string text;
    // Expects the logs oldest first, as each line goes in front: logs 1, 2, 3 read 3, 2, 1.
    for (const auto& log : guild.logs) {
        if (!IsAbout(guild, *log)) continue;
        const std::string line = LineOf(guild, *log, lastGuildLogId, myId);
        if (line.empty()) continue;
        // The founding is the oldest line, so nothing follows it.
        text.insert(0, log->code == "CreateGuild" ? line : line + "\n");
    }
    return text;
}

// IsAbout is not applied here or in Collect, so coins from a sender who has left still count.
double GuildNews::UncollectedCoin(const GuildManager& guild, int64_t lastGuildLogId, int myId) {
    double coin = 0;
    for (const auto& log : guild.logs) {
        if (log->id > lastGuildLogId && log->receiverId == myId) coin += log->coin;
    }
    return coin;
}

int64_t GuildNews::Collect(const GuildManager& guild, int64_t lastGuildLogId, int myId) {
    // Sorts a copy of the pointers, which leaves the order that Text relies on as it was.
    std::vector<std::shared_ptr<GuildLog>> logs = guild.logs;
    std::ranges::stable_sort(logs, {}, &GuildLog::id);
    int64_t collected = lastGuildLogId;
    for (const auto& log : logs) {
        if (log->id > lastGuildLogId && log->receiverId == myId) {
            Player::main().AddJewel(log->coin, Jewel::Type::WorldCoin, "", log->code);
        }
        // Logs for others raise the marker too: from 40, log 41 for the player and log 45 for
        // someone else pay 41 and return 45.
        collected = std::max(collected, log->id);
    }
    return collected;
}
