/*
 * Turns one row of season rewards into a payable treasure and a label for its places. GetTreasure
 * tries the currencies, then the kinds of equipment, then the grade box, and what fits none of
 * them becomes a treasure with a count of 0, so callers never get null.
 */
#include "player/records/RankReward.h"

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/Jewel.h"

static const RecordType<RankReward> kRecordType("Datas.RankReward");

std::shared_ptr<Treasure> RankReward::GetTreasure(const std::string& rewardType, double rewardValue) {
    constexpr const char* kLog = "Rank";
    // A negative amount fails this test and falls through to the later cases.
    if (const auto currency = ParseExactEnum<Jewel::Type>(rewardType); currency && rewardValue >= 0) {
        return std::make_shared<Jewel>(*currency, rewardValue, kLog);
    }
    if (const auto kind = ParseExactEnum<EquipDice::Type>(rewardType); kind && rewardValue >= EquipBase::MinGrade) {
        return std::make_shared<EquipDice>(*kind, ToInt(rewardValue), 1.f, 1, kLog);
    }
    if (rewardType == "GradeBox") return std::make_shared<GradeBox>(ToInt(rewardValue));
    auto nothing = std::make_shared<Treasure>();
    nothing->count = 0;
    return nothing;
}

std::string RankReward::GetPlacesText() const {
    if (rank == rankTo) return Localization::Format("{0}위", rank);
    // Only the far end is shown: shares 0.05 to 0.1 read as "상위 10%". Rounding hides the float
    // error in 0.1.
    if (isRate) return Localization::Format("상위 {0}%", RoundToInt(rankTo * 100.0));
    return Localization::Format("{0}~{1}위", rank, rankTo);
}

void RankReward::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("num", num);
    visit("isRate", isRate);
    visit("rank", rank);
    visit("rankTo", rankTo);
    visit("rewardType1", rewardType1);
    visit("rewardValue1", rewardValue1);
    visit("rewardType2", rewardType2);
    visit("rewardValue2", rewardValue2);
    visit("rewardType3", rewardType3);
    visit("rewardValue3", rewardValue3);
}
