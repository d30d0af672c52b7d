/*
 * Shows one guild upgrade and lets the player buy its next level. Each refresh looks the item up
 * again in GuildManager by code, sets price, hint and button, and then runs the action given by
 * the owning page, which supplies the texts through SetUI. A touch asks for confirmation, sends
 * the purchase, and finally requests fresh guild data.
 */
#include "guild/GuildItemUI.h"

#include "core/app/ResourceManager.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "model/Jewel.h"
#include "player/Player.h"
#include "protocol/GuildApi.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(GuildItemUI);

namespace {

constexpr float kNewMarkHeight = 100;

}  // namespace

Handle<GuildItemUI> GuildItemUI::Create(const Handle<Node>& parent, const std::string& itemCode) {
    const auto row = Instantiate<GuildItemUI>("Prefabs/UI/GuildItemUI", parent, false);
    // The code must be set before the row is shown, because UpdateUI finds its item by it.
    row->itemCode = itemCode;
    row->node().name = itemCode;
    row->SetVisible(true);
    return row;
}

void GuildItemUI::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("dim", dim);
    bind.Field("button", button);
    bind.Field("treasureIcon", treasureIcon);
    bind.Field("priceText", priceText);
    bind.Field("requireText", requireText);
    bind.Handler("OnTouched", &GuildItemUI::OnTouched);
}

void GuildItemUI::SetUpdateUIAction(std::function<void()> action) {
    UpdateUIAction = std::move(action);
    // An empty action is allowed and simply leaves the refresh without a last step.
    if (UpdateUIAction) UpdateUIAction();
}

void GuildItemUI::SetUI(Sprite icon, const std::string& title, const std::string& description,
                        std::optional<std::string> question) {
    iconImage->SetSprite(icon);
    titleText->SetText(title);
    descriptionText->SetText(description);
    // Each call replaces the question, so leaving the argument out returns the row to the default
    // sentence.
    questionTitle = std::move(question);
}

void GuildItemUI::EnableButton(bool enable) {
    button->SetInteractable(enable);
    dim->SetActive(!enable);
}

void GuildItemUI::OnActivated() {
    Listen(Player::UpdatedGuildInfo, &GuildItemUI::UpdateUI);
    UpdateUI();
}

void GuildItemUI::UpdateUI() {
    GuildManager& manager = *GuildManager::Instance();
    const auto found = manager.items.find(itemCode);
    guildItem = found == manager.items.end() ? nullptr : found->second;
    // Without an item the method stops here, and the texts stay as they were.
    if (!guildItem) return;
    std::string require;
    // A maxLevel of 0 marks an item that is not sold here: it is labelled as a kingdom reward and
    // its button stays off. Otherwise a missing guild level is reported before missing rights, so
    // a plain member below the level sees the level hint.
    if (guildItem->maxLevel != 0) {
        if (!guildItem->isRequiredLevel()) {
            require = Localization::Format("레벨 {0} 필요", guildItem->required);
        } else if (!manager.IsMasterMe()) {
            require = Localization::Format("권한 없음");
        }
        // The coin icon accompanies a number only: a price of 50 shows "50" with the icon, while
        // "MAX" and "FREE" stand alone.
        const bool isNumber = guildItem->isNotMaxLevel() && guildItem->price != 0;
        priceText->SetText(!guildItem->isNotMaxLevel() ? "MAX"
                           : guildItem->price == 0     ? "FREE"
                                                       : FormatText("{0}", guildItem->price));
        treasureIcon->SetActive(isNumber);
        EnableButton(guildItem->CanLevelUp());
    } else {
        priceText->SetText(Localization::Format("왕국 보상"));
        treasureIcon->SetActive(false);
        EnableButton(false);
    }
    requireText->SetText(require);
    requireText->SetVisible(!require.empty());
    // Runs last so that the action can override the button state set above.
    if (UpdateUIAction) UpdateUIAction();
}

void GuildItemUI::OnTouched() {
    ShowConfirmQuestion();
}

void GuildItemUI::ShowConfirmQuestion() {
    if (!guildItem) return;
    const std::string title =
        questionTitle.value_or(Localization::Format("'{0}'아이템을 레벨업 하시겠습니까?", titleText->PlainText()));
    const std::string cost = Player::GetJewelColorString(Jewel::Type::WorldCoin, guildItem->price, true);
    // The shared pointer keeps the item asked about alive and unchanged in identity, even if a
    // refresh replaces guildItem while the dialog is open. The callbacks hold no pointer to the
    // row, so they don't depend on it.
    const std::shared_ptr<GuildItem> item = guildItem;
    AskFirst(Localization::Format("{0}\n(비용:{1})", title, cost), [item] {
        GuildManager::Instance()->LevelUpItem(*item, [item](const NetworkData& reply) {
            ResourceManager::PlayUISound("LevelUp");
            const bool isColor = item->code == "ColorMark";
            if (isColor || item->code == "NormalMark") {
                const int number =
                    static_cast<int>(reply.items.GetOr<int64_t>(protocol::LevelUpGuildItem::kMarkNumber, -1));
                // Mark numbers start at 0, so the missing value is read as -1; a reply without a
                // number shows no picture.
                if (number >= 0) {
                    const auto box = QZMsgBox::Show(Localization::Format("새로운 문장을 얻었습니다."));
                    box->ShowImage(ResourceManager::guildMarks.FindSprite(
                                       GuildManager::ConvertMarkCode(isColor, std::to_string(number))),
                                   kNewMarkHeight);
                }
            }
            GuildManager::Instance()->UpdateGuildInfoRetry(0);
        });
    });
}
