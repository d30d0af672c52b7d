// The guild endpoints of the chat. Their replies are read whether or not a screen is still there.

#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "guild/GuildManager.h"
#include "player/Player.h"

void GuildManager::SetChat(const std::string& channel, const std::string& message,
                           std::function<void(int64_t)> successAction) {
    // The server takes the sender from the login; the name only keeps the request as the game has always sent it.
    const JsonMap data =
        JsonMap().Set("channel", channel).Set("userName", Player::main().userName).Set("message", message);
    Post("guild/set_guild_chat.php", data, false, [successAction](const NetworkData& reply) {
        if (successAction) successAction(reply.items.GetOr<int64_t>("chatId"));
    });
}

void GuildManager::GetChats(const std::string& channel,
                            std::function<void(std::vector<std::shared_ptr<Chat>>)> resultAction) {
    using Chats = std::vector<std::shared_ptr<Chat>>;
    Post(
        "guild/get_guild_chat_history.php", JsonMap().Set("channel", channel), false,
        [resultAction](const NetworkData& reply) { resultAction(reply.items.GetOr<Chats>("chats")); },
        [resultAction](const NetworkData& reply) {
            if (IsInstanced()) Instance()->ShowCommonErrorPopup(reply);
            resultAction({});
        });
}

void GuildManager::IsExistNewChat(const std::string& channel, int64_t lastId, std::function<void(bool)> resultAction) {
    const auto onReply = [resultAction](const NetworkData& reply) {
        resultAction(reply.errorCode == 0 && reply.items.GetOr<bool>("isExist"));
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "guild/get_guild_exist_new_chat.php",
                                       JsonMap().Set("channel", channel).Set("lastId", lastId), onReply);
}
