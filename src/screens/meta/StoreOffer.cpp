/*
 * Makes the offers of the store's item page from their table rows and the player's present state.
 * An offer holds texts, a check that may refuse the sale, and either a grant that follows the
 * payment or an opener that takes the payment along to a box panel. The fields that are filled in
 * decide how StoreItemList sells it, so leaving out a question turns an offer into a video one.
 * Amounts are fixed when the offer is made, while refusals read the player when they are called.
 */
#include "screens/meta/StoreOffer.h"

#include "battle/field/BattleField.h"
#include "battle/hud/TopPanel.h"
#include "battle/world/WorldManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/base/Numbers.h"
#include "model/GradeBox.h"
#include "model/RuneBox.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "screens/heroes/runes/RuneBoxPanel.h"
#include "screens/meta/GradeBoxPanel.h"
#include "screens/meta/GradeBoxRoll.h"

namespace {

// Has to agree with the number in the description of BoxOfRunes.
constexpr int kRunesInBox = 6;
constexpr double kSecondsPerMinute = 60;

std::string WithLevel(const std::string& name, const UpgradeBase& row) {
    return FormatText("{0} Lv.{1}", name, row.currentLevel());
}

int WholePercent(const UpgradeBase& row) {
    return ToInt(row.GetValue() * 100);
}

std::string PurchaseQuestion(const std::string& colorName) {
    return Localization::Format("{0} 아이템을 구매하시겠습니까?", colorName);
}

std::string Highlighted(const std::string& name) {
    return ColorExtension::ConvertColorText(name, ResourceManager::GetJewelColor(Jewel::Type::HeroBook));
}

std::string StageLimitText(double stage) {
    return Localization::Format("{0} 스테이지를 1회이상 돌파한 후 올릴 수 있습니다", stage);
}

// An empty text lets the sale go on. Reaching the stage is enough: with a limit of 100, a
// topClearStage of 99 is refused and 100 passes.
std::function<std::string()> RefuseBelowStage(double stage) {
    return [stage] { return Player::main().topClearStage < stage ? StageLimitText(stage) : ""; };
}

std::function<std::string()> RefuseWithoutRoom(int slots) {
    return [slots] {
        // Both returns have to be std::string, because the lambda's return type is deduced from
        // them.
        if (Player::main().IsEquipSpace(slots)) return std::string();
        return Localization::Format("{0}칸 이상 장비보관 공간이 필요합니다. 먼저 필요없는 장비를 분해해주세요.", slots);
    };
}

void Cheer() {
    ResourceManager::PlayUISound("LevelUp");
}

// The event key is kept as a bare pointer, so it has to outlive the offer; the callers pass string
// literals.
StoreOffer::Action ThenCount(StoreOffer::Action grant, const char* eventKey) {
    return [grant, eventKey] {
        grant();
        Player::UpdatedNoticePanelEvent(eventKey, 1);
    };
}

/// Nothing before the first stage, whose arrival refreshes the page.
double GoldAmount(const UpgradeBase& row) {
    const BattleField& field = *BattleField::Instance();
    if (!field.stageInfo) return 0;
    // With an average of 200 gold, a gold find of 0.5 and a row value of 10 this gives 200 * 1.5 *
    // 10 = 3000.
    return field.stageInfo->GetMonsterGoldAvg() * (1 + field.GetBattleGoldFind()) * row.GetValue();
}

StoreOffer::Action GrantGold(double gold, const UpgradeBase& row) {
    // The amount is copied, so that the player gets what the row showed even if the stage changes
    // during the video.
    return [gold, log = row.code] {
        Player::main().AddJewel(gold, Jewel::Type::Gold, "", log);
        TopPanel::Instance()->AddNotificationText("+" + Jewel(Jewel::Type::Gold, gold).GetColorTitle());
    };
}

std::string PotionText(std::string_view format, const UpgradeBase& row) {
    // The row holds seconds and the text shows minutes: 1800 becomes 30.
    return Localization::Format(format, row.GetValue() / kSecondsPerMinute, WorldManager::GetPotionSpeed(true),
                                WorldManager::GetPotionPower(true));
}

StoreOffer::Action GrantPotion(const UpgradeBase& row) {
    return [seconds = static_cast<float>(row.GetValue())] { WorldManager::AddSuperPotion(seconds, true); };
}

std::string TierName(int tier) {
    // Tiers count from 1 to 3; another number would read outside the array.
    constexpr const char* kNames[] = {"하급", "상급", "최상급"};
    return Localization::Format(kNames[tier - 1]);
}

std::string MonsterGoldText(const UpgradeBase& row, int tier) {
    const float gain = row.GetNextValueBonusPercent(1);
    if (tier == 1) {
        return Localization::Format("몬스터를 처치할때 획득하는 골드가 {0}%증가합니다.(현재: {1}%)", gain,
                                    WholePercent(row));
    }
    return Localization::Format("{0} 이상의 몬스터를 처치할때 획득하는 골드가 {1}%증가합니다.(현재: {2}%)",
                                TierName(tier), gain, WholePercent(row));
}

}  // namespace

