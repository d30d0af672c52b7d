/*
 * Hands the kingdom's tile and structure tables to GameDataTables. Locking and installing must use
 * the same type and key pairs, so a changed key belongs in both methods.
 */
#include "guild/GuildGameLink.h"

#include "core/app/GameDataTables.h"
#include "guild/kingdom/KdStructureBase.h"
#include "guild/kingdom/KdTileBase.h"

void GuildGameLink::LockKingdomBases(JsonMap& gameData) {
    GameDataTables::Lock<KdTileBase>(gameData, "kdTileBases");
    GameDataTables::Lock<KdStructureBase>(gameData, "kdStructureBases");
}

void GuildGameLink::SetKingdomBases(const JsonMap& gameData) {
    GameDataTables::Install<KdTileBase>(gameData, "kdTileBases");
    GameDataTables::Install<KdStructureBase>(gameData, "kdStructureBases");
}
