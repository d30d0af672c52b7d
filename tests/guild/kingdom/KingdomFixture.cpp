/*
 * Sets up a small kingdom for tests: the constructor reads the tile and structure tables from the
 * content folder, hands them to the guild link, creates the map data on its own node and empties
 * the guild's stock. The makers only build loose objects; these reach the map data when a test
 * passes them to Install. MakeMap lays the ground separately.
 */
#include "guild/kingdom/KingdomFixture.h"

#include <nlohmann/json.hpp>

#include "core/net/QZHttpManager.h"
#include "guild/GuildManager.h"
#include "platform/files/Files.h"

KingdomFixture::KingdomFixture() {
    // The fixture installed the tables before this link was there.
    nlohmann::ordered_json tables;
    // Each file is stored under its own name, so the link receives one object with two keys.
    for (const std::string name : {"kdTileBases", "kdStructureBases"}) {
        tables[name] =
            nlohmann::ordered_json::parse(*ReadWholeFile(ProjectFolder() / "content/tables" / (name + ".json")));
    }
    guildLink.SetKingdomBases(JsonMap(std::move(tables)));
    mapData = Scene::Get().CreateNode("KdMapData")->Add<KdMapData>();
    SetGuildStock(0);
}

KingdomFixture::~KingdomFixture() = default;

// MakeMap(3) passes two 3 by 3 grids: one filled with the tile id, the other with height 1.
void KingdomFixture::MakeMap(int size, int tileId) {
    mapData->InitMapData(
        KdMapData::Grid(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size), tileId)),
        KdMapData::Grid(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size), 1)));
}

void KingdomFixture::SetGuildStock(double amount) {
    // Writes to the manager's live guild, so a guild has to be present before this is called.
    Guild& guild = *GuildManager::Instance()->guild;
    guild.coin = guild.food = guild.artifact = amount;
}

std::shared_ptr<KdStructure> KingdomFixture::MakeStructure(KdStructure::Type type, int guildId, int x, int y,
                                                           KdStructure::Status status) {
    auto structure = MakeAt<KdStructure>(x, y);
    structure->type = type;
    structure->guildId = guildId;
    structure->status = status;
    return structure;
}

// Fields not set here keep the defaults of KdUser. A test that needs a player id, fatigue or rank
// sets it afterwards.
std::shared_ptr<KdUser> KingdomFixture::MakeUnit(int id, int guildId, int x, int y) {
    auto unit = MakeAt<KdUser>(x, y);
    unit->id = id;
    unit->guildId = guildId;
    return unit;
}

std::shared_ptr<KdResource> KingdomFixture::MakeResource(KdResource::Type type, int x, int y, double bonus,
                                                         double remain) {
    auto resource = MakeAt<KdResource>(x, y);
    resource->type = type;
    resource->bonus = bonus;
    resource->remain = remain;
    return resource;
}

void KingdomFixture::Install(std::shared_ptr<KdUser> mine, KdMapData::List<KdStructure> structures,
                             KdMapData::List<KdUser> others, KdMapData::List<KdResource> resources) {
    mapData->myUserInfo = mine;
    // The player's unit is also listed among all units, through the same pointer. Callers leave it
    // out of `others`, or it would be listed twice.
    others.push_back(mine);
    mapData->InitObjects(std::move(resources), std::move(structures), std::move(others), {});
}

DateTime KingdomFixture::SecondsFromNow(double seconds) const {
    // Counts from the server's clock and not the device's; a negative value gives a moment in the
    // past.
    return AddSeconds(QZHttpManager::ServerNow(), seconds);
}
