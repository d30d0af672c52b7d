/*
 * Loads the game's settings from a JSON resource on first use and keeps them as one shared object
 * that callers may change. Get runs Load, which hands the text to Parse; UseServer later
 * overwrites the addresses in place.
 */
#include "core/app/Settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace {

constexpr std::string_view kFile = "settings.json";

// Each key read here is required: at() throws for an absent one and get_to() for a wrong type, and
// Load turns both into a ResourceError.
Settings Parse(const nlohmann::ordered_json& json) {
    Settings settings;
    const auto read = [&json](const char* name, auto& member) { json.at(name).get_to(member); };
    read("serverDomain", settings.serverDomain);
    read("devServerDomain", settings.devServerDomain);
    read("socketServerDomain", settings.socketServerDomain);
    read("devSocketServerDomain", settings.devSocketServerDomain);
    read("supportEmail", settings.supportEmail);
    read("storePageUrl", settings.storePageUrl);
    read("officialPageUrl", settings.officialPageUrl);
    read("officialPageAppUrl", settings.officialPageAppUrl);
    read("androidStoreUrl", settings.androidStoreUrl);
    read("iosStoreUrl", settings.iosStoreUrl);
    read("attributionId", settings.attributionId);
    read("interstitialAdUnitId", settings.interstitialAdUnitId);
    read("pushApplicationId", settings.pushApplicationId);
    read("chatApplicationId", settings.chatApplicationId);
    read("leaderboards", settings.leaderboards);
    read("achievements", settings.achievements);
    read("noAdsPackId", settings.noAdsPackId);
    read("assemblyName", settings.assemblyName);
    read("iv", settings.iv);
    read("salt", settings.salt);
    read("debugBuild", settings.debugBuild);
    return settings;
}

Settings Load() {
    const std::optional<std::string> text = Resources::ReadText(kFile);
    if (!text) throw ResourceError(kFile, 0, "the file is missing");
    try {
        return Parse(nlohmann::ordered_json::parse(*text));
    } catch (const nlohmann::json::exception& error) {
        throw ResourceError(kFile, 0, error.what());
    }
}

}  // namespace

Settings& Settings::Get() {
    // If Load throws, the static stays uninitialised and the next call reads the file again.
    static Settings settings = Load();
    return settings;
}

void Settings::UseServer(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::invalid_argument("A server's address is http://HOST:PORT or https://HOST, not " + url);
    }
    serverDomain = devServerDomain = url.substr(url.find("//") + 2);
    socketServerDomain = devSocketServerDomain = url;
}
