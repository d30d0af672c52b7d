#pragma once

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "guild/GuildManager.h"
#include "guild/GuildScreens.h"
#include "protocol/GuildApi.h"

/// A logged-in player who has joined the first computer guild, which takes everybody at once, so that the server
/// gives it a unit at that guild's castle.
template <class Game>
class KingdomMember : public Game {
protected:
    KingdomMember() {
        // Again, now that the kingdom's tables have somewhere to go.
        this->LogIn();
        GuildManager& guilds = *GuildManager::Instance();
        int64_t dawnbreak = 0;
        Api::Send<protocol::SearchGuild>({.name = "Dawnbreak"}, [&](const NetworkData& reply) {
            dawnbreak = reply.items.Get<std::vector<std::shared_ptr<Guild>>>(protocol::SearchGuild::kItems).at(0)->id;
        });
        EXPECT_TRUE(this->RunUntil([&] { return dawnbreak != 0; }));
        bool joined = false;
        Api::Send<protocol::JoinGuildRequest>({.guildId = dawnbreak}, [&](const NetworkData&) { joined = true; });
        EXPECT_TRUE(this->RunUntil([&] { return joined; }));
        bool downloaded = false;
        guilds.UpdateGuildInfo([&](int) { downloaded = true; });
        EXPECT_TRUE(this->RunUntil([&] { return downloaded; }));
    }

    GuildLink::Installed<GuildScreens> guildLink;
};
