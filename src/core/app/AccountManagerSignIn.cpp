/*
 * Signs the player in with the game services and settles which social id goes into the account
 * before `LoginWithServer`. `SocialLogin` either finds a sign-in or asks for one, and both ways
 * start `AwaitSignIn`, which repeats `InvokeLoginWithCheckSocial` until it returns true.
 * `socialLoginProgress` is both the progress shown and the measure of how long that wait lasts. An
 * empty social id means a guest, who is told so first. After an accepted login,
 * `RememberSocialLogin` stores the id for a later start.
 */
#include "core/app/AccountManager.h"

#include "core/app/GameManager.h"
#include "core/framework/StringExtension.h"
#include "core/net/Api.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "platform/Platform.h"
#include "player/records/Account.h"
#include "protocol/AccountApi.h"

namespace {

const std::string kSocialIdKey = "SocialId";
const std::string kEmailKey = "Email";

constexpr float kSignedInDelaySeconds = 0.5f;
constexpr float kFirstCheckSeconds = 2;
constexpr float kCheckSeconds = 1;
// The wait ends when the progress reaches 1, so these decide how many checks it lasts.
constexpr float kProgressAfterSuccess = 0.7f;
constexpr float kProgressAfterFailure = 0.95f;
constexpr float kProgressPerCheck = 0.03f;
/// An id this short is a placeholder of the game services.
constexpr int kLongestFalseId = 4;

}  // namespace

bool AccountManager::IsSocialLogin() const {
    return !account->socialId.empty();
}

std::string AccountManager::SocialTypeName() {
    return Localization::Format("게임 프로필");
}

void AccountManager::SocialLogin() {
    Platform& platform = Platform::Get();
    account->deviceId = platform.device.uniqueId();
    account->deviceType = "Android";
    account->localCode = Localization::localCode();
    account->deviceModel = platform.device.model();
    account->notificationOn = 1;

    socialLoginRepeatString = Localization::Format("{0} 접속중...", SocialTypeName());
    ReportProgress(0, socialLoginRepeatString);
    if (platform.gameServices->isAuthenticated()) {
        socialLoginProgress = 1;
        StartTask(AwaitSignIn(kSignedInDelaySeconds));
    } else {
        platform.gameServices->Authenticate(WhileAlive([this](bool succeeded) { OnAuthenticated(succeeded); }));
    }
}

void AccountManager::OnAuthenticated(bool succeeded) {
    GameManager::LogEvent(FormatText("SocicalAuth{0}", succeeded), account->deviceModel,
                          GameManager::DeviceFingerprint());
    // A failed sign-in leaves a short wait: the checks at 0.95 and 0.98 report and return false,
    // and the third, at 1.01, settles the id, about 4 seconds after this callback.
    socialLoginProgress = succeeded ? kProgressAfterSuccess : kProgressAfterFailure;
    if (succeeded) socialLoginRepeatString = Localization::Format("{0} 로딩중...", SocialTypeName());
    StartTask(AwaitSignIn(kFirstCheckSeconds));
}

Task AccountManager::AwaitSignIn(float firstDelay) {
    co_await Seconds{firstDelay};
    while (!InvokeLoginWithCheckSocial()) co_await Seconds{kCheckSeconds};
}

bool AccountManager::InvokeLoginWithCheckSocial() {
    const GameServices& services = *Platform::Get().gameServices;
    const Preferences& preferences = Platform::Get().preferences;
    const std::string storedId = preferences.GetString(kSocialIdKey);
    if (services.isAuthenticated()) {
        const std::string id = services.playerId();
        // Four characters or fewer count as no id, so the player goes on as a guest even when an
        // id is stored.
        account->socialId = StringExtension::Length(id) > kLongestFalseId ? id : "";
    } else if (socialLoginProgress < 1) {
        ReportProgress(socialLoginProgress, socialLoginRepeatString);
        socialLoginProgress += kProgressPerCheck;
        return false;
    } else {
        // The wait ended without a sign-in, so the id of an earlier accepted login is used; with
        // none stored, the player is a guest.
        account->socialId = storedId;
    }

    if (!IsSocialLogin()) {
        ShowGuestNotice();
        // True ends the wait, though the login starts only when the notice is answered; false
        // would show it again each second.
        return true;
    }
    // The stored address belongs to the stored id, so another player on the device does not
    // inherit it.
    if (account->socialId == storedId) account->email = preferences.GetString(kEmailKey);
    if (services.isAuthenticated()) {
        GameManager::DebugLog("social Login Success! ID:" + account->socialId + "\nEmail:" + account->email);
    }
    LoginWithServer();
    return true;
}

void AccountManager::ShowGuestNotice() {
    QZMsgBox::Show(
        Localization::Format(
            "게스트 계정으로 로그인합니다. 게임을 삭제하실 경우 게임 데이터가 손실될 수 있으니 주의해 주세요."),
        "", WhileAlive([this](bool) { LoginWithServer(); }));
}

void AccountManager::RememberSocialLogin() {
    if (!IsSocialLogin()) return;
    Platform::Get().preferences.SetString(kSocialIdKey, account->socialId);
    if (account->email.empty()) GetEmail();
}

void AccountManager::GetEmail() {
    Platform& platform = Platform::Get();
    if (!platform.gameServices->isAuthenticated()) return;
    const std::optional<std::string> email = platform.gameServices->email();
    // The placeholder goes into the account but not into the preferences, so a later login asks
    // for the address again.
    account->email = email.value_or("UnKnown");
    if (!email) return;
    platform.preferences.SetString(kEmailKey, *email);
    platform.preferences.Save();
    Api::Send<protocol::SetEmail>({.email = *email});
}
