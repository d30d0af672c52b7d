#pragma once

#include "engine/base/Link.h"

/// What the battle needs of the guild chat above it.
class ChatLink : public Link<ChatLink> {
public:
    enum class Transport { Hosted, Socket };

    /// Whether the game has a chat at all; without one, its button is hidden.
    virtual bool HasChat() const { return false; }
    /// Activates the chat manager of that transport and deactivates the other.
    virtual void UseTransport(Transport) {}
    virtual void Show(Transport) {}
};
