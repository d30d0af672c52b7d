#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "support/core/ScriptedPeer.h"
#include "support/engine/EngineFixture.h"

class QZMsgBox;

/// An engine and a Korean device whose game server is a scripted peer. Each frame waits for the peer's answer.
class ClientFixture : public EngineFixture {
protected:
    ClientFixture();
    ~ClientFixture() override;

    /// Ends the run and starts an empty one on the same device.
    void Restart();

    /// Whether a visible label holds the text.
    static bool Shows(std::string_view text);
    /// Taps the frontmost label that is exactly the text.
    void TapText(std::string_view text);
    static size_t OpenBoxCount();
    /// Signs a reply as the server would, for the token that the client will check it with.
    static void Sign(HttpReply& reply, const HttpRequest& request);

    ScriptedPeer peer;
    std::optional<Platform> platform;

private:
    void Start();
    void Exchange();

    Subscription network;
};
