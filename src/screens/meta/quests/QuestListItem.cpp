/*
 * Makes a quest row from a prefab and keeps it in step with the player's progress. Create hands
 * over the data before the row is shown, activation then subscribes to quest and mail events, and
 * these lead to UpdateUI, which redraws from the shared UpgradeBase. Taking the reward goes
 * through a server save, whose callback redraws the row.
 */
#include "screens/meta/quests/QuestListItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/NumberFormat.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"

REGISTER_COMPONENT(QuestListItem);

namespace {

/// The name was translated when the tables were installed.
std::string NameWith(const UpgradeBase& row, double target) {
    return FormatText(row.name, FormatNumber(target));
}

/// " x2" while a mail event multiplies the daily quests' rewards.
std::string DailyFactorText(const UpgradeBase& row) {
    if (!row.code.starts_with("QuestDay")) return "";
    const auto event = ValueOr(DataManager::Instance()->mailEvents, "QuestEvent");
    // A rewardValue of 2 gives " x2"; without a QuestEvent entry the suffix stays empty.
    return event ? " x" + std::to_string(ToInt(event->rewardValue)) : "";
}

}  // namespace

Handle<QuestListItem> QuestListItem::Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> row) {
    const auto item = Instantiate<QuestListItem>("Prefabs/UI/QuestListItem", parent, false);
    // The code is read before the move below, which leaves row empty.
    item->node().name = row->code;
    item->upgradeBase = std::move(row);
    // Shown only after upgradeBase is set, because UpdateUI, which OnActivated runs, dereferences
    // it without a check.
    item->SetVisible(true);
    return item;
}

void QuestListItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("fillImage", fillImage);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("rewardText", rewardText);
    bind.Field("dim", dim);
    bind.Handler("TouchedRewardButton", &QuestListItem::TouchedRewardButton);
}

void QuestListItem::OnActivated() {
    Listen(Player::UpdatedQuestEvent, &QuestListItem::UpdatedQuestEvent);
    Listen(Player::UpdatedMailEvent, &QuestListItem::UpdateUI);
    UpdateUI();
}

void QuestListItem::UpdatedQuestEvent(const std::string& code) {
    if (code == upgradeBase->code) UpdateUI();
}

void QuestListItem::UpdateUI() {
    const UpgradeBase& row = *upgradeBase;
    if (row.isMaxLevel()) {
        // A finished quest is named with the value one level below the current one: at level 1
        // that is GetValue(0).
        titleText->SetText(NameWith(row, row.GetValue(row.currentLevel() - 1)));
        fillImage->SetFillAmount(1);
        descriptionText->SetText(Localization::Format("보상완료"));
        rewardButton->SetVisible(false);
        return;
    }
    const double target = row.GetValue();
    const double progress = ValueOr(Player::main().questValues, row.code);
    titleText->SetText(NameWith(row, target));
    // Clamped because progress can pass the target: 12 of 10 would be 1.2, and is drawn as a full
    // bar.
    fillImage->SetFillAmount(static_cast<float>(std::min(progress / target, 1.0)));
    descriptionText->SetText(FormatNumber(progress) + " / " + FormatNumber(target));
    rewardButton->SetVisible(true);
    const bool isDone = progress >= target;
    // The button stays visible with its reward before the quest is done, but can't be pressed
    // until progress reaches the target.
    rewardButton->SetInteractable(isDone);
    dim->SetActive(!isDone);
    rewardIcon->SetSprite(ResourceManager::GetJewelSprite(row.jewelType, row.jewelCode));
    rewardText->SetText(FormatNumber(row.GetLvUpPrice()) + DailyFactorText(row));
}

void QuestListItem::TouchedRewardButton() {
    // Shown as claimed once the server has stored the reward.
    DataManager::Instance()->SaveWithServerRetry([code = upgradeBase->code] { Player::main().RewardQuest(code); },
                                                 WhileAlive([this] { UpdateUI(); }));
}
