#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/battle/BattleFixture.h"
#include "support/core/ScriptedPeer.h"

/// A battle whose server says what the test wants, and otherwise yes.
class ScriptedBattleFixture : public BattleFixture {
protected:
    ScriptedBattleFixture();

    /// Reply bodies by endpoint, such as "reset_game.php".
    std::map<std::string, std::string> replies;

    /// The bodies of the requests to the endpoint so far, unpacked, oldest first.
    std::vector<std::string> SentTo(std::string_view endpoint) const;

private:
    ScriptedPeer peer;
    Subscription network;
};
