#include <charconv>

#include "protocol/AccountApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/WorldBosses.h"
#include "server/storage/Saves.h"

namespace server {
namespace {

constexpr size_t kMaxLanguageBytes = 16;

/// The server cannot verify a social id, so it never finds an account by one: the first is bound to the device.
void BindSocialId(Account& account, const std::string& socialId) {
    if (account.socialId.empty()) account.socialId = socialId;
    if (!socialId.empty() && socialId != account.socialId) {
        throw Refusal(Code::PlayedUnderAnotherId, "This device's account was played under another id");
    }
}

/// A developer may start from a copy of the save of the player that the request names.
std::optional<Account> AccountToCopy(Call& call, const Account& account, const std::string& text) {
    if (!account.isDebug) return std::nullopt;
    int64_t playerId = 0;
    std::from_chars(text.data(), text.data() + text.size(), playerId);
    return Accounts(call.database).FindByPlayerId(playerId);
}

Json LogIn(Call& call, const protocol::LogIn::Body& body) {
    using Reply = protocol::LogIn;
    const std::string& deviceId = body.account.read.deviceId;
    if (deviceId.empty() || call.signer.value_or(deviceId) != deviceId) {
        throw Refusal(Code::BadRequest, "The account must name the device that signed the request");
    }

    Accounts accounts(call.database);
    if (call.options.IsShortOfDisk() && !accounts.Find(deviceId)) {
        throw Refusal(Code::ShowMessage, "서버의 디스크 공간이 부족해 새 계정을 만들 수 없습니다.");
    }
    if (const auto movedDevice = accounts.Find(deviceId) ? std::nullopt : accounts.MovedDevice(deviceId)) {
        RefuseMovedDevice(call, *movedDevice);
    }
    Account account = accounts.FindOrCreate(deviceId, call.now);
    BindSocialId(account, body.account.read.socialId);
    // A code that no language has is only of no use, and the login goes on.
    const std::string& language = body.account.read.localCode;
    account.language = language.size() <= kMaxLanguageBytes ? language : "";
    const auto copied = AccountToCopy(call, account, body.playerId.value_or(""));
    if (copied) accounts.RenewStamp(account, call.now);
    const auto save = Saves(call.database, copied.value_or(account).id).Current();

    call.issuedToken = accounts.LogIn(account);
    // The computer players' gates of the day are made here, so that the downloads after a login only read.
    WorldBosses{call};
    return {{Reply::kAccountId, account.id},
            {Reply::kDebug, account.isDebug ? 1 : 0},
            {Reply::kMode, account.mode},
            {Reply::kSaveData, save ? Json(*save) : Json()},
            {Reply::kPlayerId, account.playerId()},
            {Reply::kLastLoginTime, ToText(account.stamp)},
            {Reply::kOldLastLoginTime, ToText(account.lastLoginStamp)},
            {Reply::kServer, kServerName}};
}

Json SetEmail(Call& call, const protocol::SetEmail::Body& body) {
    call.database.Execute("UPDATE accounts SET email = ? WHERE id = ?", body.email, call.account.id);
    return Json::object();
}

Json SetPushNotification(Call& call, const protocol::SetPushNotification::Body& body) {
    call.database.Execute("UPDATE accounts SET notification_id = ?, notification_token = ? WHERE id = ?",
                          body.notificationId, body.notificationToken, call.account.id);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::LogIn, LogIn>(),
    Serve<protocol::SetEmail, SetEmail>(),
    Serve<protocol::SetPushNotification, SetPushNotification>(),
};

}  // namespace

constinit const std::span<const Endpoint> kAccountEndpoints = kEndpoints;

}  // namespace server
