/*
 * Builds the rows of the store page once and refreshes them in place afterwards. Each row pairs a
 * pack's data with a describe function, and UpdateUI runs these functions again, so the texts
 * follow the current values, VIP points and purchase event. Activation builds the rows if needed,
 * returns the monthly packs when a new month has begun, and only then refreshes. The sums shown
 * here are worked out separately from those that PackRows pays, so a change to one has to be made
 * in the other too.
 */
#include "screens/meta/packs/StoreDiaList.h"

#include <fmt/format.h>

#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/Jewel.h"
#include "model/RewardBase.h"
#include "model/UpgradeBase.h"
#include "player/Calendar.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "screens/meta/packs/GrowthPackagePanel.h"
#include "screens/meta/packs/MoneyBuyListItem.h"
#include "screens/meta/packs/PackRows.h"

REGISTER_COMPONENT(StoreDiaList);

namespace {

using Type = Jewel::Type;

constexpr int kWeekDungeonBonusPercent = 20;

/// A pack that adds one stone to its crystals, in sizes numbered from 1: its code and icon, and its title and the line
/// of the stone, which both take a number.
struct StonePack {
    const char* code;
    const char* icon;
    const char* title;
    const char* stone;
    Type type;
};
constexpr StonePack kStonePacks[] = {
    {"skypack", "Store_SkyPackage", "천공의탑 기념 패키지 {0}", "+ 천공의돌 {0}개", Type::SkyStone},
    {"kingdompack", "Store_KingdomPackage", "왕국 패키지 {0}", "+ 월드코인 {0}개", Type::WorldCoin},
};
constexpr int kStonePackSizes = 4;
/// These stay owned across months.
constexpr std::string_view kLastingPacks[] = {"dailypack", "dailypack2",  "weekpack",
                                              "noads",     "growthpack1", "growthpack2"};

std::string Colored(const std::string& text, Type type) {
    return ColorExtension::ConvertColorText(text, ResourceManager::GetJewelColor(type));
}

std::string Crystals(double count) {
    return Colored(Localization::Format("크리스탈 {0}개", count), Type::Diamond);
}

Sprite Icon(const std::string& name) {
    return ResourceManager::menuIcons.GetSprite(name);
}

// The stage range comes from the conditions of the package's rewards 001 and 020. A missing reward
// row shows as stage 0 instead of failing.
std::string GrowthDescription(const std::string& package) {
    const auto first = RewardBase::GetBase(package + ".001");
    const auto last = RewardBase::GetBase(package + ".020");
    return Localization::Format("50스테이지씩 클리어할 때마다\n보상을 받을 수 있는 패키지입니다. ({0}~{1}스테이지)",
                                first ? first->condition : 0, last ? last->condition : 0);
}

// The custom value is the count of each of the four items, not their total: 30 means 30 books and
// 30 of each stone.
std::string MonthlyContents(const UpgradeBase& row) {
    const double custom = row.GetCustomValue();
    return FormatText("{0} + {1}\n+ {2} + {3} + {4}", Crystals(row.GetValue()),
                      Jewel(Type::HeroBook, custom).GetColorTitle(), Jewel(Type::WpnStone, custom).GetColorTitle(),
                      Jewel(Type::ArmStone, custom).GetColorTitle(), Jewel(Type::AccStone, custom).GetColorTitle());
}

}  // namespace

void StoreDiaList::Bind(Binder& bind) {
    bind.Field("noEquipPanel", noEquipPanel);
    bind.Field("scrollRect", scrollRect);
    bind.Field("content", content);
}

void StoreDiaList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::World);
    Listen(Player::UpdatedUpgardeLevelEvent, &StoreDiaList::UpdatedUpgardeLevelEvent);
    Listen(Player::UpdatedMailEvent, &StoreDiaList::UpdateUI);
    noEquipPanel->SetActive(true);
    // The desktop's store is ready at once.
    InitList();
    // Comes after InitList, since the rows must exist and a monthly reset may just have changed
    // their levels.
    UpdateUI();
}

// Ignores codes without a row and rows not priced in money, so that other upgrades do not redraw
// the page. The level is not needed, because the rows read their own data again.
void StoreDiaList::UpdatedUpgardeLevelEvent(const std::string& code, double /*level*/) {
    const auto row = ValueOr(DataManager::upgradeBases, code);
    if (row && row->jewelType == Type::Money) UpdateUI();
}

