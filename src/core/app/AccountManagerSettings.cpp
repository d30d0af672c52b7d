#include "core/app/AccountManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "core/app/LoginRequest.h"
#include "core/framework/StringExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/net/TextMap.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "player/records/BuildInfo.h"

namespace {

bool RequireBool(const JsonMap& items, const std::string& name) {
    const std::string text = RequireText(items, name);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    throw std::invalid_argument(name + " is neither true nor false");
}

void InstallTranslations(const JsonMap& items) {
    std::vector<Localization::Entry> entries;
    for (const JsonMap& row : items.Get<std::vector<JsonMap>>("localizations")) {
        entries.push_back({RequireText(row, "code"), row.GetOr<std::string>("text")});
    }
    Localization::SetSupportInfo(items.Get<std::vector<std::string>>("supportLocalCodes"),
                                 items.GetOr<std::string>("supporters"));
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
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "get_admin_settings.php", {}, WhileAlive(onReply));
}

void AccountManager::ApplyAdminSettings(const JsonMap& items) {
    const int timeout = ToInt(RequireInteger(items, "networkTimeout"));
    if (timeout <= 0) throw std::invalid_argument("networkTimeout is not positive");
    const bool needVerifyBody = RequireBool(items, "needVerifyBody");
    for (const char* version : {"localDataVersion", "gameDataVersion"}) {
        if (RequireText(items, version).empty()) throw std::invalid_argument(std::string(version) + " is empty");
    }

    serverAdminSettings.clear();
    for (const auto& [key, value] : items.json().items()) {
        serverAdminSettings[key] = value.is_structured() ? value.dump() : items.GetOr<std::string>(key);
    }
    QZHttpManager::Instance()->defaultTimeout = timeout;
    QZHttpManager::Instance()->needVerifyBody = needVerifyBody;
}

void AccountManager::UpdateLocalization(AfterAction afterAction, const std::string& localDataVersion) {
    const std::string& versionName = GameManager::Instance()->buildInfo->versionName;
    const std::string url =
        FormatText("{0}get_localization.php?game_ver={1}&local={2}&ver={3}", GameManager::GetServerUrl(),
                   StringExtension::EscapeURL(versionName), StringExtension::EscapeURL(Localization::localCode()),
                   StringExtension::EscapeURL(localDataVersion));
    const JsonMap body = JsonMap().Set("localDataVersion", localDataVersion).Set("versionName", versionName);

    const auto onReply = [=](const NetworkData& reply) {
        const bool succeeded = AcceptLoginReply(reply, &InstallTranslations);
        if (!succeeded) QZHttpManager::Instance()->ForgetCached(url, body);
        afterAction(succeeded);
    };
    QZHttpManager::Instance()->Request(url, body, onReply, false, QZHttpManager::CachePolicy::Permanent,
                                       kLoginTimeoutSeconds);
}
