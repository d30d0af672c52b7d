#pragma once

#include "player/GuildLink.h"

/// What the guild floor answers to the floors below it.
class GuildGameLink : public GuildLink {
public:
    void LockKingdomBases(JsonMap& gameData) override;
    void SetKingdomBases(const JsonMap& gameData) override;
};
