/*
 * Offers the reward that a push notification carries, once for each key. The player's list of
 * rewarded keys is checked before the box is shown and again when it is answered.
 */
#include "battle/world/NotificationReward.h"

#include <algorithm>
#include <charconv>

#include "core/app/GameManager.h"
#include "core/ui/QZMsgBox.h"
#include "platform/services/PushNotifications.h"
#include "player/Player.h"

namespace {

bool IsRewarded(const std::string& key) {
    return std::ranges::count(Player::main().notiRewardedKeys, key) > 0;
}

std::optional<int> ParseAmount(const std::string& text) {
    int amount = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, amount);
    // The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
    return error == std::errc() && stop == end ? std::optional(amount) : std::nullopt;
}

void Pay(const std::string& key, const std::map<std::string, std::string>& amounts) {
    // Two boxes for one key may have been open at once.
    if (IsRewarded(key)) return;
    Player& player = Player::main();
    player.notiRewardedKeys.push_back(key);
    GameManager::LogEvent("NotiReward", key);
    for (const auto& [type, name] : Enumerators<Jewel::Type>()) {
        // The amounts lie in the notification's data under the names of the jewel types, and a
        // type without a readable amount is skipped.
        const auto amount = ParseAmount(ValueOr(amounts, std::string(name)));
        if (amount) player.AddJewel(*amount, type, "", "Noti_" + key);
    }
}

/// What follows in brackets only tells the reader to open the notification.
std::string MessageOf(const std::string& body) {
    const size_t bracket = body.find('(');
    // A text that starts with the bracket is kept whole, since cutting it would leave an empty
    // message.
    return bracket == 0 ? body : body.substr(0, bracket);
}

}  // namespace

void OfferNotificationReward(const PushNotification& notification) {
    const auto key = notification.additionalData.find("Key");
    if (key == notification.additionalData.end() || IsRewarded(key->second)) return;
    // The box's answer is ignored, so closing it either way pays.
    QZMsgBox::Show(MessageOf(notification.body), "",
                   [key = key->second, amounts = notification.additionalData](bool) { Pay(key, amounts); });
}
