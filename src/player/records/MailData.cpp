/*
 * Pays out the reward of a mail and remembers that it was claimed. ReceiveReward builds the
 * treasure, branches on its concrete type and either pays at once or opens a box screen whose
 * callback finishes the claim. The claim is kept as the mail's id in the player's
 * mailRewardedKeys, not in the mail, so a newly loaded record with the same id still counts as
 * claimed.
 */
#include "player/records/MailData.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/RewardTreasure.h"
#include "model/RuneBox.h"
#include "player/BagRoom.h"
#include "player/Player.h"
#include "player/ScreensLink.h"

namespace {

const RecordType<MailData> kRecordType("Datas.MailData");

}  // namespace

std::shared_ptr<Treasure> MailData::treasure() const {
    if (!reward) reward = MakeTreasure();
    return *reward;
}

std::shared_ptr<Treasure> MailData::MakeTreasure() const {
    return MakeRewardTreasure(rewardType, rewardValue, subValue, "Mail_" + std::to_string(id));
}

bool MailData::IsLive() const {
    const DateTime now = QZHttpManager::ServerNow();
    return createdTime <= now && now < endTime;
}

bool MailData::IsEvent() const {
    return rewardType.ends_with("Event");
}

bool MailData::IsReward() const {
    return std::ranges::count(Player::main().mailRewardedKeys, id) > 0;
}

void MailData::ReceiveReward() {
    if (IsReward()) return;
    const auto prize = treasure();
    // A box is paid for later, by which time a download may have replaced this record.
    const auto complete = [mail = *this](auto&&...) { mail.CompleteReward(); };
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(prize)) {
        // The claim is recorded before the jewels are added, so an exception while recording it
        // pays nothing.
        CompleteReward();
        Player::main().AddJewel(jewel->count, jewel->type, jewel->code, jewel->log);
    } else if (const auto dice = std::dynamic_pointer_cast<EquipDice>(prize)) {
        ReceiveEquip(*dice);
    } else if (const auto box = std::dynamic_pointer_cast<GradeBox>(prize)) {
        // Without room nothing is marked, so the mail can be tried again; with room, the claim
        // waits until the screen calls complete.
        if (CheckRoomForBox(kGradeBoxSlots)) ScreensLink::Get().ShowGradeBox(false, box->grade, complete);
    } else if (std::dynamic_pointer_cast<RuneBox>(prize)) {
        if (CheckRoomForBox(kRuneBoxSlots)) ScreensLink::Get().ShowRuneBox(complete);
    } else {
        // A null prize fails each cast above and lands here, so a mail without a payable reward is
        // still marked as claimed.
        CompleteReward();
    }
}

void MailData::ReceiveEquip(EquipDice& dice) const {
    const auto equip = dice.GetEquip();
    if (!equip) return;
    if (!CheckRoomForEquip()) return;
    CompleteReward();
    Player::main().AddEquip(equip);
}

void MailData::CompleteReward() const {
    Player& player = Player::main();
    player.VerifyAction([&] { player.mailRewardedKeys.push_back(id); });
    GameManager::LogEvent("NotiReward", title);
    Player::UpdatedMailEvent();
}

void MailData::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("playerId", playerId);
    visit("title", title);
    visit("description", description);
    visit("rewardType", rewardType);
    visit("rewardValue", rewardValue);
    visit("subValue", subValue);
    visit("link", link);
    visit("isNotice", isNotice);
    visit("createdTime", createdTime);
    visit("endTime", endTime);
}
