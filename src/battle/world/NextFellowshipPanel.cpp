/*
 * Shows the reward for returning and asks for confirmation before it starts the return, plain or
 * doubled. Each arrival at a stage refreshes both the reward text and any open question, so the
 * two agree. The stage is checked again when the player confirms, since it may have changed in the
 * meantime.
 */
#include "battle/world/NextFellowshipPanel.h"

#include "battle/hud/BuyButton.h"
#include "battle/world/WorldManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

REGISTER_COMPONENT(NextFellowshipPanel);

namespace {

std::string Question(int multiple) {
    const double reward = WorldManager::GetReturnRewardCount(Player::main().stage, multiple);
    return Localization::Format("귀환하시겠습니까?\n[귀환보상] {0}",
                                Player::GetJewelColorString(Jewel::Type::HeroScroll, reward, true));
}

/// The fight goes on behind the question, and a defeat may have taken the party back too far.
bool CheckStage() {
    if (Player::main().stage >= Player::ReturnMinStage) return true;
    QZMsgBox::Show(Localization::Format("{0}스테이지부터 귀환하실 수 있습니다.", Player::ReturnMinStage), "");
    return false;
}

}  // namespace

void NextFellowshipPanel::Bind(Binder& bind) {
    bind.Field("rewardText", rewardText);
    bind.Field("doubleButton", doubleButton);
    bind.Handler("TouchedOkButton", &NextFellowshipPanel::TouchedOkButton);
    bind.Handler("Hide", &NextFellowshipPanel::Hide);
}

void NextFellowshipPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    ResourceManager::PlayUISound("OpenPanel");
}

void NextFellowshipPanel::OnActivated() {
    Listen(Player::ArrivedStageEvent, &NextFellowshipPanel::UpdateUI);
    UpdateUI();
}

void NextFellowshipPanel::OnFirstFrame() {
    doubleButton->Init(UpgradeBase::Require("DoubleReturn"), [this] { AskToDouble(); });
}

void NextFellowshipPanel::UpdateUI() {
    const double base = WorldManager::GetOriReturnRewardCount(0);
    std::string text = Localization::Format("[귀환 보상]\n{0}강화스크롤", base);
    // Both bonuses are worked out from the base reward, not from each other, and a bonus of zero
    // gets no line.
    if (const double bonus = WorldManager::GetHeroReturnRewardCount(base); bonus > 0) {
        text += "\n" + Localization::Format("영웅의 인장 보너스 {0}강화스크롤", bonus);
    }
    if (const double bonus = WorldManager::GetKingdomReturnRewardCount(base); bonus > 0) {
        text += "\n" + Localization::Format("왕국의 인장 보너스 {0}강화스크롤", bonus);
    }
    rewardText->SetText(std::move(text));
    rewardText->SetColor(ResourceManager::GetJewelColor(Jewel::Type::HeroScroll));
    UpdateQuestion();
}

void NextFellowshipPanel::UpdateQuestion() {
    if (!question) return;
    // The text is rebuilt for the multiple that was asked about, and the doubled question has its
    // cost added again.
    question->SetContent(questionMultiple == 1 ? Question(1) : doubleButton->CostQuestion(Question(questionMultiple)));
}

void NextFellowshipPanel::TouchedOkButton() {
    // Kept beside the question, so that a later refresh knows which of the two is open.
    questionMultiple = 1;
    question = QZMsgBox::ShowOkCancel(Question(1), "", [](bool ok) {
        if (ok && CheckStage()) WorldManager::Instance()->ReturnGame(1);
    });
}

void NextFellowshipPanel::AskToDouble() {
    questionMultiple = 2;
    // The answer holds the price row itself and not the panel, so it does not depend on the panel
    // still being there.
    question = doubleButton->ShowConfirmMsgBox(Question(2), [row = doubleButton->upgradeBase](bool ok) {
        // Payment comes last among the conditions, so neither a refusal nor a stage that is too
        // low costs anything, and the return starts only once it is paid.
        if (ok && CheckStage() && BuyButton::Pay(*row)) WorldManager::Instance()->ReturnGame(2);
    });
}
