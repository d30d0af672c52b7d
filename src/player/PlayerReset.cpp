/*
 * Resets the player's record to the extent that ResetBaseType asks for, and readies a record for
 * play. AllReplace wipes the progress and builds a new game, Return ends the expedition and counts
 * the next one, and Merge fills in upgrade and quest rows that the record lacks. Init then
 * rebuilds what is derived from the stored units, except after a Return. The order of the steps
 * matters, since later ones read the levels, heroes and dates that earlier ones set.
 */
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/UnitLists.h"
#include "player/records/Account.h"
#include "player/records/BuildInfo.h"

namespace {

constexpr int kStartingBagSize = 20;

std::shared_ptr<Creature> MakeStartingHero(Creature::HeroCode code, int grade, const std::vector<std::string>& skills) {
    auto hero = std::make_shared<Creature>(EnumName(code), Creature::Side::Left, Creature::Type::Battle, 0, grade);
    hero->AddPassiveSkills(skills);
    // Runs after the skills are added, so that the abilities are worked out with them in place.
    hero->CalculateAbility();
    return hero;
}

/// The stat upgrades that are bought with gold last for one expedition.
bool EndsWithExpedition(const UpgradeBase& row) {
    // Both conditions must hold: a "Stat" row priced in another jewel keeps its level on a Return.
    return row.jewelType == Jewel::Type::Gold && row.code.ends_with("Stat");
}

// Takes anything that has a clear() method, so a string such as lastMiniBossCode can share a call
// with other containers.
template <class... Containers>
void Clear(Containers&... containers) {
    (containers.clear(), ...);
}

}  // namespace

void Player::ResetDatas(ResetBaseType resetBaseType) {
    VerifyAction([&] {
        // The rows go first, because the store refreshes in StartNewGame read the levels of
        // "HeroBuyRefresh" and "SkinBuyRefresh".
        ResetUpgradeRows(resetBaseType);
        if (resetBaseType == ResetBaseType::AllReplace) StartNewGame();
        if (resetBaseType != ResetBaseType::Merge) EndExpedition();
        if (resetBaseType == ResetBaseType::Return) {
            ++fellowshipCount;
        } else {
            Init();
        }
        // A migration stocks the pet store, but a player who starts over has run them all before.
        if (resetBaseType == ResetBaseType::AllReplace && petsInStore.empty()) RefreshPetStore();
    });
}

void Player::ResetUpgradeRows(ResetBaseType resetBaseType) {
    // A value is fresh for AllReplace in any case, and for Merge only if its code is not in the
    // map yet, so a Merge leaves existing levels and counts alone. For Return nothing is fresh,
    // and only the rows that end with the expedition are set.
    const auto isFreshIn = [&](const TextMap<double>& values, const std::string& code) {
        return resetBaseType == ResetBaseType::AllReplace ||
               (resetBaseType == ResetBaseType::Merge && !values.contains(code));
    };
    for (const auto& [code, row] : DataManager::upgradeBases) {
        if (isFreshIn(upgradeLevels, code) || (resetBaseType == ResetBaseType::Return && EndsWithExpedition(*row))) {
            // ProgressMax rows start full: with a maxLevel of 30 such a row gets 30, where other
            // types get 0.
            upgradeLevels[code] = row->type == UpgradeBase::Type::ProgressMax ? row->maxLevel : 0;
        }
        if (code.starts_with("Quest") && isFreshIn(questValues, code)) questValues[code] = 0;
    }
}

void Player::StartNewGame() {
    ClearProgress();
    userName = AccountManager::Instance()->account->name;
    localHours = DeviceZoneHours();
    fellowshipCount = 1;
    equipMax = kStartingBagSize;

    // The heroes must be in the list before RefreshHeroStore, which looks at their classes to
    // avoid offering them again.
    heroes.push_back(MakeStartingHero(Creature::HeroCode::Berserker, 3, {"HpMax", "PhyicsRes"}));
    heroes.push_back(MakeStartingHero(Creature::HeroCode::Healer, 2, {"CoolSpd"}));
    RefreshHeroStore();
    RefreshEquipStore();
    RefreshSkinStore();
    RefreshHiddenDungeons();

    // A date far in the past makes both checks below see a new day and run their resets at once.
    questDateTime = weekDungeonDateTime = kLongAgo;
    CheckForResetQuestValues();
    CheckForResetWeekDungeon();
}

