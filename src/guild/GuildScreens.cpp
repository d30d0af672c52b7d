/*
 * Forwards the calls of the GuildLink interface to the guild's singletons and to the kingdom's
 * map, tile panel and data tables. It keeps no state, so an answer is as current as the object
 * asked.
 */
#include "guild/GuildScreens.h"

#include "core/app/GameDataTables.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapEditor.h"
#include "guild/kingdom/KdStructureBase.h"
#include "guild/kingdom/KdTileActionPanel.h"
#include "guild/kingdom/KdTileBase.h"

// The values are given by position and must follow the field order of Summary. The manager's guild
// is dereferenced unchecked, so it must be set.
GuildLink::Summary GuildScreens::guild() const {
    const Guild& guild = *GuildManager::Instance()->guild;
    return {guild.name, guild.markCode, guild.level, guild.id};
}

// A code without an item counts as 0.
double GuildScreens::GetItemValue(const std::string& code) const {
    const auto& items = GuildManager::Instance()->items;
    const auto item = items.find(code);
    return item == items.end() ? 0 : item->second->value;
}

void GuildScreens::UpdateGuildInfo(std::function<void(int)> afterAction) {
    GuildManager::Instance()->UpdateGuildInfo(std::move(afterAction));
}

void GuildScreens::RenameMe(const std::string& name) {
    GuildManager::Instance()->RenameMe(name);
}

// IsInstanced comes first, so without a panel the answer is false and Instance() is not reached.
bool GuildScreens::IsKingdomTilePanelOpen() const {
    return KdTileActionPanel::IsInstanced() && KdTileActionPanel::Instance()->node().IsActive();
}

bool GuildScreens::IsInMyCastle() const {
    return KdMapData::IsInstanced() && KdMapData::Instance()->IsInMyCastle();
}

// Type and key of each table must match those in SetKingdomBases, which reads the same map layout.
void GuildScreens::LockKingdomBases(JsonMap& gameData) {
    GameDataTables::Lock<KdTileBase>(gameData, "kdTileBases");
    GameDataTables::Lock<KdStructureBase>(gameData, "kdStructureBases");
}

void GuildScreens::SetKingdomBases(const JsonMap& gameData) {
    GameDataTables::Install<KdTileBase>(gameData, "kdTileBases");
    GameDataTables::Install<KdStructureBase>(gameData, "kdStructureBases");
}

void GuildScreens::ShowMapEditor() {
    KdMapEditor::Show();
}
