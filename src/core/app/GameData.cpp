#include "core/app/GameData.h"

#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/GameDataTables.h"
#include "core/app/GameManager.h"
#include "core/app/LoginRequest.h"
#include "core/net/Api.h"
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
#include "protocol/LaunchApi.h"

namespace {

using namespace GameDataTables;

/// A table of the game data and what its rows are handed to.
struct Table {
    const char* name;
    /// Gives the rows their record keys. Null for the tables that are only shown (notices, names and tips), whose rows
    /// get none, and for the kingdom's.
    void (*lock)(JsonMap& tables, const std::string& name);
    /// Null for the kingdom's tables, which belong to the guild's floor: its link keys and installs them both.
    void (*install)(const JsonMap& tables, const std::string& name);
};

/// Every table, in the order of installing; the reply must have each, if only as null.
constexpr Table kTables[] = {
    {"upgradeBases", Lock<UpgradeBase>, Install<UpgradeBase>},
    {"skillBases", Lock<SkillBase>, Install<SkillBase>},
    {"equipBases", Lock<EquipBase>, Install<EquipBase>},
    {"runeBases", Lock<RuneBase>, Install<RuneBase>},
    {"creatureBases", Lock<CreatureBase>, Install<CreatureBase>},
    {"rewardBases", Lock<RewardBase>, Install<RewardBase>},
    {"noticeBases", nullptr, Install<NoticeBase>},
    {"nameBases", nullptr, Install<NameBase>},
    {"tipBases", nullptr, Install<TipBase>},
    {"kdTileBases", nullptr, nullptr},
    {"kdStructureBases", nullptr, nullptr},
};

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
    Api::Send<protocol::GetGameDatas>({.gameDataVersion = gameDataVersion, .versionName = versionName}, onReply,
                                      {.timeout = kLoginTimeoutSeconds});
}

void LockGameData(JsonMap& tables) {
    for (const Table& table : kTables) {
        if (table.lock) table.lock(tables, table.name);
    }
    GuildLink::Get().LockKingdomBases(tables);
}

void LoadGameData(const JsonMap& tables) {
    for (const Table& table : kTables) {
        if (table.install) {
            table.install(tables, table.name);
        } else {
            RequireTable(tables, table.name);
        }
    }
    GuildLink::Get().SetKingdomBases(tables);
}
