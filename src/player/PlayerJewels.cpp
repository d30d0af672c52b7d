/*
 * Holds the player's currencies and the ranks derived from spending. Most currencies are double
 * fields reached through the kPurses table, which also sets their rounding; money and pet pieces
 * are whole numbers with branches of their own. AddJewel is the common way in and out, with
 * negative amounts for spending, and it raises the event, logs and saves. It does not check the
 * balance.
 */
#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/app/Settings.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "engine/base/Numbers.h"
#include "model/Material.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

using Type = Jewel::Type;

constexpr float kMoneyPerVipLevel = 50000;
constexpr int kMaxVipLevel = 5;
constexpr float kRatePerVipLevel = 0.1f;

/// Where a currency is kept and how an amount of it is made whole.
struct Purse {
    // Floor and truncate differ only below zero: spending 2.5 takes 3 with kFloor but 2 with
    // kTruncate.
    enum Rounding { kKeep, kFloor, kTruncate };

    Type type;
    // A pointer to a member, so one table can serve every player object.
    double PlayerState::*field;
    Rounding rounding;

    double Round(double amount) const {
        return rounding == kKeep ? amount : rounding == kFloor ? std::floor(amount) : std::trunc(amount);
    }
};

/// All but money and pet pieces, which are counted in integers.
constexpr Purse kPurses[] = {
    {Type::Gold, &PlayerState::gold, Purse::kKeep},
    {Type::EquipPiece, &PlayerState::equipPiece, Purse::kTruncate},
    {Type::HeroScroll, &PlayerState::heroScroll, Purse::kFloor},
    {Type::HeroBook, &PlayerState::heroBook, Purse::kFloor},
    {Type::WpnStone, &PlayerState::wpnStone, Purse::kTruncate},
    {Type::ArmStone, &PlayerState::armStone, Purse::kTruncate},
    {Type::AccStone, &PlayerState::accStone, Purse::kTruncate},
    {Type::WorldCoin, &PlayerState::worldCoin, Purse::kFloor},
    {Type::SkyStone, &PlayerState::skyStone, Purse::kTruncate},
    {Type::Diamond, &PlayerState::diamond, Purse::kFloor},
};

// Null means money, pet pieces or an unknown type, which callers handle themselves.
const Purse* FindPurse(Type type) {
    const auto found = std::ranges::find(kPurses, type, &Purse::type);
    return found == std::end(kPurses) ? nullptr : found;
}

// Drops the fraction of the amount first, so 7 and 2.9 make 9, and adds as double so that the sum
// cannot overflow an int.
void AddWhole(int& held, double amount) {
    held = ToInt(held + std::trunc(amount));
}

}  // namespace

void Player::AddJewel(double count, Type jewelType, const std::string& jewelCode, const std::string& log,
                      bool withEvent) {
    VerifyAction([&] {
        if (const Purse* purse = FindPurse(jewelType)) {
            this->*purse->field += purse->Round(count);
        } else if (jewelType == Type::Money) {
            // Pet pieces follow the rule of AddMaterial: taking from a pet without an entry
            // creates none.
            AddWhole(money, count);
        } else if (jewelType == Type::PetPiece && (count > 0 || petPieces.contains(jewelCode))) {
            AddWhole(petPieces[jewelCode], count);
        }
    });
    // Listeners receive the amount as passed in, before any rounding.
    if (withEvent) AddedJewelEvent(jewelType, jewelCode, count);
    if (jewelType != Type::Gold) AddLog(EnumName(jewelType), ToInt64(count), log, true);
    // Depends on the order of the enum: moving a type across HeroBook changes whether it is saved
    // at once.
    if (jewelType >= Type::HeroBook) DataManager::Instance()->SaveWithServerDelay();
}

// Sets balances rather than adding to them, and gives each material in every grade the same count.
// Pet pieces keep theirs.
void Player::ResetJewel(double count) {
    VerifyAction([&] {
        for (const Purse& purse : kPurses) this->*purse.field = purse.Round(count);
        money = ToInt(count);
        for (int number = 1; number <= Material::kKindCount; ++number) {
            for (int grade = Material::kMinGrade; grade <= Material::kMaxGrade; ++grade) {
                materials[Material::GetFullCode(Material::GetCodeFromNumber(number), grade)] = ToInt(count);
            }
        }
    });
    for (const auto& type : Enumerators<Type>()) AddedJewelEvent(type.value, "", count);
}

double Player::GetJewel(Type jewelType, const std::string& jewelCode) const {
    if (const Purse* purse = FindPurse(jewelType)) return this->*purse->field;
    if (jewelType == Type::Money) return money;
    return jewelType == Type::PetPiece ? GetPetPiece(jewelCode) : 0;
}

// Looks the code up without creating an entry, so asking about an unknown pet leaves the map as it
// was.
int Player::GetPetPiece(const std::string& code) const {
    return ValueOr(petPieces, code);
}

std::string Player::GetJewelString(Type jewelType) const {
    return GetJewelString(jewelType, GetJewel(jewelType));
}

std::string Player::GetJewelString(Type jewelType, double value) {
    return jewelType == Type::Diamond ? CurrencyConverter::ToCurrency(value)
                                      : CurrencyConverter::ToExtensionCurrencyString(value);
}

std::string Player::GetJewelColorString(Type jewelType, double value, bool isTitle) {
    std::string text = GetJewelString(jewelType, value);
    if (isTitle) text += " " + Jewel::GetName(jewelType);
    return ColorExtension::ConvertColorText(text, ResourceManager::GetJewelColor(jewelType));
}

// One level for each 50000 of money, held between 0 and 5: 150000 gives 3, and 300000 gives 5
// instead of 6.
int Player::GetVipPoint() const {
    return std::clamp(ToInt(static_cast<float>(money) / kMoneyPerVipLevel), 0, kMaxVipLevel);
}

// Level 3 gives a rate of 0.3, and the top level 0.5.
float Player::GetVipRate() const {
    return kRatePerVipLevel * static_cast<float>(GetVipPoint());
}

// A missing row counts as not owned; GetEquipMaxCount relies on this before it requires the row.
bool Player::HasNoAdsPack() const {
    const auto pack = UpgradeBase::GetBase(Settings::Get().noAdsPackId);
    return pack && pack->isMaxLevel();
}
