#include "guild/chat/GuildChatScreens.h"

#include "guild/GuildManager.h"
#include "guild/chat/ChatManager.h"
#include "guild/chat/ChatSocketManager.h"

bool GuildChatScreens::HasChat() const {
    return GuildManager::IsInstanced() && GuildManager::Instance()->guild->id != 0;
}

void GuildChatScreens::UseTransport(Transport transport) {
    // The other one goes first, since leaving closes its connection.
    if (ChatManager::IsInstanced() && transport != Transport::Hosted) ChatManager::Instance()->node().SetActive(false);
    if (ChatSocketManager::IsInstanced() && transport != Transport::Socket) {
        ChatSocketManager::Instance()->node().SetActive(false);
    }
    if (transport == Transport::Hosted && ChatManager::IsInstanced()) ChatManager::Instance()->node().SetActive(true);
    if (transport == Transport::Socket && ChatSocketManager::IsInstanced()) {
        ChatSocketManager::Instance()->node().SetActive(true);
    }
}

void GuildChatScreens::Show(Transport transport) {
    if (transport == Transport::Socket) {
        ChatSocketManager::Instance()->Show();
    } else {
        ChatManager::Instance()->Show();
    }
}
