#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// The player's save on the server: the upload, and the reset that starts a new game.
namespace protocol {

struct SavePlayer {
    static constexpr std::string_view kName = "save_player_v2.php";
    static constexpr Access kAccess = Access::LoggedIn;
    /// The server keeps an upload's body as it came, and finds the save in it again by this name.
    static constexpr std::string_view kSaveData = "saveData";
    struct Body {
        /// The save document as the game writes it; the largest member that the game sends.
        std::string saveData;
        /// The login's stamp, without which a save is refused.
        std::optional<std::string> lastLoginTime;
        void Members(auto& visit) {
            visit(kSaveData, saveData, Loose{});
            visit("lastLoginTime", lastLoginTime, Loose{});
        }
    };
    /// Whether the save carried log entries, and the newest one's id, which the game may drop now.
    static constexpr std::string_view kUpdatedLog = "updatedLog";
    static constexpr std::string_view kLastCreatedId = "lastCreatedId";
};

struct ResetGame {
    static constexpr std::string_view kName = "reset_game.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::optional<std::string> lastLoginTime;
        void Members(auto& visit) { visit("lastLoginTime", lastLoginTime, Loose{}); }
    };
};

}  // namespace protocol
