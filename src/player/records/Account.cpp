/*
 * Lists the login record's fields and answers which ads are switched off, by searching the flag
 * text in mode. An empty mode switches off neither kind.
 */
#include "player/records/Account.h"

#include "core/net/RecordType.h"

namespace {

const RecordType<Account> kRecordType("Datas.Account");

// The closing ";" is part of the search, so a longer flag that merely begins with the same words
// does not match.
constexpr std::string_view kNoInterstitialAdsFlag = "NoInterstitialAds;";
constexpr std::string_view kNoVideoAdsFlag = "NoVideoAds;";

}  // namespace

bool Account::IsNoInterstitialAds() const {
    return mode.find(kNoInterstitialAdsFlag) != std::string::npos;
}

bool Account::IsNoVideoAds() const {
    return mode.find(kNoVideoAdsFlag) != std::string::npos;
}

void Account::Fields(FieldVisitor& visit) {
    // The members oldLastLoginTime, saveData and playerId are left out of this list on purpose, as
    // they only travel from the server.
    QZData::Fields(visit);
    visit("id", id);
    visit("email", email);
    visit("name", name);
    visit("server", server);
    visit("socialId", socialId);
    visit("socialToken", socialToken);
    visit("localCode", localCode);
    visit("iconImageUrl", iconImageUrl);
    visit("profileImageUrl", profileImageUrl);
    visit("password", password);
    visit("deviceType", deviceType);
    visit("deviceModel", deviceModel);
    visit("deviceId", deviceId);
    visit("notificationId", notificationId);
    visit("notificationOn", notificationOn);
    visit("lastLoginTime", lastLoginTime);
    visit("versionName", versionName);
    visit("versionCode", versionCode);
    visit("totalLogin", totalLogin);
    visit("debug", debug);
    visit("isPaid", isPaid);
    visit("isFirstPaid", isFirstPaid);
    visit("mode", mode);
}
