/*
 * Owns the current player and moves it between memory, the local copy and the server. Load picks
 * one of the two saves and installs it; Save writes the player out as a document, and
 * SaveWithServer uploads that. SaveIfNeed starts background uploads through a delayed task, which
 * waits while another upload is open. `saveProgressCount` links these paths: it rises with each
 * upload and falls when the upload ends, and stays up while a retry dialog is open.
 */
#include "player/DataManager.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/framework/StringExtension.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/ValueText.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "protocol/LaunchApi.h"
#include "protocol/SaveApi.h"

namespace {

constexpr float kBusyPollSeconds = 0.2f;
/// Play times closer than this count as equal.
constexpr double kElapsedTolerance = 0.0001;

Account& CurrentAccount() {
    return *AccountManager::Instance()->account;
}

std::string PlayerIdText() {
    return std::to_string(CurrentAccount().playerId);
}

bool IsLocalCopyEnabled() {
    return AccountManager::Instance()->AdminSetting("EnableLocalData") == "true";
}

int64_t AdminNumber(const std::string& key, int64_t fallback) {
    // A missing or unreadable setting gives the fallback.
    return ParseInteger(AccountManager::Instance()->AdminSetting(key)).value_or(fallback);
}

/// Null unless it is whole and nobody has logged in elsewhere since it was written.
std::shared_ptr<Player> ReadLocalCopy() {
    try {
        const auto copy = DataManager::LoadJson<Player>(DataManager::SaveKey + PlayerIdText());
        const Account& account = CurrentAccount();
        // The copy's login time has to match both the account's previous and its current one. An
        // empty version or a failed property check also rules it out, and Load then turns to the
        // server's save.
        const bool isCandidate = copy && copy->lastLoginTime == account.oldLastLoginTime &&
                                 copy->lastLoginTime == account.lastLoginTime &&
                                 !copy->dataVersion.value_or("").empty() && copy->VerifyProperties();
        return isCandidate ? copy : nullptr;
    } catch (const std::exception& error) {
        GameManager::DebugLog(std::string("Local Data Load Error ex:") + error.what());
        return nullptr;
    }
}

/// What the server holds is taken on trust, so it gets a fresh key.
std::shared_ptr<Player> ReadServerSave() {
    try {
        const auto save = DataManager::ConvertJsonToData<Player>(CurrentAccount().saveData);
        if (save) save->LockProperties();
        return save;
    } catch (const std::exception& error) {
        GameManager::DebugLog(std::string("Server Data Load Error ex:") + error.what());
        return nullptr;
    }
}

bool IsAhead(const Player& local, const Player& server) {
    // A positive `overwrite` makes the server's save win outright. Otherwise the local copy needs
    // both a higher id and more play time: 500 seconds against 499.99995 is within the tolerance
    // and does not count as ahead.
    return server.overwrite <= 0 && server.lastCreatedId < local.lastCreatedId &&
           server.realElapsedTime < local.realElapsedTime - kElapsedTolerance;
}

}  // namespace

// Starting from now keeps the time rule in SaveIfNeed from firing at once.
DataManager::DataManager() : player(std::make_shared<Player>()), serverSaveDateTime(Clock::Get().UtcNow()) {}

void DataManager::Update() {
    player->AddElapsedTime(Time::Delta());
    // DelayedSave reads this, to hold an upload back while the pointer is down.
    mouseButtonDown = Input::Get().IsPointerHeld();
}

bool DataManager::Load(bool& isLocalData) {
    const auto local = IsLocalCopyEnabled() ? ReadLocalCopy() : nullptr;
    const auto server = ReadServerSave();
    // Install is the last condition, so a local copy that cannot be installed leaves this false
    // and the server's save gets its turn.
    isLocalData = local && (!server || IsAhead(*local, *server)) && Install(local);
    if (!isLocalData && !(server && Install(server))) {
        // False means that the server had no save. One that exists but cannot be used throws
        // instead, so that the two cases stay apart.
        if (CurrentAccount().saveData.empty()) return false;
        throw UnreadableSave("The save of player " + PlayerIdText() + " cannot be loaded");
    }
    GameManager::DebugLog((isLocalData ? "Load Local Data Id:" : "Load Server Data Id:") + PlayerIdText());
    CurrentAccount().saveData.clear();
    return true;
}

