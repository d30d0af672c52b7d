#pragma once

#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// What the game asks for on its way to the login: the server's clock, the admin settings, the translations and the
/// definition tables.
namespace protocol {

/// Every reply carries the server's clock, so this one has no items.
struct GetTime {
    static constexpr std::string_view kName = "get_time.php";
    static constexpr Access kAccess = Access::Open;
    struct Body {
        void Members(auto&) {}
    };
};

/// The reply's items are the settings of the server's content, each a text.
struct GetAdminSettings {
    static constexpr std::string_view kName = "get_admin_settings.php";
    static constexpr Access kAccess = Access::Open;
    struct Body {
        void Members(auto&) {}
    };
    /// The digests of the translations and of the tables, which tell the game whether its copies are current.
    static constexpr std::string_view kLocalDataVersion = "localDataVersion";
    static constexpr std::string_view kGameDataVersion = "gameDataVersion";
};

/// The translations of one language, which the game keeps for as long as their version lasts: the language and the
/// versions go in the query, so that each has a reply of its own.
struct GetLocalization {
    static constexpr std::string_view kName = "get_localization.php";
    static constexpr Access kAccess = Access::Signed;
    struct Body {
        std::string localDataVersion;
        std::string versionName;
        void Members(auto& visit) {
            visit("localDataVersion", localDataVersion, Loose{});
            visit("versionName", versionName, Loose{});
        }
    };
    static constexpr std::string_view kGameVersionQuery = "game_ver";
    /// The language; without it, the request's "localCode" header says which.
    static constexpr std::string_view kLanguageQuery = "local";
    static constexpr std::string_view kVersionQuery = "ver";
    /// Rows of a "code", the Korean text, and its "text" in the language.
    static constexpr std::string_view kLocalizations = "localizations";
    static constexpr std::string_view kRowCode = "code";
    static constexpr std::string_view kRowText = "text";
    static constexpr std::string_view kSupportLocalCodes = "supportLocalCodes";
    static constexpr std::string_view kSupporters = "supporters";
};

/// The reply's items are the definition tables, by name.
struct GetGameDatas {
    static constexpr std::string_view kName = "get_game_datas.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string gameDataVersion;
        std::string versionName;
        void Members(auto& visit) {
            visit("gameDataVersion", gameDataVersion, Loose{});
            visit("versionName", versionName, Loose{});
        }
    };
};

}  // namespace protocol
