// What the player does to an owned item, and what disassembling it gives back.

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "engine/base/Numbers.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

/// From this grade on, quality counts threefold in the refund, and promotion stones come back too.
constexpr int kHeroicGrade = 5;
// Multiplies the quality share before 1 is added, so a perfect item of these grades counts its
// base price four times and a lower one twice.
constexpr double kHeroicQualityWeight = 3;
constexpr int kLimitedFactor = 3;
// A skin gives back a fifth of what it cost to buy and to level.
constexpr int kSkinRefundDivisor = 5;
/// The stones are the last promotion's price divided by 11 at the worst quality and by 7 at the best.
constexpr double kStoneDivisor = 11;
constexpr double kStoneDivisorRelief = 4;

// Sums the prices of levels 1 to level. The divisor applies to these alone and not to the starting
// sum, which comes back unchanged at level 0.
double AddLevelPrices(double sum, const UpgradeBase& levels, int level, double divisor) {
    for (int each = 1; each <= level; ++each) sum += levels.GetLvUpPrice(each, 1) / divisor;
    return sum;
}

}  // namespace

void Equip::Open() {
    VerifyAction([&] { isOpen = true; });
    Player::UpdatedEquipEvent(shared_from_this());
    ResourceManager::PlayUISound("GradeUp");
}

void Equip::ChangeHeroId(int64_t heroId) {
    VerifyAction([&] { equipHeroId = heroId; });
}

// The wearer is recalculated before its own event goes out, so listeners find the new stats. An
// item that nobody wears ends with the sound.
void Equip::AnnounceChange(const char* sound) {
    Player::UpdatedEquipEvent(shared_from_this());
    ResourceManager::PlayUISound(sound);
    if (const auto wearer = equipHero()) {
        wearer->CalculateAbility();
        Player::UpdatedHeroEvent(wearer);
    }
}

void Equip::LevelUp() {
    if (IsMaxLevel()) return;
    VerifyAction([&] { ++level; });
    CalculateAbility();
    AnnounceChange("LevelUp");
}

bool Equip::CanGradeUp() const {
    return HasDefinition() && equipBase()->IsGear() && equipBase()->grade < EquipBase::kLegendGrade;
}

void Equip::GradeUp() {
    const auto successor = CanGradeUp() ? equipBase()->GetUpgradeEquipBase() : nullptr;
    if (!successor) return;
    VerifyAction([&] {
        // Comes first because the new roll clears the sockets, and the runes in them would be gone
        // instead of going back to the player.
        RemoveAllRunes();
        // The level starts again at 0. The hidden level is carried over and clamped into the range
        // of the new grade, and the socket count is kept as far as the new definition allows.
        ThrowDiceWithBase(*successor, 0, hiddenLv, static_cast<int>(sockets.size()));
        // The enchant price grows with this count, so a promoted item starts again at the first
        // price of its new grade.
        enchantCount = 0;
        enchantIndex = -1;
    });
}

std::shared_ptr<Material> Equip::GetEnchantMaterial() const {
    return std::make_shared<Material>(Material::GetCodeFromNumber(equipBase()->material), equipBase()->grade, 1, "Ent");
}

// The price rises by a fixed step for each enchant already made. With a start of 10 and a step of
// 5, the third one asks for 10 + 2 * 5 = 20.
int Equip::GetEnchantMaterialCount() const {
    const int grade = equipBase()->grade;
    return enchantValues.at(grade) + enchantCount * enchantPlusValues.at(grade);
}

void Equip::EnchantCountUp() {
    const auto material = GetEnchantMaterial();
    // Must be charged before the count goes up, since the price is read from it.
    Player::main().AddMaterial(material->GetFullCode(), -GetEnchantMaterialCount(), material->log);
    VerifyAction([&] { ++enchantCount; });
}

void Equip::EnchantOption(int optionIndex, const std::string& key, double value) {
    if (!IsOptionLine(optionIndex)) return;
    // Logged before the change, while the line still holds the old key.
    GameManager::LogEvent("EnchantEquip", code, abilityKeys[optionIndex] + ">" + key, 1);
    VerifyAction([&] {
        enchantIndex = optionIndex;
        ChangeOption(optionIndex, key, value);
    });
    AnnounceChange("GradeUp");
}

void Equip::ChangeOption(int optionIndex, const std::string& key, double value) {
    if (!IsOptionLine(optionIndex)) return;
    SetLine(optionIndex, key, value);
    CalculateAbility();
}

// Keeps the level and the hidden level and draws the lines afresh. The runes are removed first,
// because the new roll empties the sockets.
void Equip::ReMakeOptions() {
    if (!HasDefinition()) return;
    RemoveAllRunes();
    const auto definition = equipBase();
    ThrowDiceWithBase(*definition, level, hiddenLv);
    AnnounceChange("GradeUp");
    DataManager::Instance()->Save();
}

int Equip::GetDisassemblyStoneCount(float divValue) const {
    const EquipBase& base = *equipBase();
    if (base.type == EquipBase::Type::Skin) return 0;
    const auto levels = base.levelUpUpgradeBase()->CloneAtLevel(level);
    const double quality = GetHiddenLvRate() * (base.grade >= kHeroicGrade ? kHeroicQualityWeight : 1);
    // A share of 0.5 counts the base price 0.5 * 3 + 1 = 2.5 times from grade 5 on, and 1.5 times
    // below it.
    const double price = AddLevelPrices(levels->GetLvUpPrice(0, 1) * (quality + 1), *levels, level, divValue);
    return ToInt(base.isLimited ? price * kLimitedFactor : price);
}

int Equip::GetDisassemblyUpgradeStoneCount() const {
    const EquipBase& base = *equipBase();
    int count = 0;
    if (base.type == EquipBase::Type::Skin) {
        const auto levels = base.levelUpUpgradeBase()->CloneAtLevel(level);
        // The integer division drops the remainder: 999 gives 199.
        count = ToInt(AddLevelPrices(base.buyUpgradeBase()->GetLvUpPrice(), *levels, level, 1)) / kSkinRefundDivisor;
    } else if (base.grade >= kHeroicGrade) {
        // The row is named after the grade that was left, so an item of grade 5 reads the price of
        // going from 4 to 5.
        const double price = UpgradeBase::Require("EquipGradeUp" + std::to_string(base.grade - 1))->GetLvUpPrice();
        // For a price of 770 this gives 770 / 11 = 70 at the worst quality and 770 / 7 = 110 at
        // the best.
        count = ToInt(price / (kStoneDivisor - kStoneDivisorRelief * GetHiddenLvRate()));
    }
    return base.isLimited ? count * kLimitedFactor : count;
}
