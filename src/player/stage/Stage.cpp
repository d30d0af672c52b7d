/*
 * Settles what a fight is worth: the gold of its monsters, the score of a contest and the booking
 * of a victory. Scores come from the state of the running battle in BattleLink and from the
 * stage's own clock, so they have to be read while those still hold the fight's values.
 * RewardStage is the last step, since it empties the reward list that GetFirstTreasure reads.
 */
#include "player/stage/Stage.h"

#include "core/framework/NumberFormat.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/BattleLink.h"
#include "model/Ordering.h"
#include "model/UpgradeBase.h"
#include "player/Decimal.h"
#include "player/Player.h"

namespace {

const RecordType<Stage> kRecordType("Datas.Stage");

constexpr int kSkyVictoryPoints = 300;
constexpr int kSkyPointsPerSecond = 2;
constexpr int kGoldFindPercentPerPoint = 10;
/// Damage to a world boss counts in whole tenths.
constexpr double kWorldBossSteps = 10;

double SkyScore(float secondsLeft, std::vector<std::string>* subTexts) {
    // A started second counts in full: 12.3 seconds left give 13 * 2 = 26 points. Gold find is
    // rounded down instead, so 57 percent gives 5 points, and the total is 300 + 26 + 5 = 331.
    const int timePoints = kSkyPointsPerSecond * CeilToInt(secondsLeft);
    const auto goldFindPercent = static_cast<float>(BattleLink::Get().GetBattleGoldFind() * 100);
    const int goldPoints = FloorToInt(goldFindPercent / kGoldFindPercentPerPoint);
    const double total = static_cast<double>(kSkyVictoryPoints) + timePoints + goldPoints;
    if (subTexts) {
        subTexts->push_back(Localization::Format("승리 {0}P", kSkyVictoryPoints));
        subTexts->push_back(Localization::Format("남은시간 {0}P", timePoints));
        subTexts->push_back(Localization::Format("골드획득속성 {0}P", goldPoints));
        subTexts->push_back(Localization::Format("[총점 {0}P]", total));
    }
    return total;
}

double WorldBossScore(std::vector<std::string>* subTexts) {
    // Rounding up what is left means that a tenth counts once it is wholly gone. At a health rate
    // of 0.34, 3.4 becomes 4 steps left and the score is 0.6.
    const double stepsLeft = std::ceil(DecimalProduct(kWorldBossSteps, BattleLink::Get().GetFirstBossHpRate()));
    const double total = (kWorldBossSteps - stepsLeft) / kWorldBossSteps;
    if (subTexts) subTexts->push_back(Localization::Format("처치 {0}마리", FormatNumber(total, "0.#")));
    return total;
}

/// Each grade up to the monster's own adds its upgrade; a fraction of a grade adds that share of the next.
double MonsterGold(int level, double monsterGrade) {
    double gold = UpgradeBase::Require("MonsterGoldDrop")->GetValue(level);
    for (int grade = 1; grade <= CeilToInt(monsterGrade); ++grade) {
        // For grade 2.5 the loop runs to 3: grades 1 and 2 have a share of 1, and grade 3 has 2.5
        // - 2 = 0.5. Grade 0 skips the loop and leaves the plain drop of the level.
        const double share = std::min(1.0, monsterGrade - (grade - 1));
        gold *= 1 + share * UpgradeBase::Require("MonsterGold" + std::to_string(grade))->GetValue();
    }
    return gold;
}

}  // namespace

void Stage::RewardStage() {
    Player& player = Player::main();
    if (IsFellowshipStage()) {
        player.ClearStage(level);
    } else if (stageType == StageType::PetDungeon || stageType == StageType::TreasureDungeon) {
        player.AddQuestValue("QuestDayTreasureDungeon", 1);
    } else if (stageType == StageType::WeekDungeon) {
        player.weekDungeonRewards.push_back(player.weekDungeonSelectedDayOfWeek);
        player.weekDungeonTry = -1;
        player.AddQuestValue("QuestDayWeekDungeon", 1);
    }
    // The list is emptied before the event goes out, so listeners find no treasures on the stage.
    // The stage must be owned by a shared_ptr, or shared_from_this throws.
    rewardTreasures.clear();
    Player::RewardedStageEvent(shared_from_this());
}

double Stage::GetResultPoint(bool isVictory, std::vector<std::string>* subTexts) const {
    // A lost sky fight falls through to 0, while a world boss is scored by damage whether or not
    // it was beaten.
    if (stageType == StageType::Sky && isVictory) return SkyScore(currentTime, subTexts);
    return stageType == StageType::WorldBoss ? WorldBossScore(subTexts) : 0;
}

double Stage::GetMonsterGold(const std::string& code) const {
    return MonsterGold(level, CreatureBase::GetMonsterGradeFromCode(code));
}

double Stage::GetMonsterGoldAvg() const {
    const auto monsters = CreatureBase::FindMonsterBases(level, kMonsterPoolSize);
    double gradeSum = 0;
    for (const auto& monster : monsters) gradeSum += CreatureBase::GetMonsterGradeFromCode(monster->code);
    // The grades are averaged first and priced once, which is not the same as averaging the gold
    // of each monster. An empty pool counts as grade 0.
    return MonsterGold(level, monsters.empty() ? 0 : gradeSum / static_cast<double>(monsters.size()));
}

std::shared_ptr<Treasure> Stage::GetFirstTreasure() const {
    return rewardTreasures.empty() ? nullptr : rewardTreasures.front();
}

int Stage::GetDisplayLevel() const {
    return IsFellowshipStage() ? level : level * DisplayLvMultiple;
}

int Stage::GradeCompare(const Stage& c1, const Stage& c2) {
    return Ascending(c1.grade, c2.grade);
}
