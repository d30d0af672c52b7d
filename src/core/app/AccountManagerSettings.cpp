/*
 * Fetches the server's admin settings and then the translations, as the login steps between the
 * transport check and the sign-in. The required values of a reply are checked before it replaces
 * anything, so one that lacks them leaves the earlier settings or translations in place. The
 * settings name the version of the translations to ask for, hence the fixed order, and
 * `afterAction` gets one bool for the pair.
 */
#include "core/app/AccountManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "core/app/LoginRequest.h"
#include "core/framework/StringExtension.h"
#include "core/net/Api.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "player/records/BuildInfo.h"
#include "protocol/LaunchApi.h"

namespace {

// Letter case is ignored but nothing else is: "True" is true, while "1" or "yes" throws, so a
// mistyped setting cannot pass for false.
bool RequireBool(const JsonMap& items, std::string_view name) {
    const std::string text = RequireText(items, name);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    throw std::invalid_argument(std::string(name) + " is neither true nor false");
}

void InstallTranslations(const JsonMap& items) {
    using Reply = protocol::GetLocalization;
    std::vector<Localization::Entry> entries;
    for (const JsonMap& row : items.Get<std::vector<JsonMap>>(Reply::kLocalizations)) {
        // A row must have a code, but may lack its text. All rows are read before `Localization`
        // is touched, so a malformed one changes nothing there.
        entries.push_back({RequireText(row, Reply::kRowCode), row.GetOr<std::string>(Reply::kRowText)});
    }
    Localization::SetSupportInfo(items.Get<std::vector<std::string>>(Reply::kSupportLocalCodes),
                                 items.GetOr<std::string>(Reply::kSupporters));
    Localization::SetLocalizations(entries);
}

}  // namespace

std::string AccountManager::AdminSetting(const std::string& key) const {
    return ValueOr(serverAdminSettings, key);
}

bool AccountManager::IsAdminSettingOn(const std::string& key) const {
    return EqualsIgnoringCase(AdminSetting(key), "true");
}

void AccountManager::UpdateServerAdminSettings(AfterAction afterAction) {
    const auto onReply = [this, afterAction](const NetworkData& reply) {
        if (!AcceptLoginReply(reply, [this](const JsonMap& items) { ApplyAdminSettings(items); }))
            return afterAction(false);
        UpdateLocalization(afterAction, AdminSetting("localDataVersion"));
    };
    Api::Send<protocol::GetAdminSettings>({}, WhileAlive(onReply));
}

void AccountManager::ApplyAdminSettings(const JsonMap& items) {
    const int timeout = ToInt(RequireInteger(items, "networkTimeout"));
    if (timeout <= 0) throw std::invalid_argument("networkTimeout is not positive");
    const bool needVerifyBody = RequireBool(items, "needVerifyBody");
    for (const std::string_view version :
         {protocol::GetAdminSettings::kLocalDataVersion, protocol::GetAdminSettings::kGameDataVersion}) {
        if (RequireText(items, version).empty()) throw std::invalid_argument(std::string(version) + " is empty");
    }

    // Cleared only after the checks above, and not merged, so a setting the server no longer sends
    // is gone.
    serverAdminSettings.clear();
    for (const auto& [key, value] : items.json().items()) {
        // Arrays and objects are kept as compact JSON text, so [1, 2] is stored as "[1,2]".
        serverAdminSettings[key] = value.is_structured() ? value.dump() : items.GetOr<std::string>(key);
    }
    QZHttpManager::Instance()->defaultTimeout = timeout;
    QZHttpManager::Instance()->needVerifyBody = needVerifyBody;
}

void AccountManager::UpdateLocalization(AfterAction afterAction, const std::string& localDataVersion) {
    using Endpoint = protocol::GetLocalization;
    const std::string& versionName = GameManager::Instance()->buildInfo->versionName;
    const Api::Options options{
        .cachePolicy = QZHttpManager::CachePolicy::Permanent,
        .timeout = kLoginTimeoutSeconds,
        .query =
            FormatText("?{0}={1}&{2}={3}&{4}={5}", Endpoint::kGameVersionQuery, StringExtension::EscapeURL(versionName),
                       Endpoint::kLanguageQuery, StringExtension::EscapeURL(Localization::localCode()),
                       Endpoint::kVersionQuery, StringExtension::EscapeURL(localDataVersion))};
    const Endpoint::Body body{.localDataVersion = localDataVersion, .versionName = versionName};

    const auto onReply = [=](const NetworkData& reply) {
        const bool succeeded = AcceptLoginReply(reply, &InstallTranslations);
        // The reply is cached for good, so a bad one must be dropped, or each retry would be given
        // it again.
        if (!succeeded) Api::ForgetCached<Endpoint>(body, options);
        afterAction(succeeded);
    };
    // No `WhileAlive` here: the callback holds copies and no `this`, and `afterAction` brings its
    // own guard from `Then`.
    Api::Send<Endpoint>(body, onReply, options);
}
