#pragma once

#include <memory>
#include <string>
#include <vector>

#include "guild/GuildScreens.h"
#include "guild/kingdom/KdMapData.h"
#include "support/core/GameFixture.h"

/// A logged-in player with the shipped kingdom tables and an empty map data on its own node.
class KingdomFixture : public GameFixture {
protected:
    KingdomFixture();
    ~KingdomFixture() override;

    /// A square map of one land tile at height 1.
    void MakeMap(int size, int tileId = 21);
    /// The player's guild holds this much of each resource.
    void SetGuildStock(double amount);
    /// An object of the map on its cell; the makers below fill in what their kind adds.
    template <class Object>
    static std::shared_ptr<Object> MakeAt(int x, int y) {
        auto object = std::make_shared<Object>();
        object->x = x;
        object->y = y;
        return object;
    }
    static std::shared_ptr<KdStructure> MakeStructure(KdStructure::Type type, int guildId, int x, int y,
                                                      KdStructure::Status status = KdStructure::Status::Idle);
    static std::shared_ptr<KdUser> MakeUnit(int id, int guildId, int x, int y);
    static std::shared_ptr<KdResource> MakeResource(KdResource::Type type, int x, int y, double bonus, double remain);
    /// Installs the objects with `mine` as the player's unit.
    void Install(std::shared_ptr<KdUser> mine, KdMapData::List<KdStructure> structures,
                 KdMapData::List<KdUser> others = {}, KdMapData::List<KdResource> resources = {});
    DateTime SecondsFromNow(double seconds) const;

    GuildLink::Installed<GuildScreens> guildLink;
    Handle<KdMapData> mapData;
};
