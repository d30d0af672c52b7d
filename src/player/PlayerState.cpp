/*
 * Sets the starting dates of a player's record, derives its record key and names the members that
 * go into the save document. The key is computed from the current balances, stages and rates, plus
 * one total for each covered map or key list. Code that changes a covered member therefore has to
 * go through VerifyAction, while the list in Fields decides what is saved. The two lists are
 * separate: a new member needs an entry in Fields to be stored, and one in GenerateKey only if the
 * key should cover it.
 */
#include "player/PlayerState.h"

#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/RuneDice.h"
#include "player/QZLog.h"
#include "player/stage/Dungeon.h"
#include "player/stage/StageLog.h"

namespace {

// Adds up a map's values without its keys, each passed through ToInt first, so one helper serves
// both the int and the double maps. An empty map gives 0.
template <class Value>
int64_t SumOfValues(const TextMap<Value>& map) {
    int64_t sum = 0;
    for (const auto& [key, value] : map) sum += ToInt(value);
    return sum;
}

// Adds the low 32 bits of each key, read as a signed number: 4294967297, which is 2^32 + 1, counts
// as 1, and 4294967295 counts as -1. The total itself is kept in 64 bits.
int64_t SumOfLowHalves(const std::vector<int64_t>& keys) {
    int64_t sum = 0;
    for (const int64_t key : keys) sum += static_cast<int32_t>(key);
    return sum;
}

}  // namespace

PlayerState::PlayerState() {
    // One reading of the server's time serves all the dates below, so they agree with each other.
    // The other members get their starting values in the class definition.
    const DateTime now = QZHttpManager::ServerNow();
    packageInitTime = AddMonths(now, -1);
    dailyPackStart = dailyPack2Start = weekPackStart = now;
    // A day back, so that the last attendance does not fall on the day the record is made.
    attendenceLastTime = now - std::chrono::days{1};
    questDateTime = weekDungeonDateTime = previousDateTime = now;
    weekDungeonSelectedDayOfWeek = DeviceDayOfWeek(now);
    // This one comes from the device's own clock, unlike the server time used above.
    deviceDateTime = Clock::Get().UtcNow();
}

std::string PlayerState::GenerateKey() const {
    // Maps and key lists enter as a single number: materials of 3 and 4 contribute 7. Members left
    // out here, such as stackedHeroScroll and levelUpGap, have no influence on the key.
    return RecordKey::Of(gold, worldCoin, heroScroll, heroBook, diamond, equipPiece, wpnStone, armStone, accStone,
                         skyStone, money, stage, currentTopClearStage, topClearStage, superPotionRemainTime,
                         powerUpRate, speedUpRate, SumOfValues(materials), SumOfValues(runes), SumOfValues(petPieces),
                         SumOfValues(upgradeLevels), SumOfValues(questValues), SumOfLowHalves(mailRewardedKeys),
                         SumOfLowHalves(worldBossRewardedKeys));
}

