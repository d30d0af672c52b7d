/*
 * Keeps the counts of materials and runes, and the list of rolled runes that are still unopened. A
 * rune enters newRunes through AddRune, OpenRune turns it into a count by code, and that count is
 * then used, merged upwards or removed. Counts change inside VerifyAction, and the events follow
 * so that listeners read the new values.
 */
#include <algorithm>

#include "engine/base/Numbers.h"
#include "model/RuneBase.h"
#include "model/RuneDice.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

int64_t RunePrice(const std::string& code) {
    const auto rune = RuneBase::GetBase(code);
    return rune ? rune->Price : 0;
}

}  // namespace

void Player::AddMaterial(const std::string& materialCode, int count, const std::string& log) {
    // Taking from a material that was never held creates no entry, though the event below is still
    // raised.
    if (count > 0 || materials.contains(materialCode)) {
        // Added as double, so the sum cannot overflow an int before it is converted.
        const int total = ToInt(static_cast<double>(GetMaterial(materialCode)) + count);
        VerifyAction([&] { materials[materialCode] = total; });
    }
    if (materialCode.ends_with('5')) AddLog("Mat5", count, log, true);
    UpdatedMaterialEvent(materialCode, count);
}

int Player::GetMaterial(const std::string& materialCode) const {
    return ValueOr(materials, materialCode);
}

void Player::AddRune(std::shared_ptr<RuneDice> runeDice, bool isSaveOnly) {
    if (!runeDice || runeDice->GetRuneCode().empty()) return;
    if (std::ranges::count(newRunes, runeDice) == 0) {
        VerifyAction([&] { newRunes.insert(newRunes.begin(), runeDice); });
        AddLog("Rune" + runeDice->code, RunePrice(runeDice->code), runeDice->log, true);
    }
    if (isSaveOnly) return;
    ChangedNewRuneEvent(runeDice, true);
    DataManager::Instance()->SaveWithServerDelay();
}

void Player::OpenRune(std::shared_ptr<RuneDice> runeDice) {
    // Only a rune still in the list counts, so opening the same one twice adds one.
    if (std::erase(newRunes, runeDice) == 0) return;
    runeDice->isOpen = true;
    VerifyAction([&] { ++runes[runeDice->code]; });
    ChangedNewRuneEvent(runeDice, false);
    UpdatedRuneEvent(runeDice->code);
}

int Player::GetUsableRuneCount(const std::string& code) const {
    return ValueOr(runes, code);
}

// Merges runes into the next level until upgradeCount are made or too few are left. At a cost of 3
// with 10 held and 5 asked for, 3 are made and 1 remains. The top level has no target and is left
// alone.
void Player::UpgradeRune(const std::string& code, int upgradeCount) {
    const auto source = RuneBase::GetBase(code);
    const auto target = source ? RuneBase::GetBase(source->level + 1) : nullptr;
    if (!target) return;
    const int cost = source->GetUpgradeCount();
    VerifyAction([&] {
        for (int made = 0; made < upgradeCount && GetUsableRuneCount(source->code) >= cost; ++made) {
            runes[source->code] -= cost;
            ++runes[target->code];
            UpdatedNoticePanelEvent("EventNewUser.RuneSynthesis", 1);
        }
    });
    UpdatedRuneEvent(source->code);
    UpdatedRuneEvent(target->code);
}

// With isUse false a rune is given back, which succeeds whatever the count is.
bool Player::UseRune(bool isUse, const std::string& code) {
    if (isUse && GetUsableRuneCount(code) <= 0) return false;
    VerifyAction([&] { runes[code] += isUse ? -1 : 1; });
    UpdatedRuneEvent(code);
    return true;
}

bool Player::RemoveRune(const std::string& code) {
    if (GetUsableRuneCount(code) <= 0) return false;
    VerifyAction([&] { --runes[code]; });
    AddLog("Rune" + code, -RunePrice(code), "Remove", false);
    UpdatedRuneEvent(code);
    return true;
}
