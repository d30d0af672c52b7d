// The detail text of an owned item.

#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "model/Equip.h"
#include "model/Markup.h"
#include "model/RuneBase.h"

namespace {

std::string BestValue(std::string_view key, double value) {
    return Footnote(FormatText("[{0}]", Ability::GetDisplayValue(key, value)));
}

// Must match what DescribeOptions prints: bracketed best values appear for gear alone, so only the
// gear text explains the brackets.
std::string Legend(const EquipBase& base) {
    if (base.IsGear()) {
        return Localization::Format("표시된 수치는 최대 강화 기준이며 []표시는 최상급 수치입니다") + "\n" +
               RandomMark() + Localization::Format("표시는 승급할 경우 변경되는 무작위 속성을 의미합니다.");
    }
    const std::string first = Localization::Format("표시된 수치는 최대 강화 기준입니다") + "\n";
    if (base.type == EquipBase::Type::Pet) return first + Localization::Format("'획득효과'는 획득시 영구적용됩니다.");
    return first + RandomMark() + Localization::Format("표시는 무작위 속성을 의미합니다.");
}

}  // namespace

std::string Equip::GetDescription() const {
    return DescribeOptions() + DescribeRunes() + "\n" + Footnote(Legend(*equipBase()));
}

// Works on two copies, because raising the level and perfecting the options overwrite the values
// they touch. The item itself keeps its level and its lines.
std::string Equip::DescribeOptions() const {
    Equip atMaxLevel = *this;
    atMaxLevel.VerifyAction([&] { atMaxLevel.level = GetMaxLevel(); });
    // Has to follow the level change; the calculated values would otherwise still be those of the
    // current level.
    atMaxLevel.CalculateAbility();
    // Copied from the item at its maximum level, so the bracketed value differs from the shown one
    // by quality alone and not by level.
    Equip best = atMaxLevel;
    best.PerfectOptions();

    const EquipBase& base = *equipBase();
    std::string text;
    for (int index = 0; index < GetBaseAbilityCount(); ++index) {
        const std::string& key = abilityKeys[index];
        text += EffectHeading(index, base.passive);
        text += Ability::GetDisplayText(key, atMaxLevel.calculatedAbilityValues[index], false,
                                        base.type == EquipBase::Type::Skin);
        // Asks the definition and not the item, whose own line already holds the key that was
        // drawn for it.
        if (base.GetOptionKey(index) == Ability::kRandomKey) text += RandomMark();
        if (base.IsGear()) text += BestValue(key, best.calculatedAbilityValues[index]);
        text += '\n';
    }
    return text;
}

std::string Equip::DescribeRunes() const {
    const EquipBase::Type type = equipBase()->type;
    std::string text = GetInsertedSocketCount() > 0 ? "\n" : "";
    for (int index = 0; index < std::ssize(sockets); ++index) {
        if (sockets[index].empty()) continue;
        const auto rune = RuneBase::GetBase(sockets[index]);
        const auto [key, value] = GetSocketKeyValue(index);
        // A socket code without a rune definition still shows its stored line, in the colour of
        // grade 0.
        text += ColorExtension::ConvertColorText(Ability::GetDisplayText(key, value),
                                                 RuneBase::GetGradeColor(rune ? rune->grade : 0));
        // The best value is shown only while the stored key is the one this rune gives to this
        // item type. Otherwise the rune's maximum would describe a different stat.
        if (rune && key == rune->GetAbilityKey(type)) text += BestValue(key, rune->GetAbilityMaxValue(type));
        text += '\n';
    }
    return text;
}
