/*
 * Keeps the player's bag: items are put in, counted against the room and taken out again, with or
 * without a payout. Items leave through RemoveFromBag, which undresses the wearer and tidies the
 * presets; its callers then raise the removal event. AddEquip does not check for room, so a caller
 * that needs the limit has to ask IsEquipSpace first.
 */
#include <algorithm>

#include "core/app/Settings.h"
#include "engine/base/Numbers.h"
#include "model/BattleLink.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

/// From this grade on, finding an item is logged and saved at once.
constexpr int kNotableGrade = 5;

}  // namespace

// An item already in the bag is neither stored nor logged twice, but the event and the save still
// follow unless isSaveOnly is set.
void Player::AddEquip(std::shared_ptr<Equip> equip, bool isSaveOnly) {
    const int grade = equip->equipBase()->grade;
    const bool isNotable = grade >= kNotableGrade;
    if (std::ranges::count(equips, equip) == 0) {
        equips.push_back(equip);
        if (isNotable && !equip->log.empty()) AddLog("Equip" + std::to_string(grade), 1, equip->log, false);
    }
    if (isSaveOnly) return;
    AddedEquipEvent(equip);
    BattleLink::Get().UpdateEquipGradeCountArchivement();
    if (isNotable) DataManager::Instance()->SaveWithServerDelay();
}

// Filling the bag exactly is allowed: with a maximum of 100 and 98 held, 2 more fit and 3 do not.
bool Player::IsEquipSpace(int space) const {
    return GetEquipMaxCount() >= GetEquipCount() + space;
}

// Unopened runes take room like gear; items whose definition is not gear take none.
int Player::GetEquipCount() const {
    const auto gear = std::ranges::count_if(equips, [](const auto& equip) { return equip->equipBase()->IsGear(); });
    return static_cast<int>(gear + std::ssize(newRunes));
}

int Player::GetEquipMaxCount() const {
    if (!HasNoAdsPack()) return equipMax;
    return equipMax + ToInt(UpgradeBase::Require(Settings::Get().noAdsPackId)->GetValue());
}

// By code, since a new login installs new rows.
bool Player::IsPossessEquip(const EquipBase& equipBase) const {
    const std::string code = equipBase.GetCode();
    return std::ranges::any_of(equips, [&](const auto& equip) { return equip->code == code; });
}

// Taken by value, so the item stays alive while RemoveFromBag erases the bag's pointer. A second
// call for the same item pays nothing.
void Player::DisassemblyEquip(std::shared_ptr<Equip> equip, float divValue) {
    if (RemoveFromBag(equip)) DisassemblyLooseEquip(equip, divValue);
}

void Player::DisassemblyLooseEquip(const std::shared_ptr<Equip>& equip, float divValue) {
    const EquipBase& base = *equip->equipBase();
    const std::string log = "DisE_" + std::to_string(base.grade);
    AddJewel(equip->GetDisassemblyStoneCount(divValue), Jewel::Type::EquipPiece, "", log);
    if (const int stones = equip->GetDisassemblyUpgradeStoneCount(); stones > 0) {
        AddJewel(stones, Jewel::TreasureTypeFromEquipType(base.type), "", log);
    }
    RemovedEquipEvent(equip);
    AddQuestValue("QuestDayDisassemblyEquip", 1);
}

void Player::SynthesizeEquip(std::shared_ptr<Equip> equip) {
    if (RemoveFromBag(equip)) RemovedEquipEvent(equip);
}

bool Player::RemoveFromBag(const std::shared_ptr<Equip>& equip) {
    if (std::ranges::count(equips, equip) == 0) return false;
    // An item without a definition names its hero but fills no slot, so the slot may hold another.
    const EquipBase::Type slot = equip->equipBase()->type;
    if (const auto wearer = equip->equipHero(); wearer && wearer->equipDictionarys[slot] == equip) {
        wearer->EquipChange(nullptr, slot);
    }
    equip->RemoveAllRunes();
    std::erase(equips, equip);
    // Must follow the erase, because a preset entry is dropped only when its item is no longer
    // found.
    VerifyEquipStates();
    return true;
}
