#include "player/records/MailData.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/framework/NumberFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/RuneBox.h"
#include "player/Player.h"
#include "player/ScreensLink.h"

namespace {

const RecordType<MailData> kRecordType("Datas.MailData");

constexpr int kGradeBoxSlots = 3;
constexpr int kRuneBoxSlots = 6;

/// Tells the player when there is none.
bool CheckRoomForBox(int slots) {
    if (Player::main().IsEquipSpace(slots)) return true;
    QZMsgBox::Show(
        Localization::Format("{0}칸 이상 장비보관 공간이 필요합니다. 먼저 필요없는 장비를 분해해주세요.", slots), "");
    return false;
}

}  // namespace

std::shared_ptr<Treasure> MailData::treasure() const {
    if (!reward) reward = MakeTreasure();
    return reward;
}

std::shared_ptr<Treasure> MailData::MakeTreasure() const {
    const std::string log = "Mail_" + std::to_string(id);
    if (rewardType == "Notice") return std::make_shared<Treasure>();
    if (const auto currency = ParseExactEnum<Jewel::Type>(rewardType); currency && rewardValue >= 1) {
        return std::make_shared<Jewel>(*currency, rewardValue, log);
    }
    if (const auto kind = ParseExactEnum<EquipDice::Type>(rewardType); kind && rewardValue >= EquipBase::MinGrade) {
        return std::make_shared<EquipDice>(*kind, ToInt(rewardValue), 1.f, ToInt(subValue), log);
    }
    if (rewardType == "GradeBox") return std::make_shared<GradeBox>(ToInt(rewardValue));
    if (rewardType == "RuneBox") return std::make_shared<RuneBox>();
    Log::Error("Unknown Treasure:" + rewardType + " value:" + FormatNumber(rewardValue));
    return nullptr;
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
        CompleteReward();
        Player::main().AddJewel(jewel->count, jewel->type, jewel->code, jewel->log);
    } else if (const auto dice = std::dynamic_pointer_cast<EquipDice>(prize)) {
        ReceiveEquip(*dice);
    } else if (const auto box = std::dynamic_pointer_cast<GradeBox>(prize)) {
        if (CheckRoomForBox(kGradeBoxSlots)) ScreensLink::Get().ShowGradeBox(false, box->grade, complete);
    } else if (std::dynamic_pointer_cast<RuneBox>(prize)) {
        if (CheckRoomForBox(kRuneBoxSlots)) ScreensLink::Get().ShowRuneBox(complete);
    } else {
        CompleteReward();
    }
}

void MailData::ReceiveEquip(EquipDice& dice) const {
    const auto equip = dice.GetEquip();
    if (!equip) return;
    if (!Player::main().IsEquipSpace(1)) {
        QZMsgBox::Show(Localization::Format("장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요"), "");
        return;
    }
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
