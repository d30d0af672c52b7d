#include <fmt/format.h>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/storage/GuildChats.h"

namespace server {
namespace {

/// The caller's guild, which the channel of the body must name: "G" and its id. The body's "userName" is not read,
/// since the token says who speaks.
int64_t RequireOwnChannel(Call& call) {
    const std::string channel = CheckedText(call.body, "channel");
    const auto membership = FindGuildMembership(call.database, call.account.playerId());
    if (!membership || channel != fmt::format("G{}", membership->guildId)) throw GuildRefusal::WrongGuild();
    return membership->guildId;
}

/// A text that is nothing once stripped of markup is not stored, and gets the chat id 0. The server's own channel
/// takes the lines of any guild's member.
Json SetGuildChat(Call& call) {
    const bool isWorld = TextOf(call.body, "channel") == kServerName;
    const auto membership = FindGuildMembership(call.database, call.account.playerId());
    const int64_t guildId = isWorld && membership ? membership->guildId : RequireOwnChannel(call);
    const std::string message = CheckedText(call.body, "message", GuildChats::kMaxMessageBytes);
    RequireDiskRoom(call);
    GuildChats chats(call.database, call.now);
    if (!chats.MayPost(guildId, call.account.playerId())) {
        throw Refusal(Code::NotAvailable, "채팅을 너무 빠르게 보내고 있습니다. 잠시 후 다시 보내 주세요.");
    }
    const auto line = chats.Post(guildId, call.account.playerId(), message, isWorld);
    return {{"chatId", line ? line->id : 0}};
}

Json GetGuildChatHistory(Call& call) {
    const int64_t guildId = RequireOwnChannel(call);
    const std::string channel = fmt::format("G{}", guildId);
    Json chats = Json::array();
    std::vector<GuildChatLine> lines = GuildChats(call.database, call.now).History(guildId);
    SayInLanguage(lines, call.content.translations, call.account.language);
    for (const GuildChatLine& line : lines) chats.push_back(ToRecord(line, channel, call.options.assemblyName));
    return {{"chats", chats}};
}

Json GetGuildExistNewChat(Call& call) {
    const int64_t guildId = RequireOwnChannel(call);
    const int64_t lastId = CheckedInteger(call.body, "lastId", INT64_MIN, INT64_MAX);
    return {{"isExist", GuildChats(call.database, call.now).HasNewerThan(guildId, lastId)}};
}

constexpr Endpoint kEndpoints[] = {
    {"guild/set_guild_chat.php", Access::LoggedIn, SetGuildChat},
    {"guild/get_guild_chat_history.php", Access::LoggedIn, GetGuildChatHistory},
    {"guild/get_guild_exist_new_chat.php", Access::LoggedIn, GetGuildExistNewChat},
};

}  // namespace

constinit const std::span<const Endpoint> kGuildChatEndpoints = kEndpoints;

}  // namespace server
