#include "core/app/GameData.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/GameDataTables.h"
#include "core/app/GameManager.h"
#include "core/app/LoginRequest.h"
#include "core/net/QZHttpManager.h"
#include "model/CreatureBase.h"
#include "model/EquipBase.h"
#include "model/NameBase.h"
#include "model/NoticeBase.h"
#include "model/RewardBase.h"
#include "model/RuneBase.h"
#include "model/SkillBase.h"
#include "model/TipBase.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/records/BuildInfo.h"

namespace {

using namespace GameDataTables;

bool LoadStoredGameData(const std::string& entryName) {
    try {
        const auto stored = DataManager::LoadJson<NetworkData>(entryName, entryName);
        if (stored) LoadGameData(stored->items);
        return stored != nullptr;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The stored game data is of no use: ") + error.what());
        return false;
    }
}

void InstallAndStore(NetworkData reply, const std::string& entryName) {
    LockGameData(reply.items);
    LoadGameData(reply.items);
    DataManager::SaveJson(entryName, reply, entryName);
    Platform::Get().preferences.Save();
}

}  // namespace

void UpdateGameData(std::function<void(bool succeeded)> afterAction, const std::string& gameDataVersion) {
    const std::string& versionName = GameManager::Instance()->buildInfo->versionName;
    const std::string entryName = versionName + "_" + gameDataVersion;
    if (LoadStoredGameData(entryName)) return afterAction(true);

    const auto onReply = [afterAction, entryName](const NetworkData& reply) {
        afterAction(AcceptLoginReply(reply, [&](const JsonMap&) { InstallAndStore(reply, entryName); }));
    };
    QZHttpManager::Instance()->Request(
        GameManager::GetServerUrl() + "get_game_datas.php",
        JsonMap().Set("gameDataVersion", gameDataVersion).Set("versionName", versionName), onReply, false,
        QZHttpManager::CachePolicy::None, kLoginTimeoutSeconds);
}

void LockGameData(JsonMap& tables) {
    Lock<UpgradeBase>(tables, "upgradeBases");
    Lock<SkillBase>(tables, "skillBases");
    Lock<EquipBase>(tables, "equipBases");
    Lock<CreatureBase>(tables, "creatureBases");
    Lock<RuneBase>(tables, "runeBases");
    Lock<RewardBase>(tables, "rewardBases");
    GuildLink::Get().LockKingdomBases(tables);
}

void LoadGameData(const JsonMap& tables) {
    Install<UpgradeBase>(tables, "upgradeBases");
    Install<SkillBase>(tables, "skillBases");
    Install<EquipBase>(tables, "equipBases");
    Install<RuneBase>(tables, "runeBases");
    Install<CreatureBase>(tables, "creatureBases");
    Install<RewardBase>(tables, "rewardBases");
    Install<NoticeBase>(tables, "noticeBases");
    Install<NameBase>(tables, "nameBases");
    Install<TipBase>(tables, "tipBases");
    RequireTable(tables, "kdTileBases");
    RequireTable(tables, "kdStructureBases");
    GuildLink::Get().SetKingdomBases(tables);
}
