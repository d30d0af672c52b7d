#pragma once

#include <string>

inline namespace Datas {
class Equip;
class EquipBase;
}  // namespace Datas

/// The phrases about an item that icons, rows, cards and tooltips share.
class EquipTexts {
public:
    static constexpr float kTooltipWidth = 500;

    /// "+3" or "Max".
    static std::string Level(const Equip& equip);
    /// The name, with its quality and sockets in small print.
    static std::string TooltipTitle(const Equip& equip);
    static std::string WeaponSpeed(const EquipBase& equipBase);
    /// Who may wear it; empty when anyone may.
    static std::string Restriction(const EquipBase& equipBase);
};