bool DataManager::Install(std::shared_ptr<Player> loaded) {
    player = std::move(loaded);
    if (InitUnits()) return true;
    // The second try works on what the first one left behind. If it succeeds, the player is told
    // of the repair; if not, a blank player replaces the half-merged one.
    if (InitUnits()) {
        QZMsgBox::Show(Localization::Format("세이브 데이터에 심각한 오류가 발견되어 오류를 복구하였습니다"), "")
            ->KeepAcrossScenes();
        return true;
    }
    player = std::make_shared<Player>();
    return false;
}

// The id counter only rises here: 50 in memory and 200 in the save give 200, while 200 in memory
// stays above 50.
bool DataManager::InitUnits() {
    // First, because the merge makes units of its own.
    Unit::lastCreatedId = std::max(Unit::lastCreatedId, player->lastCreatedId);
    try {
        player->ResetDatas(Player::ResetBaseType::Merge);
        return true;
    } catch (const std::exception& error) {
        GameManager::DebugLog(std::string("InitUnits Error : ") + error.what());
        return false;
    }
}

void DataManager::NewGame() {
    player->ResetDatas(Player::ResetBaseType::AllReplace);
    SaveWithServer(false, false);
}

void DataManager::Reset() {
    // Otherwise a waiting save could still start, or an open retry dialog could upload again.
    AbandonSaves();
    isFirstPlay = false;
    mailDatas.clear();
    rankInfos.clear();
    ranks.clear();
    worldBossInfos.clear();
    // Or the emptied lists would pass for recent downloads.
    mailUpdateDateTime = worldBossUpdateDateTime = kLongAgo;
    Player::ResetActions();
}

std::string DataManager::Save() {
    // The counter lives outside the player and must be copied in before the document is made;
    // IsAhead and InitUnits rely on it after the next load.
    player->lastCreatedId = Unit::lastCreatedId;
    player->deviceDateTime = Clock::Get().UtcNow();
    // Read once, so that writing the copy and saving the preferences go together.
    const bool keepsLocalCopy = IsLocalCopyEnabled();
    std::string document = keepsLocalCopy ? SaveJson(SaveKey + PlayerIdText(), player) : ConvertDataToJson(player);
    if (keepsLocalCopy) Platform::Get().preferences.Save();
    if (GameManager::isDebug()) {
        GameManager::DebugLog("Save Data Length : " + std::to_string(StringExtension::Length(document)) +
                              " Id:" + PlayerIdText());
    }
    return document;
}

void DataManager::SaveWithServer(bool retry, bool disableInteraction, Action successAction) {
    // This upload carries the current state, so a waiting one is no longer needed.
    StopSaveServerDelay();
    protocol::SavePlayer::Body body{.saveData = Save(), .lastLoginTime = CurrentAccount().lastLoginTime};
    player->SealLogs();
    ++saveProgressCount;

    const auto onReply = [=, this](const NetworkData& reply) {
        const int code = Digest(reply, [&] { AcceptSaveReply(reply); });
        // The message box appears once, as the flag is touched only for this code and Reset does
        // not clear it.
        if (code == protocol::Code::TooLarge && !std::exchange(hasToldSaveTooLarge, true)) {
            QZMsgBox::Show(
                Localization::Format("진행 상황이 서버가 받을 수 있는 크기를 넘어 서버에 저장되지 않았습니다."));
        }
        // A save that is too large lets the caller go on as after a success and offers no retry.
        // The time of the last server save stays as it was, since AcceptSaveReply has not run.
        if (code == 0 || code == protocol::Code::TooLarge) {
            if (successAction) Log::Contain(successAction);
            EndUpload();
        } else if (retry) {
            // The upload stays counted until the player answers, so DelayedSave keeps waiting
            // behind the dialog.
            OfferSaveRetry(successAction);
        } else {
            EndUpload();
        }
    };
    Api::Send<protocol::SavePlayer>(std::move(body), onReply, {.showsBusy = disableInteraction});
}

