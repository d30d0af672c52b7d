#pragma once

#include <map>
#include <string>

/// What differs between builds of the game: "settings.json" of the resources.
struct Settings {
    /// The web hosts, without a scheme, and the realtime addresses, with one; "dev" is for debug accounts.
    std::string serverDomain;
    std::string devServerDomain;
    std::string socketServerDomain;
    std::string devSocketServerDomain;
    std::string supportEmail;
    /// The package's name is appended to it.
    std::string storePageUrl;
    /// The game's official page, as a web page and as a link for its app.
    std::string officialPageUrl;
    std::string officialPageAppUrl;
    /// The stores' pages of the game, which a shared invitation names.
    std::string androidStoreUrl;
    std::string iosStoreUrl;
    std::string attributionId;
    std::string interstitialAdUnitId;
    std::string pushApplicationId;
    /// The hosted guild chat's.
    std::string chatApplicationId;
    /// Ids of the game services, by the game's own names for them.
    std::map<std::string, std::string> leaderboards;
    std::map<std::string, std::string> achievements;
    /// The store's identifier of the no-ads pack, which is also the code of its upgrade row.
    std::string noAdsPackId;
    std::string assemblyName;
    std::string iv;
    std::string salt;
    /// Starts in debug mode, with the developer's server panel on the title.
    bool debugBuild = false;

    /// Read on first use. Throws `ResourceError`.
    static Settings& Get();

    /// Sends all accounts to one server, given as "http://host:port" or "https://host". Throws `std::invalid_argument`.
    void UseServer(std::string url);
};
