/*
 * Works out how a world boss looks to this player: the grade of the fight, the rewards and the
 * texts for each stage of its life. A boss ends when it is completed or its time runs out; a tally
 * period follows, and after it a player with points and no claim yet is owed a reward. These
 * checks build on IsEnd and IsEndDelayTime and use the server's clock, while the personal figures
 * come from worldBossRank, which is filled in apart from the saved fields.
 */
#include "player/records/WorldBossInfo.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/EquipDice.h"
#include "model/RuneDice.h"
#include "player/Decimal.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

const RecordType<WorldBossInfo> kRecordType("Datas.WorldBossInfo");

constexpr std::chrono::minutes kTallyTime{5};
constexpr int kLevelsPerGrade = 30;
constexpr double kCompletionBonus = 1.5;
constexpr int kRuneLevelSpread = 2;

std::string Greyed(const std::string& text) {
    return ColorExtension::ConvertColorText(text, Color{0.5f, 0.5f, 0.5f, 1});
}

std::string RewardLog(int64_t number) {
    return "WorldB_" + std::to_string(number);
}

}  // namespace

int WorldBossInfo::GetBossGrade() const {
    int topHeroLevel = 0;
    for (const auto& hero : Player::main().heroes) topHeroLevel = std::max(topHeroLevel, hero->level);
    // Whole steps of 30 levels count: a top hero of 95 against level 20 gives 75 / 30 = 2, and a
    // killRate of 3 raises the grade to 5. A hero below the boss's level adds 0, not a negative.
    return std::max(0, (topHeroLevel - level) / kLevelsPerGrade) + std::max(0, ToInt(worldBossRank->killRate));
}

std::shared_ptr<Stage> WorldBossInfo::MakeStage() const {
    return Stage::CreateWorldBossStage(level, equipGrade, GetBossGrade(), code);
}

std::shared_ptr<Jewel> WorldBossInfo::GetJewel() const {
    // Decimal arithmetic matters because of the ceil below: 0.07 times 100 in binary gives
    // slightly over 7, which would pay 8. With isCompleted, 7 becomes 10.5 and pays 11.
    double amount = DecimalProduct(jewelRate, worldBossRank->point);
    if (isCompleted) amount = DecimalProduct(amount, kCompletionBonus);
    return std::make_shared<Jewel>(jewelType, std::ceil(amount), RewardLog(id));
}

std::shared_ptr<EquipDice> WorldBossInfo::GetEquipDice() const {
    return std::make_shared<EquipDice>(EquipDice::Type::Random, equipGrade, 1.f, equipLevel, RewardLog(id));
}

std::shared_ptr<RuneDice> WorldBossInfo::GetRuneDice() const {
    // An equipLevel of 8 asks for runes of levels 6 to 8.
    return std::make_shared<RuneDice>(equipLevel - kRuneLevelSpread, equipLevel, 1.f, RewardLog(equipLevel));
}

std::shared_ptr<Treasure> WorldBossInfo::GetTreasureReward() const {
    if (rewardType == RewardType::Rune) return GetRuneDice();
    return GetEquipDice();
}

Color WorldBossInfo::GetColor() const {
    return ResourceManager::gradeColors(equipGrade);
}

std::string WorldBossInfo::GetRemainTimeText() const {
    if (IsEnd()) return Greyed(Localization::Format("닫힘"));
    return TimeLeft(QZHttpManager::ServerNow(), endTime).EndText("곧 닫힙니다");
}

std::string WorldBossInfo::GetProgressText() const {
    // A decimal sum keeps 10 less 9.7 at 0.3 instead of a long binary fraction.
    const double remaining = DecimalSum(total, -killRate);
    if (!IsEnd()) return Localization::Format("섬멸까지 {0}마리 남음", remaining);
    // This comes before the results because IsEnd already holds during the tally.
    if (IsEndDelayTime()) return Greyed(Localization::Format("결과 집계중..."));
    if (isCompleted) return Greyed(Localization::Format("섬멸 완료"));
    return Greyed(Localization::Format("섬멸 실패 ({0}마리 남음)", remaining));
}

std::string WorldBossInfo::GetFinderText() const {
    return Localization::Format("{0} : {1}", Localization::Format("발견자"), finderName);
}

bool WorldBossInfo::IsEnd() const {
    return isCompleted || endTime <= QZHttpManager::ServerNow();
}

bool WorldBossInfo::IsEndDelayTime() const {
    const DateTime now = QZHttpManager::ServerNow();
    // The tally after an end at 12:00 lasts up to, but not including, 12:05.
    return (isCompleted && now < completedTime + kTallyTime) || (endTime <= now && now < endTime + kTallyTime);
}

bool WorldBossInfo::IsRewarded() const {
    return std::ranges::count(Player::main().worldBossRewardedKeys, id) > 0;
}

bool WorldBossInfo::IsNeedReward() const {
    return IsEnd() && !IsEndDelayTime() && !IsRewarded() && worldBossRank->point > 0;
}

bool WorldBossInfo::IsFinder() const {
    return finder == worldBossRank->playerId;
}

void WorldBossInfo::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("server", server);
    visit("code", code);
    visit("level", level);
    visit("limitLevel", limitLevel);
    visit("total", total);
    visit("killRate", killRate);
    visit("finder", finder);
    visit("finderName", finderName);
    visit("isCompleted", isCompleted);
    visit("userCount", userCount);
    visit("winnerId", winnerId);
    visit("pointRate", pointRate);
    visit("jewelType", jewelType);
    visit("jewelRate", jewelRate);
    visit("rewardType", rewardType);
    visit("equipGrade", equipGrade);
    visit("equipLevel", equipLevel);
    visit("completedTime", completedTime);
    visit("startTime", startTime);
    visit("endTime", endTime);
}
