#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Link.h"

class JsonMap;

/// What the lower floors need of the guild and the kingdom above them. By default there is no guild.
class GuildLink : public Link<GuildLink> {
public:
    struct Summary {
        std::string name;
        std::string markCode;
        int level = 0;
        /// 0 outside a guild.
        int64_t id = 0;
    };

    virtual Summary guild() const { return {}; }
    /// The value of a guild item, such as "ReturnBonus"; 0 when the guild has none.
    virtual double GetItemValue(const std::string& /*code*/) const { return 0; }
    /// Downloads the player's guild and answers with the reply's error code.
    virtual void UpdateGuildInfo(std::function<void(int)> afterAction) { afterAction(0); }
    /// Takes the nickname that the server has just given the player into its own membership.
    virtual void RenameMe(const std::string& /*name*/) {}
    virtual bool IsKingdomTilePanelOpen() const { return false; }
    /// Whether the player's unit stands on its own guild's castle.
    virtual bool IsInMyCastle() const { return false; }
    /// Gives the rows of the two kingdom tables their record keys, in the items of freshly downloaded game data.
    virtual void LockKingdomBases(JsonMap& /*gameData*/) {}
    /// Installs "kdTileBases" and "kdStructureBases" from the items of the game data.
    virtual void SetKingdomBases(const JsonMap& /*gameData*/) {}
    /// The developer's preview of the kingdom's map generator, over the kingdom's map.
    virtual void ShowMapEditor() {}
};
