/*
 * Runs the login as a chain in which each step passes the next one along as a callback, ending in
 * `CompleteLogin`. `Then` links the steps that report success or failure, and a failure leads
 * through `AskToRetry` to `ReLogin`, which starts over with a fresh account. The steps share
 * `account`, which they fill in as they go, and `UpdateProgress`, which is kept through retries
 * until the login completes.
 */
#include "core/app/AccountManager.h"

#include <nlohmann/json.hpp>

#include "core/app/GameData.h"
#include "core/app/GameManager.h"
#include "core/app/LoginRequest.h"
#include "core/net/Api.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/records/Account.h"
#include "player/records/BuildInfo.h"
#include "protocol/Codes.h"

namespace {

constexpr float kProgressAtGameData = 0.3f;
constexpr float kProgressAtGuild = 0.6f;
constexpr float kProgressAtSeasons = 0.8f;

std::string LoadingDataText() {
    return Localization::Format("{0} 로딩중...", "DATA");
}

/// What the player is told of a login that was refused; none when it is a case for the network dialog.
std::optional<std::string> RefusalText(int code) {
    if (code == protocol::Code::PlayedUnderAnotherId) {
        return Localization::Format("플레이 하셨던 계정이 있습니다. 사용하셨던 아이디로 로그인 해주세요.");
    }
    if (protocol::IsExpiredLogin(code)) {
        return Localization::Format("로그인 정보가 만료되어 재 로그인이 필요합니다.");
    }
    // The broad test stands last, so that the two cases above keep their own text.
    if (protocol::IsCommand(code)) return Localization::Format("로그인하지 못했습니다. 다시 로그인해 주세요.");
    return std::nullopt;
}

}  // namespace

AccountManager::AccountManager() : account(std::make_shared<Account>()) {}

void AccountManager::BeginLogin(std::string server, Progress updateProgress) {
    UpdateProgress = std::move(updateProgress);
    ReportProgress(0, "LOADING...");

    const BuildInfo& build = *GameManager::Instance()->buildInfo;
    auto& headers = QZHttpManager::Instance()->commonHeaders;
    headers["localCode"] = Localization::localCode();
    headers["versionName"] = build.versionName;
    headers["versionCode"] = build.versionCode;

    // The server has named itself at the login, and a return to town must not undo that.
    if (isLogin) return CompleteLogin();
    account->server = std::move(server);
    GameManager::CheckServerSsl(WhileAlive([this] { UpdateServerAdminSettings(Then(&AccountManager::SocialLogin)); }));
}

void AccountManager::ReLogin() {
    // Copied first, because `Logout` replaces the account that holds it; `UpdateProgress` survives
    // the logout and is handed on.
    const std::string server = account->server;
    Logout();
    BeginLogin(server, UpdateProgress);
}

void AccountManager::Logout() {
    // Ends a sign-in wait still running from `AwaitSignIn`, which would otherwise go on to log in
    // with the new account.
    StopAllTasks();
    account = std::make_shared<Account>();
    Platform::Get().gameServices->SignOut();
    isLogin = false;
}

void AccountManager::ReportProgress(float progress, const std::string& text) const {
    if (UpdateProgress) UpdateProgress(progress, text, "");
}

void AccountManager::AskToRetry() {
    GameManager::ShowNetworkCheckAndRetryPopup(WhileAlive([this] { ReLogin(); }));
}

AccountManager::AfterAction AccountManager::Then(void (AccountManager::*next)()) {
    return WhileAlive([this, next](bool succeeded) { succeeded ? (this->*next)() : AskToRetry(); });
}

void AccountManager::LoginWithServer() {
    const BuildInfo& build = *GameManager::Instance()->buildInfo;
    account->versionCode = build.versionCode;
    account->versionName = build.versionName;
    account->isPaid = account->isFirstPaid = build.isPaid ? 1 : 0;
    ReportProgress(0, Localization::Format("{0} 접속중...", "SERVER"));

    // A copy, so the custom parameters stay as they were for a retry. The account is turned to
    // text here, and later changes to it are not sent.
    protocol::LogIn::Body body = customLoginParameters;
    body.account.json = ToJsonText(*account);
    // Must come before the send, or it would cancel the login request as well.
    QZHttpManager::Instance()->CancelAll();
    DataManager::Instance()->AbandonSaves();
    Api::Send<protocol::LogIn>(body, WhileAlive([this](const NetworkData& reply) { OnLoginReply(reply); }),
                               {.timeout = kLoginTimeoutSeconds});
}

void AccountManager::OnLoginReply(const NetworkData& reply) {
    account->id = 0;
    // A refusal is answered first, as it needs its own text; any other failure goes on to the
    // network dialog. Both ways end in `ReLogin`.
    if (const auto refusal = RefusalText(reply.errorCode)) {
        QZMsgBox::Show(*refusal, "", WhileAlive([this](bool) { ReLogin(); }), Localization::Format("로그인"));
        return;
    }
    if (!AcceptLoginReply(reply, [this](const JsonMap& items) { ReadLoginReply(items); })) return AskToRetry();

    if (account->debug == 1) GameManager::SetDebug(true);
    // Set only now, since the reply may have named another server than the one asked for.
    QZHttpManager::Instance()->commonHeaders["server"] = account->server;
    RememberSocialLogin();
    ReportProgress(kProgressAtGameData, LoadingDataText());
    UpdateGameData(Then(&AccountManager::UpdateGuild), AdminSetting("gameDataVersion"));
}

void AccountManager::ReadLoginReply(const JsonMap& items) {
    using Reply = protocol::LogIn;
    // A reply that leaves the save out must not be taken for a new player's, whose save is null.
    const auto& saveData = items.json().at(std::string(Reply::kSaveData));
    account->saveData = saveData.is_null() ? "" : saveData.get<std::string>();
    account->id = RequireInteger(items, Reply::kAccountId);
    account->debug = static_cast<int>(RequireInteger(items, Reply::kDebug));
    account->mode = RequireText(items, Reply::kMode);
    account->playerId = RequireInteger(items, Reply::kPlayerId);
    account->lastLoginTime = RequireText(items, Reply::kLastLoginTime);
    account->oldLastLoginTime = RequireText(items, Reply::kOldLastLoginTime);
    account->server = RequireText(items, Reply::kServer);
    account->name = std::to_string(account->playerId);
}

void AccountManager::UpdateGuild() {
    ReportProgress(kProgressAtGuild, LoadingDataText());
    // Code 0 is the only success; any other takes the retry path of `Then`.
    GuildLink::Get().UpdateGuildInfo([next = Then(&AccountManager::UpdateSeasons)](int code) { next(code == 0); });
}

void AccountManager::UpdateSeasons() {
    ReportProgress(kProgressAtSeasons, LoadingDataText());
    DataManager::Instance()->UpdateRankInfos(
        false, [next = Then(&AccountManager::CompleteLogin)](int code) { next(code == 0); });
}

void AccountManager::CompleteLogin() {
    // Set before the event, so listeners already see the player as logged in.
    isLogin = true;
    UpdateProgress = nullptr;
    // A listener may log out and so replace `account`; this second owner keeps the object alive
    // until the event has returned.
    const std::shared_ptr<Account> loggedIn = account;
    LoginSuccessEvent(*loggedIn);
}
