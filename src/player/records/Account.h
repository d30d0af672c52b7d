#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/QZData.h"

inline namespace Datas {

/// The login record: the client fills it in and sends it, and the reply completes it.
class Account : public QZData {
public:
    int64_t id = 0;
    std::string email;
    std::string name;
    std::string server;
    /// Empty for a guest.
    std::string socialId;
    std::string socialToken;
    std::string localCode;
    std::string iconImageUrl;
    std::string profileImageUrl;
    std::string password;
    std::string deviceType;
    std::string deviceModel;
    std::string deviceId;
    std::string notificationId;
    int notificationOn = 0;
    /// The server's stamp of this login, which every save carries.
    std::optional<std::string> lastLoginTime;
    std::string versionName;
    std::string versionCode;
    int totalLogin = 0;
    /// 1 marks a debug account.
    int debug = 0;
    int isPaid = 0;
    int isFirstPaid = 0;
    /// The account's flags, each ending in ";".
    std::string mode;

    // These come with the login reply and never travel back.
    std::optional<std::string> oldLastLoginTime;
    /// The server's save document; empty once it has been loaded, and for a new player.
    std::string saveData;
    int64_t playerId = 0;

    bool IsNoInterstitialAds() const;
    bool IsNoVideoAds() const;
    bool IsVipEvent() const { return true; }

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