void PlayerState::Fields(FieldVisitor& visit) {
    // The base class lists its own fields first. In the entries below, the text is the member's
    // name in the save document, so renaming a member in the code should leave the text as it is,
    // or values saved under the old name are no longer found.
    QZData::Fields(visit);
    visit("gold", gold);
    visit("worldCoin", worldCoin);
    visit("heroScroll", heroScroll);
    visit("stackedHeroScroll", stackedHeroScroll);
    visit("heroBook", heroBook);
    visit("diamond", diamond);
    visit("equipPiece", equipPiece);
    visit("wpnStone", wpnStone);
    visit("armStone", armStone);
    visit("accStone", accStone);
    visit("skyStone", skyStone);
    visit("money", money);
    visit("packageInitTime", packageInitTime);
    visit("dailyPackStart", dailyPackStart);
    visit("dailyPack2Start", dailyPack2Start);
    visit("dailyPackReward", dailyPackReward);
    visit("dailyPack2Reward", dailyPack2Reward);
    visit("growthPack1Rewards", growthPack1Rewards);
    visit("growthPack2Rewards", growthPack2Rewards);
    visit("weekPackStart", weekPackStart);
    visit("weekPackReward", weekPackReward);
    visit("weekPackG", weekPackG);
    visit("fellowshipCount", fellowshipCount);
    visit("attendenceLastTime", attendenceLastTime);
    visit("attendenceCurrentNumber", attendenceCurrentNumber);
    visit("eventUserEventQuestList", eventUserEventQuestList);
    visit("eventGottenEventRewardList", eventGottenEventRewardList);
    visit("eventComeBackDaily", eventComeBackDaily);
    visit("eventComeBackFirstTime", eventComeBackFirstTime);
    visit("eventNewUserDaily", eventNewUserDaily);
    visit("eventNewUserFirstTime", eventNewUserFirstTime);
    visit("eventAdventureExprience", eventAdventureExprience);
    visit("stage", stage);
    visit("currentTopClearStage", currentTopClearStage);
    visit("stackedStageCount", stackedStageCount);
    visit("topClearStage", topClearStage);
    visit("virtualElapsedTime", virtualElapsedTime);
    visit("realElapsedTime", realElapsedTime);
    visit("equipMax", equipMax);
    visit("questDateTime", questDateTime);
    visit("weekDungeonSelectedDayOfWeek", weekDungeonSelectedDayOfWeek);
    visit("weekDungeonDateTime", weekDungeonDateTime);
    visit("weekDungeonRewards", weekDungeonRewards);
    visit("weekDungeonTry", weekDungeonTry);
    visit("lastCreatedId", lastCreatedId);
    visit("remoteCreatedId", remoteCreatedId);
    visit("powerUpRate", powerUpRate);
    visit("speedUpRate", speedUpRate);
    visit("superPotionRemainTime", superPotionRemainTime);
    visit("overwrite", overwrite);
    visit("isIgnoreRank", isIgnoreRank);
    visit("previousDateTime", previousDateTime);
    visit("logs", logs);
    visit("stageLogs", stageLogs);
    visit("dataVersion", dataVersion);
    visit("userName", userName);
    visit("isUserNameInput", isUserNameInput);
    visit("offensive", offensive);
    visit("defence", defence);
    visit("explore", explore);
    visit("equipFind", equipFind);
    visit("materialFind", materialFind);
    visit("goldFind", goldFind);
    visit("recommender", recommender);
    visit("lastMiniBossCode", lastMiniBossCode);
    visit("deviceDateTime", deviceDateTime);
    visit("lastLoginTime", lastLoginTime);
    visit("localHours", localHours);
    visit("debugServerHours", debugServerHours);
    visit("gradeBoxFailCounts", gradeBoxFailCounts);
    visit("runeBoxFailCount", runeBoxFailCount);
    // This map and the three below it count towards the record key by their totals, but are saved
    // here with every code and value.
    visit("upgradeLevels", upgradeLevels);
    visit("questValues", questValues);
    visit("materials", materials);
    visit("petPieces", petPieces);
    visit("runes", runes);
    visit("newRunes", newRunes);
    visit("notiRewardedKeys", notiRewardedKeys);
    visit("mailRewardedKeys", mailRewardedKeys);
    visit("worldBossRewardedKeys", worldBossRewardedKeys);
    visit("lastGuildLogId", lastGuildLogId);
    visit("heroes", heroes);
    visit("heroesInStore", heroesInStore);
    visit("equips", equips);
    visit("equipsInStore", equipsInStore);
    visit("skinsInStore", skinsInStore);
    visit("petsInStore", petsInStore);
    visit("hiddenDungeons", hiddenDungeons);
    visit("randSeeds", randSeeds);
    visit("equipStates", equipStates);
    visit("equipStateIndex", equipStateIndex);
    visit("equipPvpStateIndexes", equipPvpStateIndexes);
    visit("levelUpGap", levelUpGap);
}
