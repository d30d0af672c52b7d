/*
 * Rolls at random for one chest content and, when something comes up, places a TreasureBox that
 * holds it. RollContent picks the kind, and a branch or helper builds the Jewel with its amount. A
 * null Jewel means no chest, so both an unlucky roll and an unavailable video end quietly in
 * RollBonusChest.
 */
#include "battle/loot/BonusChest.h"

#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/loot/TreasureBox.h"
#include "core/framework/TextFormat.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

// Each is drawn only when those before it have failed.
constexpr float kDiamondChance = 0.2f;
constexpr float kGoldChance = 0.3f;
constexpr float kEquipPieceChance = 0.1f;

constexpr double kGoldFactor = 15;
constexpr double kPiecesPerLevelPrice = 5;
constexpr double kLeastPieces = 3;

/// Null while the last video's timer runs, and when the day's videos are used up.
std::shared_ptr<Jewel> MakeDiamonds() {
    const auto row = UpgradeBase::Require(TreasureBox::kAdsUpgradeCode);
    if (row->IsProgress() || row->isMaxLevel()) return nullptr;
    return std::make_shared<Jewel>(Jewel::Type::Diamond, RoundHalfEven(row->GetValue()),
                                   FormatText("Free_{0}", row->currentLevel()));
}

std::shared_ptr<Jewel> RollEquipPieces(const BattleField& field) {
    const int grade = EquipBase::GetRandomGrade(field.stageInfo->level, field.GetBattleEquipFind(), 1, true);
    const double levelPrice =
        grade < EquipBase::MinGrade ? 0 : UpgradeBase::Require(FormatText("EquipLevelUp{0}", grade))->GetLvUpPrice();
    // A level price of 40 gives 40 / 5 = 8 pieces; a price of 10 gives 2, which is raised to 3. A
    // grade below MinGrade has price 0 and so also yields 3.
    return std::make_shared<Jewel>(Jewel::Type::EquipPiece, std::max(levelPrice / kPiecesPerLevelPrice, kLeastPieces),
                                   FormatText("Free_{0}", grade));
}

std::shared_ptr<Jewel> RollContent(const BattleField& field) {
    // Null diamonds end the roll here; gold and pieces are not tried instead. Gold thus comes up
    // in 0.8 * 0.3 = 24% of rolls, pieces in 0.8 * 0.7 * 0.1 = 5.6%.
    if (Random::Value() < kDiamondChance) return MakeDiamonds();
    if (Random::Value() < kGoldChance) {
        return std::make_shared<Jewel>(Jewel::Type::Gold, field.stageInfo->GetMonsterGoldAvg() * kGoldFactor);
    }
    return Random::Value() < kEquipPieceChance ? RollEquipPieces(field) : nullptr;
}

}  // namespace

void RollBonusChest(const BattleField& field, Vec2 position) {
    const std::shared_ptr<Jewel> content = RollContent(field);
    if (!content) return;
    const bool isAds = content->type == Jewel::Type::Diamond;
    TreasureBox::Create({content}, position, false, isAds, 0,
                        [] { Player::main().AddQuestValue("QuestDayOpenBox", 1); });
}
