/*
 * Describes currencies and scales gold rewards. Names and descriptions come from one table indexed
 * by `Type`, while pet pieces also carry a pet code, which decides their name, grade and colour. A
 * reward is diced at most once, and that state also decides which amounts may be stacked.
 */
#include "model/Jewel.h"

#include <array>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/BattleLink.h"

namespace {

const RecordType<Jewel> kRecordType("Datas.Jewel");

struct CurrencyTexts {
    std::string_view name;
    std::string_view description;
};

/// In the order of `Jewel::Type`.
constexpr auto kCurrencies = std::to_array<CurrencyTexts>({
    {"골드", "용사의 공격력과 체력을 올릴 수 있습니다. 몬스터를 처치하면 얻을 수 있습니다."},
    {"장비 강화석", "장비 강화에 사용됩니다. 필요없는 장비를 분해하면 얻을 수 있습니다."},
    {"강화스크롤", "용사 강화에 사용됩니다. 마을로 귀환하면 얻을 수 있습니다."},
    {"용사승급서", "용사 고용, 승급에 사용됩니다. 요일던전, PvP, 퀘스트에서 얻을 수 있습니다"},
    {"무기 승급석",
     "무기 구매, 승급에 사용됩니다. 영웅등급 이상의 무기를 분해하거나 요일던전, PvP, 퀘스트에서 얻을 수 있습니다."},
    {"방어구 승급석",
     "방어구 구매, 승급에 사용됩니다. 영웅등급 이상의 방어구를 분해하거나 요일던전, PvP, 퀘스트에서 얻을 수 있습니다."},
    {"장신구 승급석",
     "장신구 구매, 승급에 사용됩니다. 영웅등급 이상의 장신구를 분해하거나 요일던전, PvP, 퀘스트에서 얻을 수 있습니다."},
    {"월드코인", "길드, 왕국에서 사용되는 화폐입니다."},
    {"천공의돌", "스킨 구매에 사용됩니다. 천공의탑에서 얻을 수 있습니다."},
    {"크리스탈",
     "용사, 장비, 아이템 등을 구입하거나 요일던전 재입장에 사용됩니다. 퀘스트에서 얻거나 상점에서 구입할 수 있습니다."},
    {"원", "화폐"},
    {"펫조각", ""},
});

const CurrencyTexts& TextsOf(Jewel::Type type) {
    // `at` throws for a type beyond the table, so a new `Type` needs its row here, in the same
    // position.
    return kCurrencies.at(static_cast<size_t>(type));
}

}  // namespace

Jewel::Jewel(Type type, double count, std::string log) : Jewel(type, "", count, std::move(log)) {}

Jewel::Jewel(Type type, std::string code, double count, std::string log)
    : Treasure(count, std::move(log)), type(type), code(std::move(code)) {}

std::string Jewel::GetName(Type type, std::string_view code) {
    // Without a code, or when no pet is found, pet pieces fall back to the general name in the
    // table. The `GetName` override passes no code, so only callers that pass one, such as
    // `GetTitle`, name the pet.
    const auto pet = type == Type::PetPiece && !code.empty() ? EquipBase::GetPetBase(code) : nullptr;
    return pet ? Localization::Format("{0} 조각", pet->name) : Localization::Format(TextsOf(type).name);
}

Color Jewel::GetColor(Type type) {
    return ResourceManager::GetJewelColor(type);
}

std::string Jewel::GetColorName(Type type) {
    return ColorExtension::ConvertColorText(GetName(type), GetColor(type));
}

std::string Jewel::GetTypeDescription(Type treasureType) {
    const std::string_view description = TextsOf(treasureType).description;
    // Pet pieces have no description, and the empty text skips localization.
    return description.empty() ? "" : Localization::Format(description);
}

Jewel::Type Jewel::TreasureTypeFromEquipType(EquipBase::Type type) {
    switch (type) {
        case EquipBase::Type::Arm: return Type::ArmStone;
        case EquipBase::Type::Acc: return Type::AccStone;
        case EquipBase::Type::Skin: return Type::SkyStone;
        // Weapons land here together with every type not listed above.
        default: return Type::WpnStone;
    }
}

int Jewel::GetGrade() const {
    if (type == Type::PetPiece) {
        // Pieces rank as their pet does, or 0 when the pet is unknown.
        const auto pet = EquipBase::GetPetBase(code);
        return pet ? pet->grade : 0;
    }
    const bool isCommon = type == Type::Gold || type == Type::EquipPiece || type == Type::HeroScroll;
    return isCommon ? 0 : EquipBase::kLegendGrade;
}

Color Jewel::GetColor() const {
    return type == Type::PetPiece ? ResourceManager::gradeColors(GetGrade()) : GetColor(type);
}

std::string Jewel::GetTitle() const {
    const std::string name = GetName(type, code);
    const std::string amount = CurrencyConverter::ToExtensionCurrencyString(count);
    // Pet pieces put the name before the amount, the other currencies the amount before the name.
    return type == Type::PetPiece ? Localization::Format("{0} {1}개", name, amount) : amount + " " + name;
}

Sprite Jewel::GetIconSprite() {
    return ResourceManager::GetJewelSprite(type, code);
}

void Jewel::Dice(double chance) {
    if (isDiced) return;
    // A negative chance stands for the gold find of the current battle. The chance is a bonus on
    // top of the whole: 100 gold with 0.25 becomes 125.
    if (type == Type::Gold) count *= (chance < 0 ? BattleLink::Get().GetBattleGoldFind() : chance) + 1;
    // Set for every type, even where the count stays as it was, because `IsAddableWith` compares
    // the flag.
    isDiced = true;
}

bool Jewel::IsAddableWith(const Treasure& other) const {
    const auto* jewel = dynamic_cast<const Jewel*>(&other);
    // Diced and undiced gold stay apart: one sum has a single flag, so the undiced part would miss
    // its bonus or the diced part would get it twice.
    return jewel && jewel->type == type && jewel->code == code && jewel->isDiced == isDiced;
}

void Jewel::Fields(FieldVisitor& visit) {
    Treasure::Fields(visit);
    visit("type", type);
    visit("code", code);
}