StoreOffer StoreOffer::FreeGold(const UpgradeBase& row) {
    const double gold = GoldAmount(row);
    return {.title = Localization::Format("골드 충전"),
            .description =
                Localization::Format("광고 시청 후 {0} 골드 획득", CurrencyConverter::ToExtensionCurrencyString(gold)),
            .grant = ThenCount(GrantGold(gold, row), "EventNewUser.WatchAdAsGoldCharge")};
}

StoreOffer StoreOffer::Gold(const UpgradeBase& row) {
    const double gold = GoldAmount(row);
    return {.title = Localization::Format("대량 골드 충전"),
            .description = Localization::Format("{0} 골드", CurrencyConverter::ToExtensionCurrencyString(gold)),
            .question = Localization::Format("골드를 충전하시겠습니까?"),
            .grant = GrantGold(gold, row)};
}

StoreOffer StoreOffer::FreeSuperPotion(const UpgradeBase& row) {
    return {.title = Localization::Format("초월 물약"),
            .description = PotionText(
                "광고 후 {0}분간 이동속도 {1}배 + 공격력 {2}배 증가\n(던전, PvP에서는 20% 효과만 적용)", row),
            .grant = ThenCount(GrantPotion(row), "EventNewUser.WatchAdAsTrans-Potion")};
}

StoreOffer StoreOffer::SuperPotion(const UpgradeBase& row) {
    return {
        .title = Localization::Format("대량 초월 물약"),
        .description = PotionText("{0}분간 이동속도 {1}배 + 공격력 {2}배 증가\n(던전, PvP에서는 20% 효과만 적용)", row),
        .question = Localization::Format("대량 초월 물약을 구매하시겠습니까?"),
        .grant = GrantPotion(row)};
}

StoreOffer StoreOffer::BagSpace(const UpgradeBase& row) {
    // The step to the next level, fixed before the payment, so that the grant adds the number of
    // slots that the text names.
    const int slots = ToInt(row.GetNextValueBonus(1));
    return {.title = WithLevel(Localization::Format("장비 가방 확장"), row),
            .description = row.isMaxLevel() ? "" : Localization::Format("{0}칸 추가", slots),
            .question = Localization::Format("장비 가방을 확장하시겠습니까?"),
            .grant = [slots] {
                // The bag size is the player's own field and has to be raised here, while the
                // grants of the bonuses below change no player field themselves.
                Player::main().equipMax += slots;
                Cheer();
            }};
}

StoreOffer StoreOffer::ReturnBonus(const UpgradeBase& row) {
    return {.title = WithLevel(Localization::Format("영웅의 인장"), row),
            .description = Localization::Format("마을귀환 보너스 {0}% 증가\n(현재: {1}%)",
                                                row.GetNextValueBonusPercent(1), WholePercent(row)),
            .question = Localization::Format("마을귀환 보너스를 증가시키겠습니까?"),
            .grant = ThenCount(Cheer, "EventNewUser.ReturnBonus")};
}

// The next level's value is the stage that the player must have cleared to buy it: if it is 300,
// the sale is refused while topClearStage is below 300. The custom value is the chance as a
// fraction, 0.2 showing as 20%.
StoreOffer StoreOffer::StageWarp(const UpgradeBase& row) {
    return {.title = WithLevel(Localization::Format("시공간 왜곡술"), row),
            .description = Localization::Format(
                "1~{0}스테이지에서 {1}%확률로 해당 스테이지를 건너뜁니다.\n(현재: 최대 스테이지 {2})",
                ToInt(row.GetNextValue(1)), RoundToInt(row.GetCustomValue() * 100), ToInt(row.GetValue())),
            .question = Localization::Format("시공간 왜곡술의 스테이지 제한을 증가시키겠습니까?"),
            .refusal = RefuseBelowStage(row.GetValue(row.currentLevel() + 1)),
            .grant = Cheer};
}

