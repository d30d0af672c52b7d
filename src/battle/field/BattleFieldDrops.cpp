// How treasures become drops, and how the field is swept.

#include <algorithm>
#include <cmath>

#include "battle/field/BattleField.h"
#include "battle/loot/EquipDrop.h"
#include "battle/loot/RuneDrop.h"
#include "battle/loot/TreasureBox.h"
#include "battle/loot/TreasureDrop.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/PoolingSystem.h"
#include "model/EquipDice.h"
#include "model/Jewel.h"
#include "model/Material.h"
#include "model/RuneDice.h"

namespace {

constexpr float kCoinInterval = 0.05f;
constexpr float kJewelInterval = 0.12f;
constexpr int kGoldDigitGroup = 4;
/// From the front edge of the ground.
constexpr float kMaterialInset = 0.1f;

/// Equal pieces, each cut down to what the short text of an amount shows.
std::vector<double> SplitGold(double count, int pieceCount) {
    return std::vector(pieceCount, CurrencyConverter::ToExtensionCurrency(count / pieceCount, kGoldDigitGroup));
}

/// Whole pieces that add up to the whole part of the count.
std::vector<double> SplitWhole(double count, int pieceCount) {
    // Each piece is the difference between two rounded-down remainders, so no unit is lost or
    // counted twice. Splitting 10.5 into 4 starts from 10 with a step of 2.5 and gives 3, 2, 3, 2.
    // The step is at least 1, so 2 split into 5 gives just two pieces of 1, and a count below 1
    // gives none.
    std::vector<double> pieces;
    double left = std::floor(count);
    const double step = std::max(left / pieceCount, 1.0);
    while (left >= 1) {
        const double before = std::floor(left);
        left -= step;
        // Rounding can take the last step just below 0, which must not count as one more.
        const double piece = before - std::floor(std::max(left, 0.0));
        // A step that takes off no whole unit ends the split, so no empty piece is dropped.
        if (piece == 0) break;
        pieces.push_back(piece);
    }
    return pieces;
}

void DropJewel(const Jewel& jewel, int pieceCount, Vec2 position, float floorY, bool isPlaySound) {
    const bool isGold = jewel.type == Jewel::Type::Gold;
    // Pieces fall one after another: the third coin waits 0.1 seconds, the third piece of another
    // currency 0.24.
    float delay = 0;
    for (const double amount : (isGold ? SplitGold : SplitWhole)(jewel.count, pieceCount)) {
        const auto piece = std::make_shared<Jewel>(jewel.type, jewel.code, amount, jewel.log);
        TreasureDrop::Create(piece, position, floorY, delay, isPlaySound);
        delay += isGold ? kCoinInterval : kJewelInterval;
    }
}

}  // namespace

// The kind of treasure decides the drop, and a kind not listed here leaves nothing. Only
// currencies use divCount and floorY.
void BattleField::DropTreasure(const std::shared_ptr<Treasure>& treasure, int divCount, Vec2 dropPosition, float floorY,
                               bool isPlaySound) {
    if (treasure->count == 0) return;
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure)) {
        // At least one piece, since the split divides by this number.
        DropJewel(*jewel, std::max(divCount, 1), dropPosition, floorY, isPlaySound);
    } else if (std::dynamic_pointer_cast<Material>(treasure)) {
        TreasureDrop::Create(treasure, dropPosition, GetGroundRect().y + kMaterialInset, 0, isPlaySound);
    } else if (const auto rune = std::dynamic_pointer_cast<RuneDice>(treasure)) {
        // Dice may yield no rune or equipment, and then nothing falls.
        if (!rune->GetRuneCode().empty()) RuneDrop::Create(rune, dropPosition);
    } else if (const auto dice = std::dynamic_pointer_cast<EquipDice>(treasure)) {
        if (const auto equip = dice->GetEquip()) EquipDrop::Create(equip, dropPosition);
    }
}

void BattleField::RemoveDrop(bool isCheckFull) {
    // Chests go first, so that anything they add to dropTransform is still collected by the second
    // loop.
    for (const Handle<TreasureBox>& box : effectTransform->GetAllInChildren<TreasureBox>()) {
        if (box->IsActive()) box->SpillIfEarned();
    }
    for (const Handle<Node>& child : dropTransform->Children()) {
        // Inactive children are passed over, so a drop already put away is not granted again.
        if (!child->IsActive()) continue;
        if (IDrop* drop = child->Peek<IDrop>()) {
            drop->OnGotoBag(isCheckFull);
        } else {
            // What is not a drop has nothing to grant and just returns to the pool.
            PoolingSystem::DestroyAPS(*child);
        }
    }
}
