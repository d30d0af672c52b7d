#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/framework/Singleton.h"
#include "core/net/JsonMap.h"
#include "protocol/AccountApi.h"

class NetworkData;
inline namespace Datas {
class Account;
}

/// Holds the account and the admin settings, and runs the login: transport check, admin settings, translations,
/// sign-in, server login, game data, guild and seasons. A step that fails asks the player and starts again.
class AccountManager : public Singleton<AccountManager> {
public:
    /// Gets the share that is done, what is going on and a second line.
    using Progress = std::function<void(float progress, const std::string& text, const std::string& info)>;

    static inline Event<const Account&> LoginSuccessEvent;

    /// Never null; replaced at every logout.
    std::shared_ptr<Account> account;
    bool isLogin = false;
    /// Further members of the login request; the account goes with it.
    protocol::LogIn::Body customLoginParameters;
    std::map<std::string, std::string> serverAdminSettings;

    AccountManager();

    /// When already logged in, it only raises `LoginSuccessEvent`.
    void BeginLogin(std::string server, Progress updateProgress);
    void ReLogin();
    void Logout();
    bool IsSocialLogin() const;
    static std::string SocialTypeName();

    /// Empty when the server did not send it.
    std::string AdminSetting(const std::string& key) const;
    /// Whether the setting is "true" in any letter case.
    bool IsAdminSettingOn(const std::string& key) const;

private:
    using AfterAction = std::function<void(bool succeeded)>;

    void ReportProgress(float progress, const std::string& text) const;
    void AskToRetry();
    /// Goes on with `next` after a step that succeeded, and asks to retry after one that failed.
    AfterAction Then(void (AccountManager::*next)());

    void UpdateServerAdminSettings(AfterAction afterAction);
    void ApplyAdminSettings(const JsonMap& items);
    void UpdateLocalization(AfterAction afterAction, const std::string& localDataVersion);

    void SocialLogin();
    void OnAuthenticated(bool succeeded);
    Task AwaitSignIn(float firstDelay);
    /// False while the sign-in is still awaited.
    bool InvokeLoginWithCheckSocial();
    void ShowGuestNotice();
    void RememberSocialLogin();
    void GetEmail();

    void LoginWithServer();
    void OnLoginReply(const NetworkData& reply);
    void ReadLoginReply(const JsonMap& items);
    void UpdateGuild();
    void UpdateSeasons();
    void CompleteLogin();

    Progress UpdateProgress;
    std::string socialLoginRepeatString;
    float socialLoginProgress = 0;
};
