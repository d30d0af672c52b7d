#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Creature.h"
#include "model/Jewel.h"
#include "player/PlayerEvents.h"
#include "player/PlayerState.h"

inline namespace Datas {

class EquipBase;
class NameBase;
class Rank;

/// One player: the saved state and every operation that changes it. Operations that remove a record from a list
/// take it by value, so that it is safe to pass the list's own entry.
class Player : public PlayerState, public PlayerEvents {
public:
    static constexpr int HeroBattleMax = 4;
    /// The return to town is offered from this stage on.
    static constexpr int ReturnMinStage = 50;

    enum class ResetBaseType {
        /// A new game.
        AllReplace,
        /// The return to town, which ends the expedition and keeps the collection.
        Return,
        /// A loaded save, brought up to the installed tables.
        Merge,
    };

    /// The expedition's boss stages by level, as decimal text. Not saved.
    TextMap<std::shared_ptr<Stage>> stages;

    Player();

    /// The live player. Never keep it: a load replaces it.
    static Player& main();

    void AddElapsedTime(float time);
    void SetUpgradeValue(const std::string& key, double value);
    /// The bag, then the three stores.
    std::vector<std::shared_ptr<Equip>> GetAllEquips() const;
    /// The owned heroes, then those for hire.
    std::vector<std::shared_ptr<Creature>> GetAllHeros() const;

    // The transaction log

    /// With `canSum`, a run of like entries becomes one.
    void AddLog(const std::string& title, int64_t value, const std::string& desc, bool canSum);
    /// Nothing more is summed into the present entries, since the server may already have them.
    void SealLogs();
    /// Drops what the server has stored: every entry up to that id.
    void RemoveLog(int64_t remoteCreatedId);
    void AddStageLog(std::shared_ptr<StageLog> stageLog);

    // Currencies

    /// A negative count spends; the caller has checked the balance. `jewelCode` names the pet of pet pieces.
    void AddJewel(double count, Jewel::Type jewelType, const std::string& jewelCode, const std::string& log,
                  bool withEvent = true);
    /// For the developer panel: sets every currency and material.
    void ResetJewel(double count);
    double GetJewel(Jewel::Type jewelType, const std::string& jewelCode = "") const;
    std::string GetJewelString(Jewel::Type jewelType) const;
    static std::string GetJewelString(Jewel::Type jewelType, double value);
    static std::string GetJewelColorString(Jewel::Type jewelType, double value, bool isTitle);
    int GetVipPoint() const;
    float GetVipRate() const;
    bool HasNoAdsPack() const;

    // The bag

    /// The caller has checked for room. With `isSaveOnly` nobody is told.
    void AddEquip(std::shared_ptr<Equip> equip, bool isSaveOnly = false);
    bool IsEquipSpace(int space) const;
    /// Slots in use: skins and pets take none, unopened runes one each.
    int GetEquipCount() const;
    int GetEquipMaxCount() const;
    bool IsPossessEquip(const EquipBase& equipBase) const;
    /// Does nothing for an item that is not in the bag.
    void DisassemblyEquip(std::shared_ptr<Equip> equip, float divValue);
    /// For a find that is taken apart before it enters the bag.
    void DisassemblyLooseEquip(const std::shared_ptr<Equip>& equip, float divValue);
    /// Removes an item that a synthesis has used up.
    void SynthesizeEquip(std::shared_ptr<Equip> equip);

    // Heroes

    std::vector<std::shared_ptr<Creature>> GetHeroes(Creature::Type type) const;
    bool IsFullBattleHero() const;
    void SellHero(std::shared_ptr<Creature> creature);
    void MoveHero(std::shared_ptr<Creature> creature, Creature::Type targetType);
    /// The caller has paid.
    void BuyHero(std::shared_ptr<Creature> creature);
    /// A name that no owned hero has, or null.
    std::shared_ptr<NameBase> MakeName(CreatureBase::Gender gender) const;
    int GetHeroMaxCount() const;

    // Materials and runes

    void AddMaterial(const std::string& materialCode, int count, const std::string& log);
    int GetMaterial(const std::string& materialCode) const;
    int GetPetPiece(const std::string& code) const;
    void AddRune(std::shared_ptr<RuneDice> runeDice, bool isSaveOnly = false);
    void OpenRune(std::shared_ptr<RuneDice> runeDice);
    int GetUsableRuneCount(const std::string& code) const;
    /// Combines runes into the next level, at most `upgradeCount` times.
    void UpgradeRune(const std::string& code, int upgradeCount);
    /// Takes a rune for a socket, or gives one back. False when there is none to take.
    bool UseRune(bool isUse, const std::string& code);
    /// Gives a rune up for good. False when there is none.
    bool RemoveRune(const std::string& code);

    // Quests

    void AddQuestValue(const std::string& questKey, double addValue);
    bool IsNeedRewardQuest(const std::string& questKey) const;
    void RewardQuest(const std::string& questKey);

    // The expedition

    /// Boss stages are kept, with their rewards; any other stage is built afresh.
    std::shared_ptr<Stage> GetStage(int lv);
    /// Builds the boss stages that lie ahead.
    void CheckBossStages(int currentStageLevel);
    void ClearStage(int level);
    void MoveStage(int level);
    /// The same seed for the same key and value, until the key is cleared.
    int GetRandSeed(const std::string& key, int value);
    void ClearRandSeed(const std::string& key);
    /// Runs a roll that repeats for a seed above 0, and leaves the shared sequence as it was.
    static void DiceWithRandSeed(int seed, FunctionRef<void()> randAction);
    void RefreshHiddenDungeons();
    void AddPetDungeons();
    static std::shared_ptr<Dungeon> MakeTreasureDungeon(int grade, int index, int indexCount);

    // Days

    /// A moment of the game clock as the player's own clock shows it.
    DateTime ToLocal(DateTime moment) const;
    DateTime LocalNow() const;
    void CheckForResetTimeContents();
    void CheckForResetQuestValues();
    void CheckForResetWeekDungeon();
    void CheckForResetAttendenceValues();
    /// Whether today's attendance box can be taken. Starts a new board after a full one.
    bool IsOnAttendenceEvent();
    void OnSaveAttendenceData();
    /// The dates from `start` to `end`, both included, that fall on `day`.
    static int CountDays(DayOfWeek day, DateTime start, DateTime end);

    // Store stock

    void RefreshHeroStore();
    void RefreshEquipStore();
    void RefreshPetStore();
    void RefreshSkinStore();

    // Equipment presets

    /// Drops the entries of items and heroes that are gone.
    void VerifyEquipStates();
    /// Dresses the heroes as the active preset says.
    void LoadEquipState();
    /// Makes the active preset say what the heroes wear.
    void SaveEquipState();
    /// The id of the hero whom a preset gives the item to, or 0.
    static int64_t WearerIn(const EquipState& preset, const Equip& equip);
    bool ExistsEquipStates(const Equip& equip) const;
    int GetPvpEquipStateIndex(const std::string& key) const;
    /// Lends the entry's heroes and items to the kingdom and takes all others back.
    void UpdateByKingdom(const Rank& rank);

    // New game, return to town and load

    void ResetDatas(ResetBaseType resetBaseType);
    /// Rebuilds what a save does not hold, and migrates the save of an older build.
    void Init();

private:
    /// False when it is not there.
    bool RemoveFromBag(const std::shared_ptr<Equip>& equip);
    void SortHiddenDungeons();
    void AddBossStage(std::shared_ptr<Stage> bossStage);
    bool IsNewDaySince(DateTime moment) const;
    void DressHeroes();
    void ResetUpgradeRows(ResetBaseType resetBaseType);
    void StartNewGame();
    void ClearProgress();
    void EndExpedition();
    void Migrate();
    void ReplaceRepeatedPassives(Creature& hero, const std::string& logTitle);

    int64_t sealedLogId = 0;
};

}  // namespace Datas
