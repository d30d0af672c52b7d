/*
 * Shows one gate in the list and opens its panel. Create stores the record before it activates the
 * item, and activation starts the listener and the timed task. UpdateUI redraws everything, while
 * the task normally refreshes only the description, where the remaining time runs down.
 */
#include "screens/modes/WorldBossListItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "player/records/WorldBossInfo.h"
#include "player/stage/Stage.h"
#include "screens/modes/WorldBossDetailPanel.h"

REGISTER_COMPONENT(WorldBossListItem);

namespace {

constexpr float kDescriptionSeconds = 0.5f;
constexpr Color kOpenButtonColor{0.827451f, 0.3764706f, 0.3764706f, 1};
constexpr Color kOpenCaptionColor{0.8235294f, 0.73333335f, 0.6392157f, 1};
constexpr Color kClosedCaptionColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

Handle<WorldBossListItem> WorldBossListItem::Create(std::shared_ptr<WorldBossInfo> info, const Handle<Node>& parent) {
    const auto item = Instantiate<WorldBossListItem>("Prefabs/UI/WorldBossListItem", parent, false);
    item->worldBossInfo = std::move(info);
    // Activation needs the record, because OnActivated returns without listening when there is
    // none.
    item->node().SetActive(true);
    item->UpdateUI();
    return item;
}

void WorldBossListItem::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("description", description);
    bind.Field("finderText", finderText);
    bind.Field("frameImage", frameImage);
    bind.Field("gateImage", gateImage);
    bind.Field("lockIcon", lockIcon);
    bind.Field("openButton", openButton);
    bind.Field("openButtonImage", openButtonImage);
    bind.Field("openButtonText", openButtonText);
    bind.Handler("TouchedOpenButton", &WorldBossListItem::TouchedOpenButton);
}

void WorldBossListItem::OnActivated() {
    if (!worldBossInfo) return;
    Listen(Player::UpdatedWorldBossEvent, &WorldBossListItem::UpdateUI);
    // A gate whose reward is already due shows a fixed text, so it needs no timed refresh.
    if (!worldBossInfo->IsNeedReward()) StartTask(DescribeWhileOpen());
}

void WorldBossListItem::UpdateUI() {
    const auto stage = worldBossInfo->MakeStage();
    frameImage->SetColor(worldBossInfo->GetColor());
    gateImage->SetSprite(ResourceManager::menuIcons.GetSprite(worldBossInfo->code));
    title->SetText(stage->GetFullTitle());
    finderText->SetText(worldBossInfo->GetFinderText());
    UpdateButton();
    UpdateDescription();
}

// The stage limit is inclusive: with a limitLevel of 300, a topClearStage of 300 opens the gate
// and 299 does not. The finder may enter at any stage.
bool WorldBossListItem::CanEnter() const {
    return Player::main().topClearStage >= worldBossInfo->limitLevel || worldBossInfo->IsFinder();
}

void WorldBossListItem::UpdateButton() {
    // The lock follows the player's progress and not the gate's state, so an ended gate can show
    // it too.
    lockIcon->SetActive(!CanEnter());
    if (worldBossInfo->IsEnd()) {
        openButtonImage->SetColor(Color::White());
        const bool isNeedReward = worldBossInfo->IsNeedReward();
        // An ended gate stands out in the jewel colour while a reward is due and turns grey
        // otherwise.
        openButtonText->SetColor(isNeedReward ? Jewel::GetColor(Jewel::Type::HeroBook) : kClosedCaptionColor);
        openButtonText->SetText(Localization::Format(isNeedReward ? "보상받기" : "닫힘"));
    } else {
        openButtonImage->SetColor(kOpenButtonColor);
        openButtonText->SetColor(kOpenCaptionColor);
        openButtonText->SetText(Localization::Format("입장"));
    }
}

void WorldBossListItem::UpdateDescription() {
    if (worldBossInfo->IsNeedReward()) {
        description->SetText(ColorExtension::ConvertColorText(
            Localization::Format("종료된 차원문은 24시간 후에 사라집니다"), kClosedCaptionColor));
    } else {
        description->SetText(worldBossInfo->GetRemainTimeText() + "\n" + worldBossInfo->GetProgressText());
    }
}

Task WorldBossListItem::DescribeWhileOpen() {
    for (;;) {
        co_await Seconds{kDescriptionSeconds};
        // A reward falling due changes the button as well as the text, so the whole item is
        // redrawn once and the task ends. Until then only the description is refreshed, every half
        // second.
        if (worldBossInfo->IsNeedReward()) {
            UpdateUI();
            co_return;
        }
        UpdateDescription();
    }
}

void WorldBossListItem::TouchedOpenButton() {
    // The button stays touchable on a locked gate, so the touch is checked here and answered with
    // the stage that is required. An ended gate opens its panel as well, which is where the reward
    // is claimed.
    if (CanEnter()) {
        WorldBossDetailPanel::Instance()->Show(worldBossInfo);
    } else {
        QZMsgBox::Show(Localization::Format("{0}스테이지 완료 후 입장할 수 있습니다", worldBossInfo->limitLevel), "");
    }
}
