#pragma once

#include "core/net/QZSocketIo.h"
#include "engine/scene/Component.h"

/// Sends the player's queued fight statistics to the server, oldest first, while the realtime connection is ready.
class StageLogUploader : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override { statusSubscription.Cancel(); }

private:
    void SocketChangedStatus(QZSocketIo::Status status);
    Task StartSendStageLog();
    void SendOldest();

    Subscription statusSubscription;
    TaskHandle sendTask;
    bool inFlight = false;
    /// In a row.
    int failures = 0;
};
