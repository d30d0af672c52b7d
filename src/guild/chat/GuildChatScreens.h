#pragma once

#include "battle/ChatLink.h"

/// Gives the HUD its chat button, which the members of a guild use, and opens the chat of the transport in use.
class GuildChatScreens : public ChatLink {
public:
    bool HasChat() const override;
    void UseTransport(Transport transport) override;
    void Show(Transport transport) override;
};
