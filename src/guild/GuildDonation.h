#pragma once

#include <functional>
#include <memory>

inline namespace Datas {
class UpgradeBase;
}

/// A member's gift of own currency to the guild. The row's level and its price are paid before the server is asked,
/// so a refusal (the member was expelled meanwhile) pays both back and saves.
class GuildDonation {
public:
    /// `count` is what the paid level cost. `succeeded` runs once the server has taken it.
    static void Send(std::shared_ptr<UpgradeBase> row, double count, int guildId, std::function<void()> succeeded);
    static void Refund(UpgradeBase& row, double count);
};
