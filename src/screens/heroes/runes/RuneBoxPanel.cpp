/*
 * Rolls the whole box before anything is shown, then gives DataManager the save in two parts. The
 * commit applies the new fail count, the runes and the payment; the second callback adds the runes
 * again with the other flag and starts the reveal. The popup and its slots are reused from box to
 * box, so a new Show first stops pending reveals and hides the slots. The open-all button stays
 * locked until the last slot has its rune.
 */
#include "screens/heroes/runes/RuneBoxPanel.h"

#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/heroes/runes/RuneItem.h"

REGISTER_COMPONENT(RuneBoxPanel);

namespace {

constexpr float kFirstRevealSeconds = 0.3f;
constexpr float kRevealGapSeconds = 0.2f;

struct Contents {
    Rows<RuneDice> runeDices;
    /// What the player's count of boxes without a top rune becomes.
    int failCount = 0;
};

// The bonus grows with the run of boxes that held no top rune. With a count of 4, the dice roll
// with four times the StoreRuneBox value until one reaches the top grade, and the rest of the box
// rolls with 0. The count then becomes 0, or 5 if no top rune came. It is returned rather than
// stored, so the player stays unchanged until the commit.
Contents RollBox(size_t slotCount) {
    const double bonusPerFailure = UpgradeBase::Require("StoreRuneBox")->GetValue();
    Contents box{{}, Player::main().runeBoxFailCount};
    bool hasTopGrade = false;
    while (box.runeDices.size() < slotCount) {
        RuneDice& dice = *box.runeDices.emplace_back(std::make_shared<RuneDice>(0, 1, "RuneBox"));
        dice.Dice(hasTopGrade ? 0 : bonusPerFailure * box.failCount);
        if (dice.GetGrade() >= RuneBase::MaxGrade) hasTopGrade = true;
    }
    box.failCount = hasTopGrade ? 0 : box.failCount + 1;
    return box;
}

}  // namespace

void RuneBoxPanel::Bind(Binder& bind) {
    bind.Field("runeItems", runeItems);
    bind.Field("openAllButton", openAllButton);
    bind.Field("animator", animator);
    bind.Handler("TouchedOpenAllButton", &RuneBoxPanel::TouchedOpenAllButton);
    bind.Handler("TouchedCloseButton", &RuneBoxPanel::TouchedCloseButton);
}

bool RuneBoxPanel::OnPressedBackKey() {
    TouchedCloseButton();
    return true;
}

void RuneBoxPanel::Show(std::function<void()> PaidAction) {
    // A reveal still waiting from an earlier box would put that box's rune into one of these
    // slots.
    StopAllTasks();
    for (const auto& item : runeItems) item->SetVisible(false);
    openAllButton->SetInteractable(false);

    const Contents box = RollBox(runeItems.size());
    const Handle self = this;
    // Both callbacks hold copies of the box, so they work on the same dice. Only the calls on the
    // panel depend on the handle; the player's data changes even if the panel is gone.
    const auto commit = [self, box, PaidAction] {
        if (self) self->Appear();
        Player& player = Player::main();
        player.runeBoxFailCount = box.failCount;
        for (const auto& dice : box.runeDices) player.AddRune(dice, true);
        if (PaidAction) PaidAction();
    };
    DataManager::Instance()->SaveWithServerRetry(commit, [self, box] {
        for (const auto& dice : box.runeDices) Player::main().AddRune(dice, false);
        if (self) self->Reveal(box.runeDices);
    });
}

void RuneBoxPanel::Appear() {
    // In front of whichever popup gave the box.
    node().SetParent(UIOver::Instance()->popupContainer);
    SetVisible(true);
    animator->SetTrigger("Start");
}

void RuneBoxPanel::Reveal(const Rows<RuneDice>& runeDices) {
    ResourceManager::PlayUISound("OpenBox");
    for (size_t slot = 0; slot < runeDices.size(); ++slot) {
        // Slots 0, 1 and 2 appear after 0.3, 0.5 and 0.7 seconds.
        After(kFirstRevealSeconds + kRevealGapSeconds * static_cast<float>(slot),
              [this, slot, dice = runeDices[slot]] { ShowRune(slot, dice); });
    }
}

void RuneBoxPanel::ShowRune(size_t slot, std::shared_ptr<RuneDice> runeDice) {
    runeItems[slot]->SetVisible(true);
    runeItems[slot]->InitRuneDice(std::move(runeDice), true);
    ResourceManager::PlayUISound("DropEquipPiece");
    // An earlier press would reach slots that still hold the rune of a previous box, or none.
    if (slot + 1 == runeItems.size()) openAllButton->SetInteractable(true);
}

void RuneBoxPanel::TouchedOpenAllButton() {
    for (const auto& item : runeItems) item->OpenRune();
}
