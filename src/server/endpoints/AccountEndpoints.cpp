#include <charconv>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/WorldBosses.h"
#include "server/storage/Saves.h"

namespace server {
namespace {

constexpr size_t kMaxPushTokenBytes = 4096;
constexpr size_t kMaxLanguageBytes = 16;

/// The server cannot verify a social id, so it never finds an account by one: the first is bound to the device.
void BindSocialId(Account& account, const std::string& socialId) {
    if (account.socialId.empty()) account.socialId = socialId;
    if (!socialId.empty() && socialId != account.socialId) {
        throw Refusal(Code::PlayedUnderAnotherId, "This device's account was played under another id");
    }
}

/// A developer may start from a copy of the save of the player that the request names.
std::optional<Account> AccountToCopy(Call& call, const Account& account) {
    if (!account.isDebug) return std::nullopt;
    const std::string text = CheckedText(call.body, "playerId");
    int64_t playerId = 0;
    std::from_chars(text.data(), text.data() + text.size(), playerId);
    return Accounts(call.database).FindByPlayerId(playerId);
}

Json LogIn(Call& call) {
    const Json& sent = MemberOf(call.body, "account");
    const std::string deviceId = CheckedText(sent, "deviceId");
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
    BindSocialId(account, CheckedText(sent, "socialId"));
    // A code that no language has is only of no use, and the login goes on.
    const std::string language = TextOf(sent, "localCode");
    account.language = language.size() <= kMaxLanguageBytes ? language : "";
    const auto copied = AccountToCopy(call, account);
    if (copied) accounts.RenewStamp(account, call.now);
    const auto save = Saves(call.database, copied.value_or(account).id).Current();

    call.issuedToken = accounts.LogIn(account);
    // The computer players' gates of the day are made here, so that the downloads after a login only read.
    WorldBosses{call};
    return {{"accountId", account.id},
            {"debug", account.isDebug ? 1 : 0},
            {"mode", account.mode},
            {"saveData", save ? Json(*save) : Json()},
            {"playerId", account.playerId()},
            {"lastLoginTime", ToText(account.stamp)},
            {"oldLastLoginTime", ToText(account.lastLoginStamp)},
            {"server", kServerName}};
}

Json SetEmail(Call& call) {
    call.database.Execute("UPDATE accounts SET email = ? WHERE id = ?", CheckedText(call.body, "email"),
                          call.account.id);
    return Json::object();
}

Json SetPushNotification(Call& call) {
    call.database.Execute("UPDATE accounts SET notification_id = ?, notification_token = ? WHERE id = ?",
                          CheckedText(call.body, "notificationId"),
                          CheckedText(call.body, "notificationToken", kMaxPushTokenBytes), call.account.id);
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    {"login_v2.php", Access::Signed, LogIn},
    {"set_email.php", Access::LoggedIn, SetEmail},
    {"set_push_notification.php", Access::LoggedIn, SetPushNotification},
};

}  // namespace

constinit const std::span<const Endpoint> kAccountEndpoints = kEndpoints;

}  // namespace server
