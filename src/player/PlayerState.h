#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/QZData.h"
#include "core/net/TextMap.h"
#include "player/Calendar.h"

inline namespace Datas {

class Creature;
class Dungeon;
class Equip;
class QZLog;
class RuneDice;
class StageLog;

/// What the save document holds. `Player` adds the rules that change it; a field that the record key covers may
/// only be changed inside `VerifyAction`.
class PlayerState : public QZData {
public:
    static constexpr int EquipSetMax = 4;
    static constexpr int kGradeBoxCounters = 6;
    /// The start date of an event that has not begun for this player.
    static constexpr const char* kEventNotStarted = "1999-09-09";

    /// Which hero wears which item: item id to hero id, both as decimal text.
    using EquipState = TextMap<std::string>;

    double gold = 0;
    double worldCoin = 0;
    double heroScroll = 0;
    /// The scrolls held and those spent on heroes.
    double stackedHeroScroll = 0;
    double heroBook = 0;
    double diamond = 0;
    double equipPiece = 0;
    double wpnStone = 0;
    double armStone = 0;
    double accStone = 0;
    double skyStone = 0;
    /// Spent in the store.
    int money = 0;

    DateTime packageInitTime;
    DateTime dailyPackStart;
    DateTime dailyPack2Start;
    int dailyPackReward = 0;
    int dailyPack2Reward = 0;
    std::vector<int> growthPack1Rewards;
    std::vector<int> growthPack2Rewards;
    DateTime weekPackStart;
    int weekPackReward = 0;
    int weekPackG = 0;

    /// Expeditions begun, this one included.
    int fellowshipCount = 0;
    DateTime attendenceLastTime;
    int attendenceCurrentNumber = 0;

    TextMap<int> eventUserEventQuestList;
    std::vector<std::string> eventGottenEventRewardList;
    int eventComeBackDaily = -1;
    std::string eventComeBackFirstTime = kEventNotStarted;
    int eventNewUserDaily = -1;
    std::string eventNewUserFirstTime = kEventNotStarted;
    int eventAdventureExprience = -1;

    int stage = 0;
    /// The highest stage cleared in this expedition.
    int currentTopClearStage = 0;
    int stackedStageCount = 0;
    int topClearStage = 0;
    /// Seconds played in this expedition.
    double virtualElapsedTime = 0;
    /// Seconds played since the new game.
    double realElapsedTime = 0;
    int equipMax = 0;

    DateTime questDateTime;
    DayOfWeek weekDungeonSelectedDayOfWeek = DayOfWeek::Sunday;
    DateTime weekDungeonDateTime;
    std::vector<DayOfWeek> weekDungeonRewards;
    /// The difficulty of the try that is open, or -1.
    int weekDungeonTry = -1;

    /// The unit id counter as of the last save.
    int64_t lastCreatedId = 0;
    /// The last log id that the server acknowledged.
    int64_t remoteCreatedId = 0;

    float powerUpRate = 0;
    float speedUpRate = 0;
    double superPotionRemainTime = 0;

    /// Set by the server: above 0, its save wins over a newer local copy.
    int overwrite = 0;
    int isIgnoreRank = 0;
    /// Where the offline run starts from.
    DateTime previousDateTime;
    /// Both oldest first.
    std::vector<std::shared_ptr<QZLog>> logs;
    std::vector<std::shared_ptr<StageLog>> stageLogs;
    /// The version of the build that last initialised the record.
    std::optional<std::string> dataVersion;
    std::string userName;
    int isUserNameInput = 0;

    // The party's figures when it last arrived at a stage.
    double offensive = 0;
    double defence = 0;
    double explore = 0;
    double equipFind = 0;
    double materialFind = 0;
    double goldFind = 0;

    int64_t recommender = 0;
    std::string lastMiniBossCode;
    DateTime deviceDateTime;
    /// The server's stamp of the login that this save belongs to.
    std::optional<std::string> lastLoginTime;
    /// How far the player's day is ahead of UTC.
    int localHours = 0;
    int debugServerHours = 0;
    std::vector<int> gradeBoxFailCounts = std::vector<int>(kGradeBoxCounters);
    int runeBoxFailCount = 0;

    TextMap<double> upgradeLevels;
    TextMap<double> questValues;
    TextMap<int> materials;
    TextMap<int> petPieces;
    TextMap<int> runes;
    /// Rolled but not yet opened, newest first.
    std::vector<std::shared_ptr<RuneDice>> newRunes;

    std::vector<std::string> notiRewardedKeys;
    std::vector<int64_t> mailRewardedKeys;
    std::vector<int64_t> worldBossRewardedKeys;
    int64_t lastGuildLogId = 0;

    std::vector<std::shared_ptr<Creature>> heroes;
    std::vector<std::shared_ptr<Creature>> heroesInStore;
    /// The bag, worn items included.
    std::vector<std::shared_ptr<Equip>> equips;
    std::vector<std::shared_ptr<Equip>> equipsInStore;
    std::vector<std::shared_ptr<Equip>> skinsInStore;
    std::vector<std::shared_ptr<Equip>> petsInStore;
    std::vector<std::shared_ptr<Dungeon>> hiddenDungeons;

    TextMap<int> randSeeds;
    std::vector<EquipState> equipStates = std::vector<EquipState>(EquipSetMax);
    int equipStateIndex = 0;
    /// The preset of each league, by the league's name.
    TextMap<int> equipPvpStateIndexes;
    int levelUpGap = 1;

    void Fields(FieldVisitor& visit) override;
    std::string GenerateKey() const override;

protected:
    PlayerState();
};

}  // namespace Datas
