/*
 * Builds the rows of the guild's shop page and keeps its level and coin header current. Upgrade
 * rows look up their own item and call back here for icon, title and description, while donation
 * rows redraw through an action that they hold themselves. A confirmed donation goes to
 * GuildDonation::Send, and its success refreshes both the guild's data and the row.
 */
#include "guild/GuildItemList.h"

#include "battle/hud/BuyButton.h"
#include "battle/hud/BuyListItem.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guild/GuildDonation.h"
#include "guild/GuildItemUI.h"
#include "guild/GuildManager.h"
#include "model/Jewel.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

REGISTER_COMPONENT(GuildItemList);

namespace {

/// One of each mark is bought at a time until the guild owns them all.
constexpr size_t kNormalMarks = 161;
constexpr size_t kColorMarks = 33;

std::string DescriptionOf(const GuildItem& item) {
    if (item.code == "NormalMark") return Localization::Format("무작위 길드문장 1개를 얻을 수 있습니다");
    if (item.code == "ColorMark") return Localization::Format("무작위 화려한 길드문장 1개를 얻을 수 있습니다");
    if (item.code == "Leadership") return Localization::Format("길드원 제한이 +1 증가합니다");
    // Rounding matters because the product can fall just short: as doubles, 0.29 * 100 is slightly
    // under 29, which cutting off would show as 28.
    if (item.code == "ReturnBonus")
        return Localization::Format("마을귀환 보너스 +{0}%", ToInt(RoundHalfEven(item.value * 100)));
    return "";
}

// Compares the number of owned entries with the totals above, so 160 normal marks still allow a
// purchase and 161 do not. Items other than the two marks give false and stay limited by their
// level alone.
bool OwnsEveryMark(const GuildItem& item) {
    if (item.code == "NormalMark") return item.GetContents().size() >= kNormalMarks;
    if (item.code == "ColorMark") return item.GetContents().size() >= kColorMarks;
    return false;
}

}  // namespace

void GuildItemList::Bind(Binder& bind) {
    bind.Field("levelText", levelText);
    bind.Field("coinText", coinText);
    bind.Field("scrollRect", scrollRect);
}

void GuildItemList::InitList() {
    // Clearing the content first keeps a repeated call from doubling the rows.
    scrollRect->Content().node().DestroyChildren();
    for (const char* code : {"NormalMark", "ColorMark", "Leadership", "ReturnBonus"}) AddGuildItem(code);
    AddSupportCoinItem("SupportCoin1");
    AddSupportCoinItem("SupportCoin2");
}

void GuildItemList::AddGuildItem(const std::string& code) {
    const auto row = GuildItemUI::Create(&scrollRect->Content().node(), code);
    // The action runs once while it is being set, when the item may not be known yet, hence the
    // null check. It is stored in the row that it points to.
    row->SetUpdateUIAction([row = row.Get()] {
        if (!row->guildItem) return;
        const GuildItem& item = *row->guildItem;
        row->SetUI(ResourceManager::menuIcons.GetSprite("GuildItem_" + item.code),
                   FormatText("{0} Lv.{1}", GuildItem::GetTitle(item.code), item.level), DescriptionOf(item));
        // GuildItemUI::UpdateUI sets the button from CanLevelUp before it runs this action, so
        // this line can withhold a purchase but never grants one.
        if (OwnsEveryMark(item)) row->EnableButton(false);
    });
}

void GuildItemList::AddSupportCoinItem(const std::string& code) {
    const auto item = BuyListItem::Create(&scrollRect->Content().node(), UpgradeBase::Require(code),
                                          ResourceManager::GetJewelColor(Jewel::Type::Gold), false);
    item->node().name = code;
    item->UpdateUIAction = [item] {
        // The price is read anew on each refresh, and the button is set up again with it. Text,
        // question and the amount sent therefore share one count.
        const std::shared_ptr<UpgradeBase> row = item->upgradeBase;
        const Jewel donation(row->jewelType, row->GetLvUpPrice());
        item->SetUI(ResourceManager::menuIcons.GetSprite("GuildItem_SupportCoin"),
                    FormatText("{0} {1}", Localization::Format("기부"), donation.count),
                    Localization::Format("보유한 {0}을 길드에 기부합니다", donation.GetColorTitle()));
        item->buyButton->titleText->SetText(Localization::Format("기부"));
        item->buyButton->Init(row, [item, count = donation.count, title = donation.GetColorTitle()] {
            // The server's answer comes later, when the row may be gone, so the handle is tested
            // first.
            const auto refresh = [item] {
                if (item) item->UpdateUIAction();
            };
            item->buyButton->ConfirmQuestionWithAfterAction(
                Localization::Format("보유한 {0}을 길드에 기부합니다", title),
                [row = item->upgradeBase, count, refresh] {
                    // The captured count is the price from before the level rose; a refund
                    // computed from the raised level could differ. The guild's id is read only
                    // now, on confirmation.
                    GuildDonation::Send(row, count, GuildManager::Instance()->myMemberInfo->guildId, [refresh] {
                        ResourceManager::PlayUISound("LevelUp");
                        QZMsgBox::Show(Localization::Format("기부가 완료되었습니다"));
                        GuildManager::Instance()->UpdateGuildInfoRetry(0);
                        refresh();
                    });
                });
        });
    };
    item->UpdateUIAction();
}

void GuildItemList::OnActivated() {
    scrollRect->ScrollToTop();
    Listen(Player::UpdatedGuildInfo, &GuildItemList::UpdateUI);
    // Fills the header at once; the listener covers later changes.
    UpdateUI();
}

void GuildItemList::UpdateUI() {
    const Guild& guild = *GuildManager::Instance()->guild;
    levelText->SetText(Localization::Format("길드") + " " + Localization::Format("레벨 {0}", guild.level) + "  |  " +
                       Localization::Format("길드 재산") + " ");
    coinText->SetText(ColorExtension::ConvertColorText(CurrencyConverter::ToCurrency(guild.coin),
                                                       Jewel::GetColor(Jewel::Type::WorldCoin)));
}
