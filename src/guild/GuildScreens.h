/*
 * Declares the GuildLink implementation through which code that knows only that interface reaches
 * the guild and the kingdom; it has no fields of its own.
 */
#pragma once

#include "player/GuildLink.h"

/// Answers the lower floors from the player's guild.
class GuildScreens : public GuildLink {
public:
    Summary guild() const override;
    double GetItemValue(const std::string& code) const override;
    void UpdateGuildInfo(std::function<void(int)> afterAction) override;
    void RenameMe(const std::string& name) override;
    bool IsKingdomTilePanelOpen() const override;
    bool IsInMyCastle() const override;
    void LockKingdomBases(JsonMap& gameData) override;
    void SetKingdomBases(const JsonMap& gameData) override;
    void ShowMapEditor() override;
};
