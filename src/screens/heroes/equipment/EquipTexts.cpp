/*
 * Turns the data of an item or its definition into short display strings and keeps no state. An
 * empty string means that there is nothing to show.
 */
#include "screens/heroes/equipment/EquipTexts.h"

#include "core/ui/Localization.h"
#include "model/CreatureBase.h"
#include "model/Equip.h"

namespace {

using Group = EquipBase::Group;

/// Null for a group that is no hero class.
std::shared_ptr<CreatureBase> ClassOf(Group group) {
    // The enum name of the group is the table key, so a class is found only while both are spelt
    // alike.
    return ValueOr(DefinitionTables::creatureBases, EnumName(group));
}

std::string OnlyFor(Group first, Group second) {
    const auto one = ClassOf(first);
    const auto other = ClassOf(second);
    // If either class is missing the whole phrase is dropped, not just one name.
    return one && other ? Localization::Format("[{0}, {1} 전용]", one->name, other->name) : "";
}

}  // namespace

std::string EquipTexts::Level(const Equip& equip) {
    return equip.IsMaxLevel() ? "Max" : "+" + std::to_string(equip.level);
}

std::string EquipTexts::TooltipTitle(const Equip& equip) {
    std::string title = equip.equipBase()->name;
    if (equip.equipBase()->IsGear()) {
        title += FormatText("\n<size=18>{0} {1}</size>", Localization::Format("품질"), equip.GetDisplayHiddenLv());
    }
    // Sockets join the small second line that quality has opened; without quality they follow the
    // name on the first line.
    if (!equip.sockets.empty()) {
        title += FormatText("  <size=18>{0}({1})</size>", Localization::Format("소켓"), equip.sockets.size());
    }
    return title;
}

std::string EquipTexts::WeaponSpeed(const EquipBase& equipBase) {
    // A speed of 1.5 reads "SPD 1.50"; anything but a weapon gives an empty string.
    return equipBase.type == EquipBase::Type::Wpn ? FormatText("SPD {0:0.00}", equipBase.GetWeaponSpeed()) : "";
}

std::string EquipTexts::Restriction(const EquipBase& equipBase) {
    switch (equipBase.group) {
        case Group::Bow: return OnlyFor(Group::Hunter, Group::Bard);
        case Group::Dagger: return OnlyFor(Group::Thief, Group::Seeker);
        case Group::Wand:
        case Group::Staff: return Localization::Format("[마법무기]");
        case Group::LongSwd:
        case Group::GreatSwd: return Localization::Format("[근접무기]");
        case Group::Axe: return Localization::Format("[원거리,근접무기]");
        default: break;
    }
    // A group not handled above either shares its name with one class, which alone is then named,
    // or yields no phrase.
    const auto heroClass = ClassOf(equipBase.group);
    return heroClass ? Localization::Format("[{0} 전용]", heroClass->name) : "";
}
