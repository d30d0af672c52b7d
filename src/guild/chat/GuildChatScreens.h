#pragma once

#include "battle/ChatLink.h"

/// Gives the HUD's chat button to the members of a guild, and opens the chat of the transport in use.
class GuildChatScreens : public ChatLink {
public:
    bool HasChat() const override;
    void UseTransport(Transport transport) override;
    void Show(Transport transport) override;
};