// A code without data adds no row, so callers can list codes without checking them. The describe
// function is stored here but not run; a new row's texts wait for the next UpdateUI.
void StoreDiaList::AddItem(const std::string& code, std::function<void(MoneyBuyListItem&)> describe, bool hasBoard) {
    const auto row = UpgradeBase::GetBase(code);
    if (!row) return;
    std::function<void()> iconAction;
    if (hasBoard) {
        // Whatever is not growthpack1 opens the second board, so hasBoard fits the two growth
        // packages only.
        const std::string package = IsPack(*row, "growthpack1") ? "GrowthPack1" : "GrowthPack2";
        // Ownership is read when the icon is pressed, so a pack bought after the row was built
        // opens as owned.
        iconAction = [row, package] {
            GrowthPackagePanel::Instance()->Show(UIOver::Instance()->popupContainer, package, IsOwnedPack(*row));
        };
    }
    const auto item = MoneyBuyListItem::Create(content, row, iconAction);
    // The action is stored in the item that it points to, so the pointer stays good for as long as
    // the action is kept there.
    item->UpdateUIAction = [item = item.Get(), describe] { describe(*item); };
    listItems.push_back(item);
}

void StoreDiaList::InitList() {
    noEquipPanel->SetActive(false);
    if (!isInit) {
        isInit = true;
        CreateItems();
    }
    scrollRect->ScrollToTop();
    ResetMonthlyPacks();
}

void StoreDiaList::CreateItems() {
    content->DestroyChildren();
    AddLastingPacks();
    AddMonthlyPacks();
    for (const char* code : {"dia50", "dia100", "dia300", "dia500", "dia1000"}) AddDiaItem(code);
}

void StoreDiaList::AddLastingPacks() {
    AddItem("noads", [](MoneyBuyListItem& item) {
        const std::string text = Localization::Format("요일던전보상 +{0}% 영구적용\n가방 {1}칸 증가",
                                                      kWeekDungeonBonusPercent, item.upgradeBase->GetValue()) +
                                 "\n" + Localization::Format("PVP광고 제거(주의:보상형 광고는 유지)");
        item.UpdateUI(Icon("Store_NoAds"), Localization::Format("VIP 업그레이드"), text);
    });
    for (int package = 1; package <= 2; ++package) {
        AddItem(
            fmt::format("growthpack{}", package),
            [package](MoneyBuyListItem& item) {
                item.UpdateUI(Icon(fmt::format("Store_GrowthPack{}", package)),
                              Localization::Format("{0}{1}", Localization::Format("성장 패키지"), package),
                              GrowthDescription(fmt::format("GrowthPack{}", package)));
            },
            true);
    }
    // The number is text joined to the end of the title, which tells the two packs apart when
    // their days are equal. The total is value times days: 500 crystals over 7 days show 3500.
    for (const auto& [key, icon, number] :
         {std::tuple{"dailypack", "Store_DailyPackage", "1"}, std::tuple{"dailypack2", "Store_DailyPackage2", "2"}}) {
        AddItem(key, [icon, number](MoneyBuyListItem& item) {
            const UpgradeBase& row = *item.upgradeBase;
            const double value = row.GetValue();
            const double days = row.GetCustomValue();
            item.UpdateUI(Icon(icon), Localization::Format("{0}일 패키지", days) + number,
                          Colored(Localization::Format(
                                      "크리스탈 {0}개 x {1}일 = 총{2}개\n(구매즉시 1일차 크리스탈을 받을 수 있습니다)",
                                      value, days, value * days),
                                  Type::Diamond));
        });
    }
    // The custom value serves as both the number of days and the total of boxes, as one box goes
    // with each day.
    AddItem("weekpack", [](MoneyBuyListItem& item) {
        const double days = item.upgradeBase->GetCustomValue();
        item.UpdateUI(
            Icon("Store_WeekPackage"), Localization::Format("{0}일 패키지", days),
            Localization::Format("{0} x {1}일 = 총 {2}개", Localization::Format("신비한 장비상자"), days, days) + "\n" +
                Localization::Format("기간 내에 전설장비 1개이상 보장"));
    });
}

