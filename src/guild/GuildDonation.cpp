#include "guild/GuildDonation.h"

#include "core/net/NetworkData.h"
#include "guild/GuildManager.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

void GuildDonation::Send(std::shared_ptr<UpgradeBase> row, double count, int guildId, std::function<void()> succeeded) {
    GuildManager::Instance()->Post(
        "guild/support_coin.php", JsonMap().Set("guildId", guildId).Set("value", count), true,
        [succeeded](const NetworkData&) { DataManager::Instance()->SaveWithServerRetry({}, succeeded); },
        [row, count](const NetworkData& reply) {
            Refund(*row, count);
            DataManager::Instance()->SaveWithServerRetry({}, {});
            GuildManager::Instance()->ShowCommonErrorPopup(reply);
        });
}

void GuildDonation::Refund(UpgradeBase& row, double count) {
    row.LevelUp(-1, true);
    Player::main().AddJewel(count, row.jewelType, row.jewelCode, "GuildDonationRefund");
}
