// The guild endpoints of the chat. Their replies are read whether or not a screen is still there.

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "guild/GuildManager.h"
#include "player/Player.h"
#include "protocol/GuildApi.h"

void GuildManager::SetChat(const std::string& channel, const std::string& message,
                           std::function<void(int64_t)> successAction) {
    protocol::SetGuildChat::Body body;
    body.channel = channel;
    // The server takes the sender from the login; the name only keeps the request as the game has always sent it.
    body.userName = Player::main().userName;
    body.message = message;
    Api::Send<protocol::SetGuildChat>(
        body, Replies([successAction](const NetworkData& reply) {
            if (successAction) {
                successAction(reply.items.GetOr<int64_t>(protocol::SetGuildChat::kChatId));
            }
        }),
        {.showsBusy = true});
}

void GuildManager::GetChats(const std::string& channel,
                            std::function<void(std::vector<std::shared_ptr<Chat>>)> resultAction) {
    using Chats = std::vector<std::shared_ptr<Chat>>;
    Api::Send<protocol::GetGuildChatHistory>(
        {.channel = channel},
        Replies(
            [resultAction](const NetworkData& reply) {
                resultAction(reply.items.GetOr<Chats>(protocol::GetGuildChatHistory::kChats));
            },
            [resultAction](const NetworkData& reply) {
                if (IsInstanced()) Instance()->ShowCommonErrorPopup(reply);
                resultAction({});
            }),
        {.showsBusy = true});
}

void GuildManager::IsExistNewChat(const std::string& channel, int64_t lastId, std::function<void(bool)> resultAction) {
    const auto onReply = [resultAction](const NetworkData& reply) {
        resultAction(reply.errorCode == 0 && reply.items.GetOr<bool>(protocol::GetGuildExistNewChat::kIsExist));
    };
    protocol::GetGuildExistNewChat::Body body;
    body.channel = channel;
    body.lastId = lastId;
    Api::Send<protocol::GetGuildExistNewChat>(body, onReply);
}