StoreOffer StoreOffer::OfflineSpeed(const UpgradeBase& row) {
    return {.title = WithLevel(Localization::Format("전초 기지"), row),
            .description = Localization::Format("부재중 원정 속도 {0}% 증가\n(현재 : {1}%)",
                                                row.GetNextValueBonusPercent(1), WholePercent(row)),
            .question = Localization::Format("부재중 원정 속도를 증가시키겠습니까?"),
            .grant = Cheer};
}

StoreOffer StoreOffer::MonsterGold(const UpgradeBase& row, int tier) {
    // The stage that the buyer must have cleared; the description warns of it and the refusal
    // enforces it.
    const int limit = ToInt(row.GetCustomValue());
    const std::string name = Localization::Format("{0} 골드획득", TierName(tier));
    std::string description = MonsterGoldText(row, tier);
    if (!row.isMaxLevel() && Player::main().topClearStage < limit) {
        description += "\n" + ColorExtension::ConvertColorText(StageLimitText(limit), Theme::ColorOf("quiet"));
    }
    // Tiers open one after the other: tier 2 is listed once MonsterGold1 is at its highest level,
    // and tier 3 once MonsterGold2 is. Testing for tier 1 first avoids looking up a MonsterGold0
    // row. The event counts tier 1 alone.
    return {.title = WithLevel(name, row),
            .description = description,
            .question = PurchaseQuestion(Highlighted(name)),
            .refusal = RefuseBelowStage(limit),
            .grant = tier == 1 ? ThenCount(Cheer, "EventNewUser.MonsterGold") : Cheer,
            .isListed = tier == 1 || UpgradeBase::Require(FormatText("MonsterGold{0}", tier - 1))->isMaxLevel()};
}

StoreOffer StoreOffer::HeroLimit(const UpgradeBase& row) {
    const std::string name = Localization::Format("동료애");
    const auto refusal = [] {
        // The limit can be raised only once it is used up: with a maximum of 10, 9 heroes are
        // refused and 10 pass.
        if (std::ssize(Player::main().heroes) >= Player::main().GetHeroMaxCount()) return std::string();
        return Localization::Format("이 아이템은 고용한 용사의 수가 최대치에 도달해야만 구매할 수 있습니다.");
    };
    return {.title = WithLevel(name, row),
            .description = Localization::Format("고용 가능한 용사 수 {0}증가\n(현재 : {1}용사까지 고용가능)",
                                                ToInt(row.GetNextValueBonus(1)), Player::main().GetHeroMaxCount()),
            .question = PurchaseQuestion(Highlighted(name)),
            .refusal = refusal,
            .grant = Cheer};
}

// The question names the grade above the base, since RollGrades makes sure of at least one item
// that good. The panel reports a best grade that the payment has no use for, so the opener wraps
// pay to drop it.
StoreOffer StoreOffer::BoxOfGear(int baseGrade) {
    return {
        .title = GradeBox(baseGrade).GetName(),
        .description =
            Localization::Format("{0}~{1} 장비 또는 한정판 스킨 3개 획득", EquipBase::GetGradeTitle(baseGrade),
                                 EquipBase::GetGradeTitle(EquipBase::kLegendGrade)),
        .question =
            EquipBase::GetGradeTitle(baseGrade + 1) + " " + Localization::Format("장비상자를 구매 하시겠습니까?"),
        .refusal = RefuseWithoutRoom(GradeBoxRoll::kItemCount),
        .open = [baseGrade](Action pay) { GradeBoxPanel::Instance()->Show(false, baseGrade, [pay](int) { pay(); }); }};
}

StoreOffer StoreOffer::BoxOfRunes() {
    const RuneBox box;
    // The rune panel reports no grade, so pay is passed on as it is.
    return {.title = box.GetName(),
            .description = Localization::Format("무작위 룬 6개 획득"),
            .question = PurchaseQuestion(box.GetColorTitle()),
            .refusal = RefuseWithoutRoom(kRunesInBox),
            .open = [](Action pay) { RuneBoxPanel::Instance()->Show(std::move(pay)); }};
}
