/*
 * Builds the reward board of one growth package and the text that advertises its contents. Init
 * walks the numbered reward rows once, creating a cell for each and adding its value to a running
 * GrowthValueCount. Describe then turns the finished sums into the title and description, so it
 * has to run after the loop. The purchase flag is passed on to each cell and also decides whether
 * the board is covered.
 */
#include "screens/meta/packs/GrowthPackagePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/Jewel.h"
#include "model/RewardBase.h"
#include "screens/meta/packs/GrowthPackageItem.h"

REGISTER_COMPONENT(GrowthPackagePanel);

namespace {

constexpr int kLegendGrade = 6;
constexpr double kQualityPerSubValue = 0.1;

std::string Quality(double subValue) {
    // Rounds up to a whole number, so a subValue of 95 becomes 9.5 and reads "10".
    // GrowthPackageItem uses the same factor and rounding, and the two must agree for the
    // description to match the cells.
    return std::to_string(static_cast<int>(std::ceil(subValue * kQualityPerSubValue)));
}

}  // namespace

void GrowthPackagePanel::Bind(Binder& bind) {
    bind.Field("itemGridPanel", itemGridPanel);
    bind.Field("specialItemGridPanel", specialItemGridPanel);
    bind.Field("dimObject", dimObject);
    bind.Field("descriptionText", descriptionText);
    bind.Field("titleText", titleText);
    bind.Value("goldSprite", goldSprite);
    bind.Value("silverSprite", silverSprite);
    bind.Handler("Hide", &GrowthPackagePanel::Hide);
}

void GrowthPackagePanel::Show(const Handle<Node>& parent, const std::string& code, bool purchased) {
    SingleInstanceUI::Show(parent);
    Init(code, purchased);
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("GrowthPackagePanel", "Show");
}

void GrowthPackagePanel::GetGrowthValueCount(GrowthValueCount& count, const RewardBase& row) {
    // The reward type is tried as a currency name first, so a currency row at stage 500 is summed
    // and never taken for equipment. Currencies other than the three named here add nothing.
    if (const auto currency = ParseExactEnum<Jewel::Type>(row.rewardType)) {
        if (*currency == Jewel::Type::HeroBook || *currency == Jewel::Type::SkyStone) {
            count.otherCurrency += row.rewardValue;
        } else if (*currency == Jewel::Type::Diamond) {
            count.diamonds += row.rewardValue;
        }
    } else if (row.condition == 500 || row.condition == 1500) {
        count.firstQuality = row.subValue;
    } else if (row.condition == 1000 || row.condition == 2000) {
        count.secondQuality = row.subValue;
    }
}

void GrowthPackagePanel::Init(const std::string& code, bool purchased) {
    isPurchaseGrowthPack = purchased;
    dimObject->SetActive(!purchased);
    // Both grids are emptied first, since the same panel can be initialised again for the other
    // package or after a purchase.
    itemGridPanel->DestroyChildren();
    specialItemGridPanel->DestroyChildren();
    GrowthValueCount count;
    for (int number = 1; number <= kRewards; ++number) {
        // The number is padded to three digits: number 7 of "GrowthPack1" looks up
        // "GrowthPack1.007".
        const auto row = RewardBase::GetBase(fmt::format("{}.{:03d}", code, number));
        // A missing row leaves out its cell but does not shift the indices of those after it.
        if (!row) continue;
        GetGrowthValueCount(count, *row);
        // Numbers 1 to 20 go to the ordinary grid with silver frames, 21 to 25 to the special grid
        // with gold ones. The cell receives number - 1, so indices run from 0 to 24; these are
        // what the player's claim list stores, and renumbering rows would change what old claims
        // refer to.
        const bool isSpecial = number > kOrdinaryRewards;
        GrowthPackageItem::Create(isSpecial ? specialItemGridPanel : itemGridPanel, number - 1, row,
                                  isSpecial ? goldSprite : silverSprite, purchased);
    }
    Describe(code, count);
}

void GrowthPackagePanel::Describe(const std::string& code, const GrowthValueCount& count) {
    std::string other;
    const Color bookColor = ResourceManager::GetJewelColor(Jewel::Type::HeroBook);
    // The suffix selects the title and the name of the second currency, while both packages use
    // the hero book colour. An unknown code is logged, leaves the title as it was and has no
    // second currency in its text.
    if (code.ends_with("1")) {
        titleText->SetText(Localization::Format("{0}{1}", Localization::Format("성장 패키지"), 1));
        other = ColorExtension::ConvertColorText(Localization::Format("+ 용사 승급서 {0}개", count.otherCurrency),
                                                 bookColor);
    } else if (code.ends_with("2")) {
        titleText->SetText(Localization::Format("{0}{1}", Localization::Format("성장 패키지"), 2));
        other =
            ColorExtension::ConvertColorText(Localization::Format("+ 천공의돌 {0}개", count.otherCurrency), bookColor);
    } else {
        Log::Error("Unknown Package:" + code);
    }
    const std::string diamonds = ColorExtension::ConvertColorText(
        Localization::Format("크리스탈 {0}개", count.diamonds), ResourceManager::GetJewelColor(Jewel::Type::Diamond));
    const std::string legends = ColorExtension::ConvertColorText(
        "+ " + Localization::Format("전설 장비 총 2개(품질 각 {0}, {1})", Quality(count.firstQuality),
                                    Quality(count.secondQuality)),
        ResourceManager::gradeColors(kLegendGrade));
    descriptionText->SetText(Localization::Format(
        "{0}\n{1}", FormatText("{0} {1} \n{2}", diamonds, other, legends),
        Localization::Format("구매 전 달성한 스테이지 보상도 구매 즉시 받으실 수 있습니다.\n보상 이미지 내 S는 "
                             "스테이지, Q는 품질을 의미합니다.")));
}
