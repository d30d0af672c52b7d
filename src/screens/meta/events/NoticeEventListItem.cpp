/*
 * Draws one event reward and pays it out when touched. `UpdateUI` works out the state afresh from
 * the player's data, and the first part of the row's code chooses the rule for it. A touch goes
 * through `OnReceiveRewrard` to `ClaimStored`, whose callback grants the prize and has the code
 * added to `eventGottenEventRewardList`. That list is what marks a reward as claimed, and adding
 * to it sends `UpdatedNoticePanelEvent`, on which slots and pages redraw.
 */
#include "screens/meta/events/NoticeEventListItem.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/framework/NumberFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "model/RewardTreasure.h"
#include "player/Player.h"
#include "screens/meta/RewardGrant.h"
#include "screens/meta/RewardIcon.h"
#include "screens/meta/events/NoticeEventPanel.h"

REGISTER_COMPONENT(NoticeEventListItem);

namespace {

/// The first dot-separated part of a code.
std::string_view EventOf(const std::string& code) {
    // "EventKingdom.001.004" gives "EventKingdom"; a code without a dot is returned whole, as
    // `npos` takes the full length. The view points into `code` and must not outlive it.
    return std::string_view(code).substr(0, code.find('.'));
}

std::string JewelCodeOf(const std::shared_ptr<Treasure>& prize) {
    const auto jewel = std::dynamic_pointer_cast<Jewel>(prize);
    // An empty code stands for a prize that is no jewel, and for a null prize, since the cast
    // passes null through.
    return jewel ? jewel->code : "";
}

/// Records the claim. A box calls it from the save that stores its items, so that the two go together.
void MarkGotten(const std::string& code) {
    // Added before the event is sent, so that the listeners already find the reward claimed when
    // they redraw.
    Player::main().eventGottenEventRewardList.push_back(code);
    Player::UpdatedNoticePanelEvent("", 0);
}

}  // namespace

Handle<NoticeEventListItem> NoticeEventListItem::Create(EventType eventType, std::shared_ptr<RewardBase> rewardBase) {
    const auto item = Instantiate<NoticeEventListItem>("Prefabs/UI/Event/NoticeEventListItem");
    item->eventType = eventType;
    // Read the code before the next line moves the row away.
    item->node().name = rewardBase->code;
    item->rewardBase = std::move(rewardBase);
    return item;
}

void NoticeEventListItem::Bind(Binder& bind) {
    bind.Field("frameImgs", frameImgs);
    bind.Field("checkImgs", checkImgs);
    bind.Field("dimImgs", dimImgs);
    bind.Field("jewelryImgs", jewelryImgs);
    bind.Field("rewardButtons", rewardButtons);
    bind.Field("jewelryTexts", jewelryTexts);
    bind.Field("rewardFrame", rewardFrame);
    bind.Handler("TouchedRewardButton", &NoticeEventListItem::TouchedRewardButton);
}

void NoticeEventListItem::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventListItem::UpdateUI);
}

const std::shared_ptr<Treasure>& NoticeEventListItem::treasure() {
    // The optional separates "not built yet" from "built as null", so a reward of unknown kind is
    // tried once and not at each call. The row must be set by then.
    if (!_treasure) {
        _treasure = MakeRewardTreasure(rewardBase->rewardType, rewardBase->rewardValue, rewardBase->subValue,
                                       "Notice_" + rewardBase->code, true);
    }
    return *_treasure;
}

void NoticeEventListItem::SetUI(const Handle<Node>& parent, std::shared_ptr<RewardBase> row) {
    if (row) rewardBase = std::move(row);
    node().SetParent(parent);
    SetVisible(true);
    // The row may have changed, so the old item is dropped before `SetIcon`, which builds the new
    // one through `treasure()`. A later claim hands out that same object.
    _treasure.reset();
    isInit = true;
    SetIcon();
    UpdateUI();
}

void NoticeEventListItem::SetIcon() {
    // The look doubles as the index into the lists of images, frames and buttons, which hold one
    // entry for each look.
    const auto index = static_cast<size_t>(eventType);
    jewelryImgs[index]->SetSprite(
        RewardIcon(treasure(), rewardBase->code, rewardBase->rewardType, rewardBase->rewardValue));
    const auto jewel = std::dynamic_pointer_cast<Jewel>(treasure());
    for (const auto& label : jewelryTexts) {
        label->SetVisible(jewel != nullptr);
        if (!jewel) continue;
        label->SetColor(ResourceManager::GetJewelColor(jewel->type));
        label->SetText(Player::GetJewelString(jewel->type, rewardBase->rewardValue));
    }
}

