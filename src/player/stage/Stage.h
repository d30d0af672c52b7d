#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/EquipDice.h"
#include "model/Jewel.h"
#include "model/SkillBase.h"
#include "model/Unit.h"
#include "player/stage/BgName.h"

inline namespace Datas {

class Creature;
class Rank;

/// One fight before it is fought: who stands in the way and what a victory yields. Stages are never saved.
class Stage : public Unit, public std::enable_shared_from_this<Stage> {
public:
    /// The first three make up the expedition.
    enum class StageType {
        Normal,
        MiniBoss,
        StageBoss,
        WorldBoss,
        PetDungeon,
        TreasureDungeon,
        WeekDungeon,
        PvP,
        Sky,
        KingdomPvP
    };
    BOOST_DESCRIBE_NESTED_ENUM(StageType, Normal, MiniBoss, StageBoss, WorldBoss, PetDungeon, TreasureDungeon,
                               WeekDungeon, PvP, Sky, KingdomPvP)

    /// The sets of passive boosts that enemies carry.
    enum class PassiveType { None, Speed, Skill, Critical, Offence, Defence };
    BOOST_DESCRIBE_NESTED_ENUM(PassiveType, None, Speed, Skill, Critical, Offence, Defence)

    /// Outside the expedition a stage shows this many times its `level`.
    static constexpr int DisplayLvMultiple = 4;
    /// A stage's monsters come from this many kinds, the last to have appeared.
    static constexpr int kMonsterPoolSize = 10;

    StageType stageType = StageType::Normal;
    BgName bgName = BgName::Undefined;
    int level = 0;
    int grade = 0;
    std::vector<std::shared_ptr<Treasure>> rewardTreasures;

    bool isEndStage = false;
    /// Seconds; 0 means no limit.
    float limitTime = 0;
    /// Seconds left.
    float currentTime = 0;
    /// Seconds fought.
    float time = 0;

    PassiveType servantPassiveType = PassiveType::None;
    /// Each servant is drawn from these.
    std::vector<std::string> servantCodes;
    int servantGrade = 0;
    int servantGroupCount = 0;

    PassiveType bossPassiveType = PassiveType::None;
    /// One for each boss.
    std::vector<std::string> bossCodes;
    int bossGrade = 0;
    int bossLevel = 0;
    /// The level of what the sky tower's heroes wear.
    int bossEquipLevel = 0;
    /// A factor on the servants in a group.
    float density = 0;

    std::shared_ptr<Rank> playerRank;
    std::shared_ptr<Rank> pvpEnemyRank;

    /// Entering a hidden dungeon costs `needMaterialCount` of each of these.
    std::vector<std::string> needMaterialCodes;
    int needMaterialCount = 0;

    // The expedition

    static std::shared_ptr<Stage> CreateNormalStage(int lv);
    /// Without `rewardTreasure` it has the level's own rewards.
    static std::shared_ptr<Stage> CreateStageMiniBoss(int lv, std::shared_ptr<Treasure> rewardTreasure = nullptr);
    static std::shared_ptr<Stage> CreateStageBoss(int lv);

    // The side modes. A `fellowshipLevel` is on the expedition's scale.

    static std::shared_ptr<Stage> CreateTreasureDungeonStage(int fellowshipLevel, int grade,
                                                             EquipDice::Type rewardEquipType);
    static std::shared_ptr<Stage> CreatePetDungeonStage(int fellowshipLevel, const std::string& petCode);
    static std::shared_ptr<Stage> CreateWorldBossStage(int fellowshipLevel, int grade, int bossGrade,
                                                       const std::string& code);
    static std::shared_ptr<Stage> CreateWeekDungeonStage(int grade, Jewel::Type jewelType);
    static std::shared_ptr<Stage> CreatePvpStage(std::shared_ptr<Rank> playerRank, std::shared_ptr<Rank> pvpEnemyRank,
                                                 int diaCount, int stoneCount, int limitTime);
    static std::shared_ptr<Stage> CreateKingdomPvpStage(std::shared_ptr<Rank> playerRank,
                                                        std::shared_ptr<Rank> pvpEnemyRank, BgName bgName,
                                                        int limitTime);
    static std::shared_ptr<Stage> CreateSkyStage(std::shared_ptr<Rank> playerRank, int stoneCount);

    // Enemies

    static PassiveType GetRandomPassiveType();
    /// Replaces the creature's passive skills with `count` boosts of that set.
    static void SetPassiveSKills(Creature& creature, PassiveType monsterType, int count);
    std::shared_ptr<Creature> CreateServant() const;
    std::vector<std::shared_ptr<Creature>> CreateBosses() const;

    // Rewards

    /// Books a victory, after the field has handed out `rewardTreasures`.
    void RewardStage();
    /// The score of a sky tower or world boss fight. Its parts are appended to `subTexts` as lines to show.
    double GetResultPoint(bool isVictory, std::vector<std::string>* subTexts = nullptr) const;
    double GetMonsterGold(const std::string& code) const;
    double GetMonsterGoldAvg() const;
    /// Null when there is none.
    std::shared_ptr<Treasure> GetFirstTreasure() const;

    int GetDisplayLevel() const;
    bool IsFellowshipStage() const { return stageType <= StageType::StageBoss; }
    /// Whether the enemy is another player's party.
    bool IsDuel() const { return stageType == StageType::PvP || stageType == StageType::KingdomPvP; }
    static int GradeCompare(const Stage& c1, const Stage& c2);

    std::string GetTitle() const;
    std::string GetBossTitle() const;
    std::string GetDifficultString() const;
    std::string GetFullTitle() const;

private:
    /// Replaces `servantCodes`; `None` takes monsters of any attack type.
    void DrawServants(SkillBase::AttackType attackType, int appearLvMax);
};

}  // namespace Datas
