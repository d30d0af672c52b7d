#pragma once

// The rules of the packs that the store sells for money: what owning one means, what a grant pays, and the day claims.

#include <memory>
#include <string>

inline namespace Datas {
class UpgradeBase;
}

/// A pack is owned while its row is at its maximum level.
bool IsOwnedPack(const UpgradeBase& row);
/// Whether the row's code ends with the key, such as "dailypack".
bool IsPack(const UpgradeBase& row, std::string_view key);
/// The extra crystals of a crystal row: its own bonus, the VIP bonus and the purchase event's.
double CrystalBonus(const UpgradeBase& row);
/// The paid step of a purchase, which changes the player without telling the screens: the row rises by one level, a day
/// or weekly pack starts today with its counters at 0, a growth package forgets its claims, and a monthly pack or
/// crystal row pays its contents. The no-ads pack has the weekday dungeons built again.
void GrantPack(const std::shared_ptr<UpgradeBase>& row);
/// Tells the screens of a grant, once the server has stored it.
void AnnounceGrant(const UpgradeBase& row);
/// The day that the next claim of a day or weekly pack opens, on the player's clock, has come.
bool IsPackDayOpen(const UpgradeBase& row);
/// Pays one day of a day pack, and takes the pack back after its last day.
void ClaimDayPack(const std::shared_ptr<UpgradeBase>& row);
