/*
 * Drains the player's queue of stage logs over the socket, one request at a time. A status change
 * to Ready starts the sending loop and Disconnected stops it; other statuses leave it alone. The
 * loop and the reply callback work together through inFlight and failures.
 */
#include "battle/field/StageLogUploader.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "engine/scene/Binder.h"
#include "player/Player.h"
#include "player/stage/StageLog.h"

REGISTER_COMPONENT(StageLogUploader);

namespace {

constexpr const char* kUploadSetting = "kelvorinLog2.3.7";
constexpr double kSecondsPerFailure = 10;
constexpr double kShortestWait = 0.1;
constexpr double kLongestWait = 60;

}  // namespace

void StageLogUploader::OnActivated() {
    statusSubscription = QZSocketIo::Instance()->AddChangedStatusEvent(
        [this](QZSocketIo::Status status) { SocketChangedStatus(status); });
}

void StageLogUploader::SocketChangedStatus(QZSocketIo::Status status) {
    if (status != QZSocketIo::Status::Disconnected && status != QZSocketIo::Status::Ready) return;
    sendTask.Stop();
    if (status == QZSocketIo::Status::Ready) sendTask = StartTask(StartSendStageLog());
}

Task StageLogUploader::StartSendStageLog() {
    if (!AccountManager::Instance()->IsAdminSettingOn(kUploadSetting)) co_return;
    // A request cut off by a disconnect may have left this set, and the new loop would wait on it.
    inFlight = false;
    failures = 0;
    for (;;) {
        if (!Player::main().stageLogs.empty()) SendOldest();
        while (inFlight) co_await NextFrame{};
        // No failure waits 0.1 seconds, two wait 20, and from six on it stays at 60.
        co_await Seconds{std::clamp(kSecondsPerFailure * failures, kShortestWait, kLongestWait)};
    }
}

void StageLogUploader::SendOldest() {
    const std::shared_ptr<StageLog> log = Player::main().stageLogs.front();
    inFlight = true;
    QZSocketIo::Instance()->Request<bool>("StageLog", *log, [self = Handle(this), log](bool isStored) {
        // The log leaves the queue only once it is stored, so a failed one is sent again. This
        // happens even if the component is gone.
        if (isStored) std::erase(Player::main().stageLogs, log);
        if (!self) return;
        self->failures = isStored ? 0 : self->failures + 1;
        self->inFlight = false;
    });
}
