#include <fmt/format.h>

#include "protocol/GuildApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/GuildBook.h"
#include "server/storage/GuildChats.h"

namespace server {
namespace {

/// The caller's guild, which the channel of the body must name: "G" and its id. The sender's name in the body is not
/// used, since the token says who speaks.
int64_t RequireOwnChannel(Call& call, const std::string& channel) {
    const auto membership = FindGuildMembership(call.database, call.account.playerId());
    if (!membership || channel != fmt::format("G{}", membership->guildId)) throw GuildRefusal::WrongGuild();
    return membership->guildId;
}

/// A text that is nothing once stripped of markup is not stored, and gets the chat id 0. The server's own channel
/// takes the lines of any guild's member.
Json SetGuildChat(Call& call, const protocol::SetGuildChat::Body& body) {
    const bool isWorld = body.channel == kServerName;
    const auto membership = FindGuildMembership(call.database, call.account.playerId());
    const int64_t guildId = isWorld && membership ? membership->guildId : RequireOwnChannel(call, body.channel);
    RequireDiskRoom(call);
    GuildChats chats(call.database, call.now);
    if (!chats.MayPost(guildId, call.account.playerId())) {
        throw Refusal(Code::NotAvailable, "채팅을 너무 빠르게 보내고 있습니다. 잠시 후 다시 보내 주세요.");
    }
    const auto line = chats.Post(guildId, call.account.playerId(), body.message, isWorld);
    return {{protocol::SetGuildChat::kChatId, line ? line->id : 0}};
}

Json GetGuildChatHistory(Call& call, const protocol::GetGuildChatHistory::Body& body) {
    const int64_t guildId = RequireOwnChannel(call, body.channel);
    const std::string channel = fmt::format("G{}", guildId);
    Json chats = Json::array();
    std::vector<GuildChatLine> lines = GuildChats(call.database, call.now).History(guildId);
    SayInLanguage(lines, call.content.translations, call.account.language);
    for (const GuildChatLine& line : lines) chats.push_back(ToRecord(line, channel, call.options.assemblyName));
    return {{protocol::GetGuildChatHistory::kChats, chats}};
}

Json GetGuildExistNewChat(Call& call, const protocol::GetGuildExistNewChat::Body& body) {
    const int64_t guildId = RequireOwnChannel(call, body.channel);
    return {{protocol::GetGuildExistNewChat::kIsExist,
             GuildChats(call.database, call.now).HasNewerThan(guildId, body.lastId)}};
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::SetGuildChat, SetGuildChat>(),
    Serve<protocol::GetGuildChatHistory, GetGuildChatHistory>(),
    Serve<protocol::GetGuildExistNewChat, GetGuildExistNewChat>(),
};

}  // namespace

constinit const std::span<const Endpoint> kGuildChatEndpoints = kEndpoints;

}  // namespace server