void DataManager::AcceptSaveReply(const NetworkData& reply) {
    using Reply = protocol::SavePlayer;
    // Without this flag the log stays, and keeps counting towards the limit in SaveIfNeed.
    if (reply.items.GetOr<bool>(Reply::kUpdatedLog))
        player->RemoveLog(reply.items.GetOr<int64_t>(Reply::kLastCreatedId));
    serverSaveDateTime = Clock::Get().UtcNow();
}

void DataManager::OfferSaveRetry(Action successAction) {
    GameManager::TimePause();
    GameManager::ShowNetworkRetryPopup([this, successAction] {
        // A reset to the login may have abandoned the upload while the dialog was open.
        if (saveProgressCount > 0) {
            // Gives back the failed upload's count before the new one adds its own: 1, 0, 1.
            EndUpload();
            SaveWithServer(true, true, successAction);
        }
        // Runs in either case, to match the pause above.
        GameManager::TimeResume();
    });
}

void DataManager::EndUpload() {
    // A reply may come in after AbandonSaves has set the count to 0, and must not take it below.
    if (saveProgressCount > 0) --saveProgressCount;
}

void DataManager::AbandonSaves() {
    StopSaveServerDelay();
    saveProgressCount = 0;
}

void DataManager::SaveWithServerRetry(Action paidAction, Action successAction) {
    LoadingPanel::Instance()->StartProcess();
    UpdateTime([=, this] {
        // If the paid action fails, nothing is uploaded, but the loading panel is still released.
        // Without a paid action the save goes ahead.
        if (!paidAction || Log::Contain(paidAction)) SaveWithServer(true, true, successAction);
        LoadingPanel::Instance()->EndProcess();
    });
}

void DataManager::UpdateTime(Action completedAction) {
    // The reply itself is not used here; the action just waits for it.
    const auto onReply = [completedAction](const NetworkData&) {
        if (completedAction) completedAction();
    };
    Api::Send<protocol::GetTime>({}, onReply, {.needRetry = true});
}

void DataManager::SaveIfNeed() {
    constexpr int kDefaultLogCount = 20;
    constexpr int kDefaultSeconds = 60;
    if (!AccountManager::Instance()->isLogin) return;
    CheckMailEvents();
    // By default 20 log entries are enough on their own, and so is more than 60 seconds since the
    // last accepted save.
    if (std::ssize(player->logs) >= AdminNumber("AutoSaveLogCount", kDefaultLogCount) ||
        SecondsBetween(serverSaveDateTime, Clock::Get().UtcNow()) > AdminNumber("AutoSaveSeconds", kDefaultSeconds)) {
        SaveWithServerDelay();
    }
}

void DataManager::SaveWithServerDelay(float delay) {
    // A new call replaces the waiting one, so several in a row lead to one upload, with the delay
    // counted from the last.
    StopSaveServerDelay();
    delayedSave = StartTask(DelayedSave(delay));
}

void DataManager::StopSaveServerDelay() {
    std::exchange(delayedSave, {}).Stop();
}

Task DataManager::DelayedSave(float delay) {
    // After the delay it checks every 0.2 seconds until no upload is open and the pointer is up.
    // The upload then runs without the busy display, but does offer a retry.
    co_await Seconds{delay};
    while (saveProgressCount != 0 || mouseButtonDown) co_await Seconds{kBusyPollSeconds};
    SaveWithServer(true, false);
}

int DataManager::Digest(const NetworkData& reply, FunctionRef<void()> accept) {
    // A reply with an error never reaches `accept`. The result is 0 only if `accept` succeeded
    // too, so a reply that cannot be digested is handled like a failed request.
    if (reply.errorCode != 0) return reply.errorCode;
    return Log::Contain(accept) ? 0 : Number(protocol::Code::UnreadableReply);
}
