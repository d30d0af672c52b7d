/*
 * Shows one attendance day and pays its reward when pressed. The player's count of taken days
 * drives the state: a lower day is claimed, the equal one can be claimed while IsOnAttendenceEvent
 * holds, and a higher one waits. A press goes through ClaimStored and GrantReward, which is handed
 * CountDay, and the press itself does not redraw the cell: that is left to UpdatedAttenceEvent.
 */
#include "screens/meta/quests/AttendenceListItem.h"

#include <fmt/format.h>

#include "core/app/ResourceManager.h"
#include "core/framework/NumberFormat.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "model/RewardTreasure.h"
#include "player/Player.h"
#include "screens/meta/RewardGrant.h"
#include "screens/meta/RewardIcon.h"

REGISTER_COMPONENT(AttendenceListItem);

namespace {

constexpr float kClaimableAlpha = 1;
constexpr float kWaitingAlpha = 0.2f;
constexpr float kClaimedAlpha = 0.1f;

/// Counts the day. A box calls it from the save that stores its items, so that the two go together.
void CountDay() {
    Player::main().OnSaveAttendenceData();
}

}  // namespace

Handle<AttendenceListItem> AttendenceListItem::Create(const Handle<Node>& parent, int day,
                                                      std::shared_ptr<RewardBase> row, Sprite box) {
    const auto cell = Instantiate<AttendenceListItem>("Prefabs/UI/AttendanceItem", parent, false);
    // The day and the reward are set before AttendUIInit, which reads both, and before the cell is
    // made visible.
    cell->day = day;
    cell->node().name = row->code;
    cell->rewardBase = std::move(row);
    cell->AttendUIInit(box);
    cell->SetVisible(true);
    return cell;
}

void AttendenceListItem::Bind(Binder& bind) {
    bind.Field("rewardButton", rewardButton);
    bind.Field("dayText", dayText);
    bind.Field("amountText", amountText);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("boxImage", boxImage);
    bind.Field("checkImage", checkImage);
    bind.Field("effect", effect);
    bind.Field("fadingGroup", fadingGroup);
    bind.Field("animator", animator);
    bind.Handler("OnReceiveRewrard", &AttendenceListItem::OnReceiveRewrard);
}

const std::shared_ptr<Treasure>& AttendenceListItem::treasure() {
    if (!_treasure) {
        // The day counts from 0 here, so the first cell's reward is tagged Attend_000 although the
        // cell shows day 1.
        _treasure = MakeRewardTreasure(rewardBase->rewardType, rewardBase->rewardValue, rewardBase->subValue,
                                       fmt::format("Attend_{:03d}", day));
    }
    return *_treasure;
}

void AttendenceListItem::AttendUIInit(Sprite box) {
    defaultTextColor = amountText->GetColor();
    dayText->SetText(std::to_string(day + 1));
    amountText->SetText(FormatNumber(rewardBase->rewardValue));
    boxImage->SetSprite(box);
    rewardIcon->SetSprite(RewardIcon(treasure(), rewardBase->code, rewardBase->rewardType, rewardBase->rewardValue));
    // A null reward gives a null jewel as well, and the amount then keeps the text's own colour,
    // saved above before anything overwrites it.
    const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure());
    amountText->SetColor(jewel ? ResourceManager::GetJewelColor(jewel->type) : defaultTextColor);
}

void AttendenceListItem::OnActivated() {
    Listen(Player::UpdatedAttenceEvent, &AttendenceListItem::UpdateUI);
    UpdateUI();
}

bool AttendenceListItem::IsClaimable() const {
    Player& player = Player::main();
    return day == player.attendenceCurrentNumber && player.IsOnAttendenceEvent();
}

void AttendenceListItem::UpdateUI() {
    const bool isClaimable = IsClaimable();
    const bool isClaimed = day < Player::main().attendenceCurrentNumber;
    // With 5 days taken, cells 0 to 4 are claimed and cell 5 is fully visible if it can be claimed
    // now; otherwise it is as faint as the cells after it.
    fadingGroup->alpha = isClaimed ? kClaimedAlpha : isClaimable ? kClaimableAlpha : kWaitingAlpha;
    rewardButton->SetInteractable(isClaimable);
    effect->SetActive(isClaimable);
    animator->SetBool("ative", isClaimable);
    checkImage->SetActive(isClaimed);
}

void AttendenceListItem::OnReceiveRewrard() {
    // Copies the day instead of reaching for the cell, as the test runs again inside the claim.
    const auto isOpen = [day = day] {
        Player& player = Player::main();
        return player.IsOnAttendenceEvent() && day == player.attendenceCurrentNumber;
    };
    if (!isOpen()) return;
    const std::shared_ptr<Treasure> prize = treasure();
    ClaimStored(prize, [isOpen, prize, row = rewardBase] {
        // Tested a second time, so that a day counted between the press and this call is not paid
        // again.
        if (!isOpen()) return;
        // A reward of no known kind still counts the day.
        if (GrantReward(prize, row->code, CountDay) == GrantResult::Unknown) {
            Log::Error("Unknown AttendReward:" + row->rewardType + " value:" + FormatNumber(row->rewardValue));
            CountDay();
        }
    });
}
