/*
 * Keeps the head of the battle screen in step with the player's events. A new stage resets the
 * boss's bar, the banner and the clock; the waking king boss fills the bar, and Update then
 * follows its health until it dies. UpdateUI rewrites the stage line and, while the folding panel
 * is open, the party's figures. Two tasks run beside this: one rewrites the clock of a timed
 * stage, the other takes toasts from a queue that other code fills through AddNotificationText.
 */
#include "battle/hud/TopPanel.h"

#include <algorithm>
#include <limits>

#include "battle/field/BattleField.h"
#include "battle/hud/SkillIcons.h"
#include "battle/hud/TreasureBar.h"
#include "battle/loot/Drop.h"
#include "battle/units/CreatureSprite.h"
#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "core/ui/NotificationPanel.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(TopPanel);

namespace {

using WeekBuffType = MetaLink::BuffData::WeekBuffType;

constexpr Color kFindColor = Color::FromBytes(0xE6, 0xC6, 0xA4);
constexpr Color kBuffedFindColor = Color::FromBytes(0xFF, 0xCA, 0x21);
constexpr float kFoldingPanelHeight = 185;

constexpr float kBossBarWidth = 340;
/// The part of the fill that lies under the bar's emblem.
constexpr float kBossBarStub = 30;
constexpr float kClockStepSeconds = 0.2f;

constexpr float kToastPollSeconds = 0.1f;
constexpr float kToastPauseSeconds = 0.3f;
/// With this many waiting, toasts follow each other without the pause.
constexpr float kCrowdedToastCount = 20;

void ShowPoint(Text& label, std::string_view format, double point) {
    label.SetText(Localization::Format(format, CurrencyConverter::ToExtensionCurrencyString(point)));
}

void ShowFindRate(Text& label, std::string_view format, double rate, WeekBuffType kind) {
    const auto buff = MetaLink::Get().buffdata();
    label.SetText(Localization::Format(format, FormatNumber(rate, "0%")));
    // Without a running buff, or with one of another kind, the rate keeps its plain colour.
    label.SetColor(buff && buff->BuffType == kind ? kBuffedFindColor : kFindColor);
}

std::string ClockText(float seconds) {
    // Rounding up keeps a 1 on the clock through the last second: 0.2 gives "1", and the closing
    // text comes only at zero or below.
    return seconds > 0 ? std::to_string(CeilToInt(seconds)) : Localization::Format("시간종료");
}

/// The lowest canvas y that the pictures and texts shown below `root` reach.
float LowestEdge(const Node& root) {
    // Stays infinite if no graphic is active, so an empty or hidden root never wins the minimum in
    // FieldTop.
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& graphic : root.GetAllInChildren<Graphic>()) {
        if (graphic->IsActive()) lowest = std::min(lowest, graphic->box().CanvasRect().y);
    }
    return lowest;
}

}  // namespace

void TopPanel::Bind(Binder& bind) {
    bind.Field("heading", heading);
    bind.Field("stageText", stageText);
    bind.Field("nextFellowshipText", nextFellowshipText);
    bind.Field("limitTime", limitTime);
    bind.Field("foldingInfoPanel", foldingInfoPanel);
    bind.Field("offensiveSumText", offensiveSumText);
    bind.Field("defenceSumText", defenceSumText);
    bind.Field("exploreSumText", exploreSumText);
    bind.Field("goldFindSumText", goldFindSumText);
    bind.Field("equipFindSumText", equipFindSumText);
    bind.Field("materialFindSumText", materialFindSumText);
    bind.Field("bossHpBar", bossHpBar);
    bind.Field("bossHpBarImage", bossHpBarImage);
    bind.Field("bossHpBarText", bossHpBarText);
    bind.Field("skillImages", skillImages);
    bind.Field("resultNotice", resultNotice);
    bind.Field("resultNoticeText", resultNoticeText);
    bind.Field("resultSubTexts", resultSubTexts);
    bind.Field("skillButtonParent", skillButtonParent);
    bind.Handler("TouchedFoldingInformationButton", &TopPanel::TouchedFoldingInformationButton);
    BindButtons(bind);
}

