/*
 * Keeps the live player's play time, combined item and hero lists, and the logs that wait for the
 * server. Log entries are added or summed, sealed against further summing, and dropped once the
 * server reports the last id it stored. This relies on later entries having higher ids.
 */
#include "player/Player.h"

#include "core/app/AccountManager.h"
#include "core/net/RecordType.h"
#include "player/DataManager.h"
#include "player/QZLog.h"
#include "player/UnitLists.h"
#include "player/stage/StageLog.h"

namespace {

const RecordType<Player> kRecordType("Datas.Player");

/// The admin setting under which stage logs go over the realtime channel, which acknowledges them itself.
constexpr const char* kStreamStageLogs = "kelvorinLog2.3.7";

/// False for a gain and a loss, and for a sum that would not fit.
bool CanSum(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int64_t>;
    // Subtracting from the limit avoids the signed overflow that testing `a + b` would risk. With
    // `a` at 10 below the maximum, 10 still fits and 11 does not.
    if (a > 0) return b >= 0 && b <= Limits::max() - a;
    if (a < 0) return b <= 0 && b >= Limits::min() - a;
    return true;
}

}  // namespace

Player::Player() {
    LockProperties();
}

Player& Player::main() {
    return *DataManager::Instance()->player;
}

void Player::AddElapsedTime(float time) {
    virtualElapsedTime += time;
    realElapsedTime += time;
}

void Player::SetUpgradeValue(const std::string& key, double value) {
    VerifyAction([&] { upgradeLevels[key] = value; });
}

std::vector<std::shared_ptr<Equip>> Player::GetAllEquips() const {
    return Joined(equips, equipsInStore, skinsInStore, petsInStore);
}

std::vector<std::shared_ptr<Creature>> Player::GetAllHeros() const {
    return Joined(heroes, heroesInStore);
}

void Player::AddLog(const std::string& title, int64_t value, const std::string& desc, bool canSum) {
    if (canSum && !logs.empty()) {
        QZLog& last = *logs.back();
        // Adding to a sealed entry could lose the amount, since `RemoveLog` drops it by id.
        // Unsealed gains of 50 and 30 become 80, and a loss of 20 then starts a new entry.
        if (last.id > sealedLogId && last.title == title && last.desc == desc && CanSum(last.value, value)) {
            last.value += value;
            return;
        }
    }
    logs.push_back(std::make_shared<QZLog>(title, value, desc));
}

void Player::SealLogs() {
    if (!logs.empty()) sealedLogId = logs.back()->id;
}

void Player::RemoveLog(int64_t remoteCreatedId) {
    const auto isStored = [&](const auto& entry) { return entry->id <= remoteCreatedId; };
    std::erase_if(logs, isStored);
    if (!AccountManager::Instance()->IsAdminSettingOn(kStreamStageLogs)) std::erase_if(stageLogs, isStored);
    this->remoteCreatedId = remoteCreatedId;
}

void Player::AddStageLog(std::shared_ptr<StageLog> stageLog) {
    stageLogs.push_back(std::move(stageLog));
}
