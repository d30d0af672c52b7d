#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    /// The text as it is stored, packed, and its checksum: both made where the save is read, before the
    /// transaction, so that the serving thread only writes a fifth of the bytes.
    std::string packed;
    uint32_t checksum = 0;
    std::optional<Progress> progress;
    int topClearStage = 0;
    Json logs;
    Json stageLogs;

    /// None unless the text is a player that the game could load.
    static std::optional<SaveDocument> Read(std::string text, const std::string& assemblyName);

    /// None when the transaction log is empty.
    std::optional<int64_t> NewestLogId() const;
};

}  // namespace server