void TopPanel::OnCreated() {
    bossHpBar->SetVisible(false);
    HideResultNotice();
    HideButtonsWithoutScreen();
}

void TopPanel::OnActivated() {
    Listen(Player::ArrivedStageEvent, &TopPanel::ArrivedStageEvent);
    Listen(Player::WakeUpCreatureEvent, &TopPanel::WakeUpCreatureEvent);
    // UpdateUI reads everything afresh, so the same method can serve these three events whatever
    // has changed.
    Listen(Player::UpdatedHeroEvent, &TopPanel::UpdateUI);
    Listen(Player::DieOrLiveCreatureEvent, &TopPanel::UpdateUI);
    Listen(Player::UpdatedPassiveAbility, &TopPanel::UpdateUI);
    ActivateButtons();
    StartTask(StartTreasureNotification());
}

void TopPanel::OnFirstFrame() {
    ChatLink::Get().UseTransport(ChatTransport());
    InitAutoSkill();
}

void TopPanel::UpdateUI() {
    // The stage may still be null here, for example when a hero event comes before the first
    // arrival; the stage line is then left blank.
    const std::shared_ptr<Stage>& stage = BattleField::Instance()->stageInfo;
    nextFellowshipText->SetText(Localization::Format("{0}번째 원정대", Player::main().fellowshipCount));
    stageText->SetText(stage && stage->IsFellowshipStage() ? Localization::Format("STAGE {0}", stage->level) : "");
    // A closed panel keeps its old figures. That is why opening it has to end in UpdateUI.
    if (foldingInfoPanel->IsActiveSelf()) ShowPartyFigures();
}

void TopPanel::ShowPartyFigures() {
    const BattleField& field = *BattleField::Instance();
    ShowPoint(*offensiveSumText, "전투 {0}", field.GetBattleOffensivePoint());
    ShowPoint(*defenceSumText, "생존 {0}", field.GetBattleDefencePoint());
    ShowPoint(*exploreSumText, "탐험 {0}", field.GetBattleExplorePoint());
    ShowFindRate(*goldFindSumText, "골드 {0}", field.GetBattleGoldFind(), WeekBuffType::GoidFind);
    ShowFindRate(*equipFindSumText, "장비 {0}", field.GetBattleEquipFind(), WeekBuffType::EquipFind);
    ShowFindRate(*materialFindSumText, "재료 {0}", field.GetBattleMaterialFind(), WeekBuffType::MaterialFind);
}

void TopPanel::TouchedFoldingInformationButton() {
    const bool opens = !foldingInfoPanel->IsActiveSelf();
    foldingInfoPanel->SetActive(opens);
    // The icon makes room for the open panel by moving 185 down, and moves 185 back up on closing.
    // The shift is relative, so each opening must be matched by one closing, or the icon drifts.
    noticeIcon->SetAnchoredPosition(noticeIcon->AnchoredPosition() +
                                    Vec2{0, opens ? -kFoldingPanelHeight : kFoldingPanelHeight});
    UpdateUI();
}

void TopPanel::ArrivedStageEvent(const std::shared_ptr<Stage>& stage) {
    // Dropping the boss first makes Update return early, so a boss left from the last stage cannot
    // drive the bar any more.
    bossCreature = nullptr;
    bossHpBar->SetVisible(false);
    // Its boss wakes up later, and its bar's title is then ready to show.
    bossHpBarText->Foresee(stage->GetBossTitle());
    HideResultNotice();
    if (!Player::main().IsEquipSpace(1)) Drop::ShowBagFull();

    // ShowRemainingTime never ends by itself. Without this stop, the clock of the previous stage
    // would go on writing into the same text as the new one.
    remainingTimeTask.Stop();
    limitTime->SetVisible(stage->limitTime > 0);
    if (stage->limitTime > 0) remainingTimeTask = StartTask(ShowRemainingTime(stage));

    stopMoveToggle->SetVisible(stage->IsFellowshipStage());
    UpdateUI();
}