// What was paid for, what the server sets and the one-time rewards taken outlast a new game.
void Player::ClearProgress() {
    const DateTime now = QZHttpManager::ServerNow();
    lastLoginTime = "";
    debugServerHours = isUserNameInput = 0;
    realElapsedTime = 0;
    previousDateTime = now;
    offensive = defence = explore = equipFind = materialFind = goldFind = 0;
    recommender = lastGuildLogId = 0;
    superPotionRemainTime = powerUpRate = speedUpRate = 0;
    heroScroll = stackedHeroScroll = heroBook = worldCoin = diamond = skyStone = 0;
    equipPiece = wpnStone = armStone = accStone = 0;
    stackedStageCount = topClearStage = 0;

    packageInitTime = AddMonths(now, -1);
    dailyPackStart = dailyPack2Start = weekPackStart = now;
    dailyPackReward = dailyPack2Reward = weekPackReward = weekPackG = 0;
    // One day back, as in a newly constructed PlayerState.
    attendenceLastTime = now - std::chrono::days{1};
    attendenceCurrentNumber = 0;
    eventComeBackDaily = eventNewUserDaily = eventAdventureExprience = -1;
    eventComeBackFirstTime = eventNewUserFirstTime = kEventNotStarted;
    Clear(growthPack1Rewards, growthPack2Rewards, eventUserEventQuestList, eventGottenEventRewardList);

    Clear(heroes, heroesInStore, equips, equipsInStore, skinsInStore, petsInStore);
    Clear(materials, petPieces, runes, newRunes);
    Clear(logs, stageLogs, mailRewardedKeys, worldBossRewardedKeys, randSeeds, equipPvpStateIndexes);
    // The presets are emptied one by one, so the list keeps its length and equipStateIndex 0 stays
    // a valid position.
    for (EquipState& preset : equipStates) preset.clear();
    equipStateIndex = 0;
    levelUpGap = 1;
    gradeBoxFailCounts.assign(kGradeBoxCounters, 0);
}

void Player::EndExpedition() {
    gold = 0;
    stage = 1;
    currentTopClearStage = 0;
    virtualElapsedTime = 0;
    Clear(lastMiniBossCode, stages);
    RefreshHiddenDungeons();
    for (const auto& hero : heroes) {
        // Here the stats are dropped first, and the abilities are then worked out from what
        // remains.
        hero->ResetStat();
        hero->CalculateAbility();
    }
}

void Player::Init() {
    SealLogs();
    for (const auto& equip : GetAllEquips()) {
        equip->Init();
        equip->CalculateAbility();
        // An equipHeroId of 0 means that nobody wears the item. One whose hero is no longer in the
        // list is taken off, before DressHeroes runs.
        if (equip->equipHeroId != 0 && !FindById(heroes, equip->equipHeroId)) equip->ChangeHeroId(0);
    }
    for (const auto& hero : GetAllHeros()) {
        hero->Init();
        hero->CalculateAbility();
    }
    // No shop sells what has lost its definition.
    const auto isUnknown = [](const auto& offer) { return !offer->HasDefinition(); };
    std::erase_if(heroesInStore, isUnknown);
    for (auto* stock : {&equipsInStore, &skinsInStore, &petsInStore}) std::erase_if(*stock, isUnknown);
    // Migrate runs while dataVersion still holds the value the record came with; the current
    // build's name is written only further down.
    Migrate();
    VerifyEquipStates();
    DressHeroes();
    if (const auto kingdom = ValueOr(DataManager::Instance()->ranks, RankInfo::Type::Kingdom))
        UpdateByKingdom(*kingdom);
    dataVersion = GameManager::Instance()->buildInfo->versionName;
    lastLoginTime = AccountManager::Instance()->account->lastLoginTime;
}
