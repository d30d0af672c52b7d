#pragma once

#include "server/GameServer.h"
#include "support/core/GameFixture.h"

/// A new game that has logged in to a real local server and is stored there. Each frame waits for the request that is
/// under way, so runs repeat.
class OnlineFixture : public GameFixture {
protected:
    OnlineFixture();

    /// Goes through the whole login again. It leaves the save in the account, for `DataManager::Load`.
    void LogIn();
    /// Runs until no upload is unanswered.
    void FinishSaves();

    server::GameServer server;

private:
    Subscription networkPolling;
};
