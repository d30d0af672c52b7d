/*
 * Decides what a bought pack gives the player and when its next claim opens. A grant raises the
 * row's level and then branches on the row's code: a day or weekly pack only gets its start date
 * and counters set, while crystal rows and monthly packs are paid at once. Claims later read the
 * date and counter that the grant wrote, and the last claim sets the level back to 0.
 */
#include "screens/meta/packs/PackRows.h"

#include "core/app/Settings.h"
#include "core/net/QZHttpManager.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Numbers.h"
#include "model/UpgradeBase.h"
#include "player/Calendar.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "screens/modes/DungeonWeekList.h"

namespace {

// Points at the two Player fields behind one pack, so that granting, testing and claiming share
// the same code.
struct DayPack {
    DateTime Player::*start;
    int Player::*claimed;
};

/// The day and weekly packs, by key.
std::optional<DayPack> DayPackOf(const UpgradeBase& row) {
    if (IsPack(row, "dailypack")) return DayPack{&Player::dailyPackStart, &Player::dailyPackReward};
    if (IsPack(row, "dailypack2")) return DayPack{&Player::dailyPack2Start, &Player::dailyPack2Reward};
    if (IsPack(row, "weekpack")) return DayPack{&Player::weekPackStart, &Player::weekPackReward};
    return std::nullopt;
}

void Pay(double count, Jewel::Type type, const std::string& log) {
    if (count > 0) Player::main().AddJewel(count, type, "", log);
}

// Searches inside the code rather than at its end, because the sky and kingdom packs carry a size
// number: "skypack3" contains "skypack" but does not end with it.
bool IsMonthlyPack(const UpgradeBase& row) {
    for (const char* key : {"beginnerpack", "premiumpack", "masterpack", "heropack", "skypack", "kingdompack"}) {
        if (row.code.find(key) != std::string::npos) return true;
    }
    return false;
}

/// A monthly pack's crystals, and what it holds besides, each `custom` of them.
void PayContents(const UpgradeBase& row) {
    const double custom = row.GetCustomValue();
    using Type = Jewel::Type;
    Pay(row.GetValue(), Type::Diamond, row.code);
    if (IsPack(row, "beginnerpack") || IsPack(row, "premiumpack") || IsPack(row, "masterpack")) {
        for (const Type type : {Type::HeroBook, Type::WpnStone, Type::ArmStone, Type::AccStone})
            Pay(custom, type, row.code);
    } else if (IsPack(row, "heropack")) {
        for (const Type type : {Type::HeroBook, Type::SkyStone, Type::WorldCoin}) Pay(custom, type, row.code);
    } else if (row.code.find("skypack") != std::string::npos) {
        Pay(custom, Type::SkyStone, row.code);
    } else {
        Pay(custom, Type::WorldCoin, row.code);
    }
}

}  // namespace

bool IsOwnedPack(const UpgradeBase& row) {
    return row.isMaxLevel();
}

// The code "dailypack2" does not match the key "dailypack", since it ends with the digit; a
// numbered code needs its number in the key.
bool IsPack(const UpgradeBase& row, std::string_view key) {
    return row.code.ends_with(key);
}

double CrystalBonus(const UpgradeBase& row) {
    const double value = row.GetValue();
    // With a value of 1000, a custom value of 0.1 and a VIP rate of 0.05, the bonus is 100 + 50 =
    // 150 before the event.
    double bonus = ToInt(value * row.GetCustomValue());
    const Player& player = Player::main();
    if (player.GetVipPoint() > 0) bonus += RoundHalfEven(player.GetVipRate() * static_cast<float>(value));
    if (const auto event = ValueOr(DataManager::Instance()->mailEvents, "PurchaseEvent")) {
        // An event link that names no jewel type compares unequal to Diamond and adds nothing.
        if (ParseExactEnum<Jewel::Type>(event->link) == Jewel::Type::Diamond)
            bonus += ToInt(value * event->rewardValue);
    }
    return bonus;
}

void GrantPack(const std::shared_ptr<UpgradeBase>& row) {
    Player& player = Player::main();
    // Silently: the pack shows itself as owned once the server has stored it.
    player.SetUpgradeValue(row->code, row->currentLevel() + 1);
    // Without ads the weekday dungeons pay more, so their stages are built again.
    if (row->code == Settings::Get().noAdsPackId) DungeonWeekList::isNeedAllRefresh = true;
    if (const auto day = DayPackOf(*row)) {
        player.*day->start = QZHttpManager::ServerNow();
        player.*day->claimed = 0;
        if (IsPack(*row, "weekpack")) player.weekPackG = 0;
        return;
    }
    if (IsPack(*row, "growthpack1")) return player.growthPack1Rewards.clear();
    if (IsPack(*row, "growthpack2")) return player.growthPack2Rewards.clear();
    if (row->code.starts_with("dia")) {
        Pay(row->GetValue() + CrystalBonus(*row), Jewel::Type::Diamond, row->code);
        // The purchase event may pay in another currency.
        if (const auto event = ValueOr(DataManager::Instance()->mailEvents, "PurchaseEvent")) {
            // Diamond is left out because CrystalBonus has already added the event's crystals
            // above; paying it here would give them twice.
            const auto type = ParseExactEnum<Jewel::Type>(event->link);
            if (type && *type != Jewel::Type::Diamond)
                Pay(ToInt(row->GetValue() * event->rewardValue), *type, row->code);
        }
        return;
    }
    if (IsMonthlyPack(*row)) PayContents(*row);
}

bool IsPackDayOpen(const UpgradeBase& row) {
    const auto day = DayPackOf(row);
    if (!day) return false;
    Player& player = Player::main();
    // A pack started on the 3rd with 2 claims taken opens next on the 5th. The counter counts
    // claims and not dates, so missed days are not lost and a late player can take several in one
    // day.
    const DateTime claimDay = DateOf(player.ToLocal(player.*day->start)) + std::chrono::days{player.*day->claimed};
    return claimDay <= DateOf(player.LocalNow());
}

void AnnounceGrant(const UpgradeBase& row) {
    Player::UpdatedUpgardeLevelEvent(row.code, row.currentLevel());
}

void ClaimDayPack(const std::shared_ptr<UpgradeBase>& row) {
    const auto day = DayPackOf(*row);
    if (!day || !IsOwnedPack(*row) || !IsPackDayOpen(*row)) return;
    Player& player = Player::main();
    int& claimed = player.*day->claimed;
    const std::string prefix = IsPack(*row, "dailypack2") ? "dailypack2_" : "dailypack_";
    player.AddJewel(row->GetValue(), Jewel::Type::Diamond, "", prefix + std::to_string(claimed));
    ++claimed;
    // With 7 days, the claim that raises the counter to 7 is the last one; the pack then goes back
    // to level 0 with a fresh counter.
    if (row->GetCustomValue() <= claimed) {
        claimed = 0;
        player.SetUpgradeValue(row->code, 0);
    }
}
