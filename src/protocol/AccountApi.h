#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// The account's endpoints: the login, and what the device tells of its player.
namespace protocol {

struct LogIn {
    static constexpr std::string_view kName = "login_v2.php";
    static constexpr Access kAccess = Access::Signed;
    /// The members of the game's account record that the server reads.
    struct Account {
        /// The device that must have signed the request.
        std::string deviceId;
        /// Bound to the account at its first login; another one is refused.
        std::string socialId;
        /// The language that the player reads, for the server's texts that reach the player later.
        std::string localCode;
        void Members(auto& visit) {
            visit("deviceId", deviceId);
            visit("socialId", socialId);
            visit("localCode", localCode, Loose{});
        }
    };
    struct Body {
        /// A developer's account starts from a copy of this player's save.
        std::optional<std::string> playerId;
        Record<Account> account;
        void Members(auto& visit) {
            visit("playerId", playerId);
            visit("account", account);
        }
    };
    static constexpr std::string_view kAccountId = "accountId";
    /// 1 for a developer's account.
    static constexpr std::string_view kDebug = "debug";
    static constexpr std::string_view kMode = "mode";
    /// The stored save, or null for a new player.
    static constexpr std::string_view kSaveData = "saveData";
    static constexpr std::string_view kPlayerId = "playerId";
    /// The stamp that a save and a reset must carry; it stays the same from login to login.
    static constexpr std::string_view kLastLoginTime = "lastLoginTime";
    static constexpr std::string_view kOldLastLoginTime = "oldLastLoginTime";
    static constexpr std::string_view kServer = "server";
};

struct SetEmail {
    static constexpr std::string_view kName = "set_email.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string email;
        void Members(auto& visit) { visit("email", email); }
    };
};

struct SetPushNotification {
    static constexpr std::string_view kName = "set_push_notification.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string notificationId;
        std::string notificationToken;
        void Members(auto& visit) {
            visit("notificationId", notificationId);
            visit("notificationToken", notificationToken, MaxBytes{4096});
        }
    };
};

}  // namespace protocol
