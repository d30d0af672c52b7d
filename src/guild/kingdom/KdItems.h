#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

class KdMapData;
inline namespace Datas {
class KdUser;
class UpgradeBase;
}  // namespace Datas

/// The kingdom items that the tile panel sells: the castle portal, the sprint and the two stamina potions. Each is
/// an upgrade row paid the usual way, and its use is the paid step of a server save. The map may change while the
/// player answers the question, so the step checks the unit again; a use that is refused there or by the server
/// pays the price and the level back and saves again.
class KdItems {
public:
    enum class Kind { CastlePortal, Sprint, Stamina, BulkStamina };
    static constexpr std::array kKinds{Kind::CastlePortal, Kind::Sprint, Kind::Stamina, Kind::BulkStamina};

    /// The upgrade row's code, which also names the item's icon.
    static std::string Code(Kind kind);
    /// The row that prices the item now: the sprint's is a copy at the unit's sprint count.
    static std::shared_ptr<UpgradeBase> Row(Kind kind, const KdUser& unit);
    static std::string Title(Kind kind, const KdUser& unit);
    static std::string Description(Kind kind, const UpgradeBase& row, const KdUser& unit);
    /// The box that refuses the item now, already translated; empty when the unit may use it.
    static std::string Refusal(Kind kind, const KdMapData& mapData);
    /// The action that the item's request names.
    static std::string RequestName(Kind kind);

    /// The paid step of an item whose row has just been paid: checks again, then runs `before` and sends the
    /// request with the row's value at its new level.
    static void Use(Kind kind, std::shared_ptr<UpgradeBase> row, KdMapData& mapData, std::function<void()> before);
    /// Takes the paid level back and returns its price.
    static void Refund(UpgradeBase& row);
};
