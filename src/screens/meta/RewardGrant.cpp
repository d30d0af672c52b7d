/*
 * Works out the kind of a reward by casting it, and hands it over. Jewels, equipment and runes go
 * into the player within the call and share the mark at the end; the two boxes return early and
 * leave the mark to their panel. ClaimStored makes the same split, so a new kind of box needs a
 * branch in both functions.
 */
#include "screens/meta/RewardGrant.h"

#include "model/EquipDice.h"
#include "model/GradeBox.h"
#include "model/RuneBox.h"
#include "model/RuneDice.h"
#include "player/BagRoom.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/heroes/runes/RuneBoxPanel.h"
#include "screens/meta/GradeBoxPanel.h"

GrantResult GrantReward(const std::shared_ptr<Treasure>& prize, const std::string& jewelCode,
                        const std::function<void()>& mark) {
    Player& player = Player::main();
    if (const auto jewel = std::dynamic_pointer_cast<Jewel>(prize)) {
        player.AddJewel(jewel->count, jewel->type, jewelCode, jewel->log, true);
    } else if (const auto dice = std::dynamic_pointer_cast<EquipDice>(prize)) {
        // A roll that gives nothing is claimed all the same; a full bag keeps the reward, and the next try rolls again.
        if (const auto equip = dice->GetEquip()) {
            if (!CheckRoomForEquip()) return GrantResult::Refused;
            player.AddEquip(equip);
        }
    } else if (const auto box = std::dynamic_pointer_cast<GradeBox>(prize)) {
        if (!CheckRoomForBox(kGradeBoxSlots)) return GrantResult::Refused;
        // Given means that the panel was told to open, not that the mark has run. The false leaves
        // skins in the draw, and the grade that the panel reports is dropped.
        GradeBoxPanel::Instance()->Show(false, box->grade, [mark](int) { mark(); });
        return GrantResult::Given;
    } else if (std::dynamic_pointer_cast<RuneBox>(prize)) {
        if (!CheckRoomForBox(kRuneBoxSlots)) return GrantResult::Refused;
        RuneBoxPanel::Instance()->Show(mark);
        return GrantResult::Given;
    } else if (const auto runeDice = std::dynamic_pointer_cast<RuneDice>(prize)) {
        // Unlike the equipment dice above, an empty roll leaves the reward open here.
        if (runeDice->GetRuneCode().empty()) return GrantResult::Refused;
        player.AddRune(runeDice);
    } else {
        return GrantResult::Unknown;
    }
    mark();
    return GrantResult::Given;
}

void ClaimStored(const std::shared_ptr<Treasure>& prize, std::function<void()> claim, std::function<void()> shown) {
    if (std::dynamic_pointer_cast<GradeBox>(prize) || std::dynamic_pointer_cast<RuneBox>(prize)) {
        claim();
        // Also runs when the claim was refused, as claim returns nothing to tell.
        if (shown) shown();
        return;
    }
    DataManager::Instance()->SaveWithServerRetry(std::move(claim), std::move(shown));
}