void StoreDiaList::AddMonthlyPacks() {
    for (const auto& [key, icon, title] : {std::tuple{"beginnerpack", "Store_BeginnerPackage", "초심자 패키지"},
                                           std::tuple{"premiumpack", "Store_PremiumPackage", "프리미엄 패키지"},
                                           std::tuple{"masterpack", "Store_MasterPackage", "마스터 패키지"}}) {
        AddItem(key, [icon, title](MoneyBuyListItem& item) {
            item.UpdateUI(Icon(icon), Localization::Format(title), MonthlyContents(*item.upgradeBase));
        });
    }
    AddItem("heropack", [](MoneyBuyListItem& item) {
        const UpgradeBase& row = *item.upgradeBase;
        const double custom = row.GetCustomValue();
        item.UpdateUI(Icon("Store_HeroPackage"), Localization::Format("영웅 패키지"),
                      Crystals(row.GetValue()) + " " +
                          Colored(Localization::Format("+ 용사 승급서 {0}개", custom), Type::HeroBook) + "\n" +
                          Colored(Localization::Format("+ 천공의돌 {0}개", custom), Type::SkyStone) + " " +
                          Colored(Localization::Format("+ 월드코인 {0}개", custom), Type::WorldCoin));
    });
    for (const StonePack& pack : kStonePacks) {
        for (int number = 1; number <= kStonePackSizes; ++number) {
            // The number is copied because the loop variable is gone by the time the row is
            // described. The pack can stay a reference, since it points into the static table.
            AddItem(fmt::format("{}{}", pack.code, number), [&pack, number](MoneyBuyListItem& item) {
                const UpgradeBase& row = *item.upgradeBase;
                item.UpdateUI(Icon(pack.icon), Localization::Format(pack.title, number),
                              Crystals(row.GetValue()) + "\n" +
                                  Colored(Localization::Format(pack.stone, row.GetCustomValue()), pack.type));
            });
        }
    }
}

// The custom value is a fraction: 0.2 on 1000 crystals shows 20% and +200. The bonus and VIP sums
// use the same formulas as CrystalBonus, and the offer matches the grant only while both stay
// alike.
void StoreDiaList::AddDiaItem(const std::string& code) {
    AddItem(code, [](MoneyBuyListItem& item) {
        const UpgradeBase& row = *item.upgradeBase;
        const double value = row.GetValue();
        const double custom = row.GetCustomValue();
        const Player& player = Player::main();
        std::string lines =
            Colored(Localization::Format("보너스 {0}% : +{1}개", custom * 100, ToInt(value * custom)), Type::Diamond);
        if (player.GetVipPoint() > 0) {
            lines +=
                "\n" + Colored(Localization::Format("VVIP{0} 보너스 : +{1}개", player.GetVipPoint(),
                                                    RoundHalfEven(player.GetVipRate() * static_cast<float>(value))),
                               Type::Diamond);
        }
        if (const auto event = ValueOr(DataManager::Instance()->mailEvents, "PurchaseEvent")) {
            const auto type = ParseExactEnum<Type>(event->link).value_or(Type::Diamond);
            lines += "\nEVENT : +" + Jewel(type, ToInt(value * event->rewardValue)).GetColorTitle();
        }
        item.UpdateUI(Icon("Store_Diamond"), Localization::Format("크리스탈 {0}개", value), lines);
    });
}

void StoreDiaList::ResetMonthlyPacks() {
    Player& player = Player::main();
    const DateTime last = player.ToLocal(player.packageInitTime);
    const DateTime today = DateOf(player.LocalNow());
    const auto lastMonth = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(last));
    const auto thisMonth = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(today));
    // The year is compared before the month, because January has a smaller number than December: a
    // last reset in 2024-12 seen from 2025-01 goes on, while 2025-01 seen from 2025-01 stops. A
    // last reset in a later month than today's, as after a clock change, stops as well.
    if (lastMonth.year() > thisMonth.year() ||
        (lastMonth.year() == thisMonth.year() && lastMonth.month() >= thisMonth.month())) {
        return;
    }
    // Works on the built rows, which is why InitList creates them first. With an empty list
    // nothing would be reset, yet the month would still be stamped as done.
    for (const auto& item : listItems) {
        const UpgradeBase& row = *item->upgradeBase;
        // Matches the end of the code as IsPack does, so dailypack2 needs an entry of its own
        // beside dailypack.
        const bool isLasting =
            std::ranges::any_of(kLastingPacks, [&](std::string_view key) { return row.code.ends_with(key); });
        if (!isLasting && row.maxLevel > 0) player.SetUpgradeValue(row.code, 0);
    }
    // Later visits in the same month now stop early and leave new purchases alone. The stamp is
    // server time and is turned to the player's clock when read.
    player.packageInitTime = QZHttpManager::ServerNow();
}

void StoreDiaList::UpdateUI() {
    for (const auto& item : listItems) item->UpdateUIAction();
}
