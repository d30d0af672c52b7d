#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/SaveApi.h"
#include "server/Json.h"

namespace server {

/// How far a game has come. It never falls while one login lasts, so it orders that login's uploads.
struct Progress {
    int64_t lastUnitId = 0;
    double secondsPlayed = 0;
};

/// A player's save: the text, which is sent back untouched, and the little that the server reads in it.
struct SaveDocument {
    std::string text;
    /// The text as it is stored: a gzip stream of a JSON object whose "saveData" is the text, which is an upload's
    /// body as the game packed it. So a save is packed once, by the game, and the serving thread writes a fifth of
    /// its bytes.
    std::string packed;
    /// Of the text.
    uint32_t checksum = 0;
    /// The member of an upload's body that holds the save.
    static constexpr std::string_view kSaveMember = protocol::SavePlayer::kSaveData;
    std::optional<Progress> progress;
    int topClearStage = 0;
    /// The hero scrolls that the player has gathered in all, which its guild shows.
    double heroScrolls = 0;
    /// Without markup; empty when the save names nobody.
    std::string userName;
    Json logs;
    Json stageLogs;

    /// None unless the text is a player that the game could load. Without `packed`, the text is packed here.
    static std::optional<SaveDocument> Read(std::string text, const std::string& assemblyName,
                                            std::optional<std::string> packed = std::nullopt);
    /// The text that a stored `packed` holds; none when it cannot be read.
    static std::optional<std::string> Unpack(std::string_view packed);

    /// None when the transaction log is empty.
    std::optional<int64_t> NewestLogId() const;
};

}  // namespace server
