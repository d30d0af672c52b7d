#include "guild/chat/GuildChatScreens.h"

#include "guild/GuildManager.h"
#include "guild/chat/ChatManager.h"
#include "guild/chat/ChatSocketManager.h"

bool GuildChatScreens::HasChat() const {
    // Outside a guild too: the button then says how to chat.
    return GuildManager::IsInstanced();
}

namespace {

template <class Manager>
void SetInUse(bool isInUse) {
    if (Manager::IsInstanced()) Manager::Instance()->node().SetActive(isInUse);
}

}  // namespace

void GuildChatScreens::UseTransport(Transport transport) {
    // The other one goes first, since leaving closes its connection.
    if (transport == Transport::Socket) {
        SetInUse<ChatManager>(false);
        SetInUse<ChatSocketManager>(true);
    } else {
        SetInUse<ChatSocketManager>(false);
        SetInUse<ChatManager>(true);
    }
}

void GuildChatScreens::Show(Transport transport) {
    if (transport == Transport::Socket) {
        ChatSocketManager::Instance()->Show();
    } else {
        ChatManager::Instance()->Show();
    }
}
