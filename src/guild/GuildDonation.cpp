/*
 * Sends one donation whose price has already been paid locally. An accepted reply saves and passes
 * the caller's callback to that save; a refused one takes the payment back through Refund.
 */
#include "guild/GuildDonation.h"

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "guild/GuildManager.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "protocol/GuildApi.h"

void GuildDonation::Send(std::shared_ptr<UpgradeBase> row, double count, int guildId, std::function<void()> succeeded) {
    protocol::SupportCoin::Body body;
    body.guildId = guildId;
    body.value = count;
    Api::Send<protocol::SupportCoin>(
        body,
        GuildManager::Replies(
            [succeeded](const NetworkData&) { DataManager::Instance()->SaveWithServerRetry({}, succeeded); },
            [row, count](const NetworkData& reply) {
                // Refund comes before the save, so the stored state already holds the returned
                // level and currency.
                Refund(*row, count);
                DataManager::Instance()->SaveWithServerRetry({}, {});
                GuildManager::Instance()->ShowCommonErrorPopup(reply);
            }),
        {.needRetry = true, .showsBusy = true});
}

void GuildDonation::Refund(UpgradeBase& row, double count) {
    // The step of -1 takes back the one level that was paid for.
    row.LevelUp(-1, true);
    Player::main().AddJewel(count, row.jewelType, row.jewelCode, "GuildDonationRefund");
}