bool NoticeEventListItem::IsDimmed() const {
    const std::string& code = rewardBase->code;
    const std::string_view event = EventOf(code);
    // The second part of the code is the day: a reward numbered 2 stays dimmed while the player's
    // count is 0 or 1.
    if (event == "EventComeBack") return Player::main().eventComeBackDaily < NoticeEventPanel::CodeNumber(code, 1);
    if (event == "EventNewUser") return NoticeEventPanel::CounterOf(code) < rewardBase->condition;
    // The third part of a kingdom code is the level index from 0, hence the 1 added:
    // "EventKingdom.001.004" needs level 5 and is still dimmed at level 4. This matches the cover
    // rule of the level cells.
    if (event == "EventKingdom")
        return NoticeEventPanel::currentKingdomLevel() < NoticeEventPanel::CodeNumber(code, 2) + 1;
    return false;
}

bool NoticeEventListItem::IsClaimable() const {
    const std::string_view event = EventOf(rewardBase->code);
    const bool isKnown = event == "EventComeBack" || event == "EventNewUser" || event == "EventKingdom";
    // An event of another name is never dimmed by `IsDimmed`, so `isKnown` is what keeps it from
    // being claimed. Whether a kingdom track is open is not asked here; `OnReceiveRewrard` asks it
    // before paying.
    return isKnown && !NoticeEventPanel::IsGotten(rewardBase->code) && !IsDimmed();
}

void NoticeEventListItem::UpdateUI() {
    // `Create` sets the row only after the prefab is instantiated, so an event may find the slot
    // without one.
    if (!rewardBase) return;
    const auto variant = static_cast<size_t>(eventType);
    const bool isGotten = NoticeEventPanel::IsGotten(rewardBase->code);
    const bool isClaimable = IsClaimable();
    // A claimed slot is dimmed as well, under its check mark. `IsDimmed` needs no second call for
    // a claimable slot, which has already passed it.
    const bool isDimmed = isGotten || (!isClaimable && IsDimmed());
    // `dimImgs` sets the count for the parallel lists, so the others must be at least as long. The
    // parts of the look not in use are switched off.
    for (size_t index = 0; index < dimImgs.size(); ++index) {
        const bool isOwn = index == variant;
        frameImgs[index]->SetActive(isOwn);
        jewelryImgs[index]->SetVisible(isOwn);
        rewardButtons[index]->SetVisible(isOwn);
        dimImgs[index]->SetActive(isOwn && isDimmed);
        checkImgs[index]->SetActive(isOwn && isGotten);
    }
    // `rectSize` has an entry for each real look but none for `end`, which must therefore not be
    // used as a slot's type.
    box().SetSize(rectSize[variant]);
    rewardFrame->SetActive(isClaimable);
    rewardButtons[variant]->SetInteractable(isClaimable);
}

void NoticeEventListItem::TouchedRewardButton() {
    OnReceiveRewrard();
    // Redraws whatever the claim came to; a claim recorded later redraws through the event
    // instead.
    UpdateUI();
}

void NoticeEventListItem::OnReceiveRewrard() {
    const std::string code = rewardBase->code;
    if (NoticeEventPanel::IsGotten(code)) return;
    // A cover lies over a shut track, but the claim does not count on it.
    if (EventOf(code) == "EventKingdom" &&
        (!NoticeEventPanel::IsKingdomTrackOpen(NoticeEventPanel::CodeNumber(code, 1)) || IsDimmed())) {
        return;
    }
    const std::shared_ptr<Treasure> prize = treasure();
    // The callback holds the code, the prize and the row by value and never touches the slot,
    // which may by then be hidden or show another row.
    ClaimStored(prize, [code, prize, row = rewardBase] {
        // Asked again because two touches can both pass the first check before either claim is
        // recorded; the second one then ends here without a grant.
        if (NoticeEventPanel::IsGotten(code)) return;
        if (GrantReward(prize, JewelCodeOf(prize), [code] { MarkGotten(code); }) == GrantResult::Unknown) {
            Log::Error("Unknown AttendReward:" + row->rewardType + " value:" + FormatNumber(row->rewardValue));
        }
    });
}

void NoticeEventListItem::Hide() {
    SetVisible(false);
}