// The stage is taken by value so that the coroutine shares its ownership; a reference could dangle
// after the first wait.
Task TopPanel::ShowRemainingTime(std::shared_ptr<Stage> stage) {
    limitTime->SetText(ClockText(stage->limitTime));
    for (;;) {
        co_await Seconds{kClockStepSeconds};
        limitTime->SetText(ClockText(stage->currentTime));
    }
}

void TopPanel::WakeUpCreatureEvent(const Handle<CreatureSprite>& creatureSprite) {
    // Other creatures wake up through the same event and must leave the bar alone.
    if (BattleField::Instance()->IsKingBoss(creatureSprite)) SetBoss(creatureSprite->creature);
}

void TopPanel::SetBoss(std::shared_ptr<Creature> creature) {
    bossCreature = std::move(creature);
    bossHpBar->SetVisible(true);
    bossHpBarText->SetText(BattleField::Instance()->stageInfo->GetBossTitle());

    std::vector<Sprite> icons = SkillIcons::Of(SkillIcons::PassivesOf(*bossCreature));
    // The creature, its buff skill and the field's stage must all be present, as none is checked
    // for null. The buff's icon comes after the passives, so it is the first to be lost when the
    // slots run out.
    const SkillBase& buffSkill = *bossCreature->buffSkill;
    if (buffSkill.buffCycle != SkillBase::BuffCycle::None) {
        icons.push_back(ResourceManager::GetSkillSprite(buffSkill.rsCode));
    }
    SkillIcons::Fill(skillImages, icons);
    bossHpBar->SetTrigger("Show");
}

float TopPanel::FieldTop() const {
    // Canvas y grows upwards, so the smallest lower edge among the pieces is where the free field
    // begins. The result is infinite when nothing in the heading is shown.
    float top = std::numeric_limits<float>::infinity();
    for (const auto& piece : heading) top = std::min(top, LowestEdge(*piece));
    return top;
}

void TopPanel::Update() {
    if (!bossCreature) return;
    if (bossCreature->IsLive()) {
        // The clamp keeps the width between 30 and 370. Half health gives 0.5 * 340 + 30 = 200,
        // and a living boss close to zero still shows the stub of 30.
        const float rate = std::clamp(static_cast<float>(bossCreature->GetHpRate()), 0.0f, 1.0f);
        bossHpBarImage->box().SetWidth(rate * kBossBarWidth + kBossBarStub);
        return;
    }
    // Death also removes the stub. Letting go of the creature afterwards makes this branch run
    // once, so "Hide" is not triggered again on each frame.
    bossHpBarImage->box().SetWidth(0);
    bossHpBar->SetTrigger("Hide");
    bossCreature = nullptr;
}

void TopPanel::ShowResultNotice(std::string noticeText, const std::vector<std::string>& subTexts) {
    resultNotice->SetVisible(true);
    resultNoticeText->SetText(std::move(noticeText));
    // Walks the slots, not the given lines: unused slots are cleared of an earlier banner's text,
    // and lines beyond the last slot are dropped.
    for (size_t line = 0; line < resultSubTexts.size(); ++line) {
        const bool isUsed = line < subTexts.size();
        resultSubTexts[line]->SetText(isUsed ? subTexts[line] : "");
        resultSubTexts[line]->SetVisible(isUsed);
    }
    resultNotice->SetTrigger("Show");
}

void TopPanel::HideResultNotice() {
    resultNotice->SetVisible(false);
}

Task TopPanel::StartTreasureNotification() {
    for (;;) {
        co_await Seconds{kToastPollSeconds};
        if (notificationTextQueue.empty()) continue;
        // Counted before the pop, so the toast about to be shown is included. With 5 waiting,
        // crowding is 0.25 and the extra pause 0.75 * 0.3 = 0.225 seconds; from 20 on only the
        // poll interval separates two toasts.
        const float crowding = static_cast<float>(notificationTextQueue.size()) / kCrowdedToastCount;
        NotificationPanel::Create(std::move(notificationTextQueue.front()),
                                  TreasureBar::Instance()->box().CanvasRect().Center());
        notificationTextQueue.pop_front();
        if (crowding < 1) co_await Seconds{(1 - crowding) * kToastPauseSeconds};
    }
}
