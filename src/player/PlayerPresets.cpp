/*
 * Stores which hero wears which item in several presets, and settles what is lent to the kingdom.
 * A preset maps item ids to hero ids as text. Loading writes the hero ids onto the items and then
 * dresses the heroes from them; saving reads them back. VerifyEquipStates keeps the index valid,
 * which loading and saving rely on.
 */
#include <algorithm>

#include "core/net/ValueText.h"
#include "model/Equip.h"
#include "player/Player.h"
#include "player/UnitLists.h"
#include "player/records/Rank.h"

namespace {

/// 0, which no unit has, for a text that is no id.
int64_t ParseId(const std::string& text) {
    return ParseInteger(text).value_or(0);
}

int ValidPresetIndex(int index) {
    return index >= 0 && index < Player::EquipSetMax ? index : 0;
}

bool TakeSameSlot(const Equip& a, const Equip& b) {
    return a.equipHeroId == b.equipHeroId && a.equipBase()->type == b.equipBase()->type;
}

}  // namespace

// Run after items or heroes are removed: an entry survives only if both its ids are still found.
// Missing presets are added, but surplus ones are not cut.
void Player::VerifyEquipStates() {
    if (std::ssize(equipStates) < EquipSetMax) equipStates.resize(EquipSetMax);
    equipStateIndex = ValidPresetIndex(equipStateIndex);
    for (EquipState& preset : equipStates) {
        EquipState valid;
        for (const auto& [equipId, heroId] : preset) {
            if (FindById(equips, ParseId(equipId)) && FindById(heroes, ParseId(heroId))) valid[equipId] = heroId;
        }
        preset = std::move(valid);
    }
}

void Player::LoadEquipState() {
    const EquipState& preset = equipStates.at(equipStateIndex);
    for (const auto& equip : equips) {
        // Lent items keep the wearer that the kingdom gave them.
        if (equip->isKingdom) continue;
        const auto wearer = FindById(heroes, WearerIn(preset, *equip));
        equip->ChangeHeroId(wearer && wearer->type != Creature::Type::Kingdom ? wearer->id : 0);
    }
    DressHeroes();
}

void Player::SaveEquipState() {
    EquipState& preset = equipStates.at(equipStateIndex);
    // Items lent to the kingdom stay in the preset, unless something else has taken their slot.
    auto lent = equips;
    // Has to happen before the preset is cleared, since WearerIn still reads the old entries.
    std::erase_if(lent, [&](const auto& equip) { return !equip->isKingdom || WearerIn(preset, *equip) == 0; });
    preset.clear();
    const auto store = [&](const Equip& equip) {
        preset[std::to_string(equip.id)] = std::to_string(equip.equipHeroId);
    };
    for (const auto& equip : equips) {
        if (equip->isKingdom || equip->equipHeroId == 0) continue;
        // If an item on the same hero and of the same type is worn now, the lent one gives up its
        // entry.
        const auto displaced =
            std::ranges::find_if(lent, [&](const auto& each) { return TakeSameSlot(*each, *equip); });
        if (displaced != lent.end()) lent.erase(displaced);
        store(*equip);
    }
    for (const auto& equip : lent) store(*equip);
}

// Gives 0 for no wearer, which is what SaveEquipState tests for.
int64_t Player::WearerIn(const EquipState& preset, const Equip& equip) {
    return ParseId(ValueOr(preset, std::to_string(equip.id)));
}

bool Player::ExistsEquipStates(const Equip& equip) const {
    const std::string equipId = std::to_string(equip.id);
    return std::ranges::any_of(equipStates, [&](const EquipState& preset) { return preset.contains(equipId); });
}

int Player::GetPvpEquipStateIndex(const std::string& key) const {
    return ValidPresetIndex(ValueOr(equipPvpStateIndexes, key));
}

// Heroes listed in the rank become kingdom heroes; those coming back go to rest, not to their
// former place. Types are settled before LoadEquipState, which gives nothing to a kingdom hero.
void Player::UpdateByKingdom(const Rank& rank) {
    for (const auto& hero : heroes) {
        hero->VerifyAction([&] {
            hero->isFellowshipMode = !rank.GetHeroById(hero->id);
            if (!hero->isFellowshipMode) {
                hero->type = Creature::Type::Kingdom;
            } else if (hero->type == Creature::Type::Kingdom) {
                hero->type = Creature::Type::Rest;
            }
            // The kingdom's bonus is written onto the heroes that it borrows, and must not follow one home.
            if (hero->isFellowshipMode) hero->battleBonus = 0;
        });
    }
    for (const auto& equip : equips) {
        const auto lent = FindById(rank.equipList, equip->id);
        // Clearing the wearer is only temporary for items that are not lent: LoadEquipState puts
        // them back as the preset says.
        equip->ChangeHeroId(lent ? lent->equipHeroId : 0);
        equip->isKingdom = lent != nullptr;
    }
    LoadEquipState();
}

// Has to follow any change of the items' hero ids, since the slots are rebuilt from the bag.
void Player::DressHeroes() {
    // A copy, since the heroes' listeners may move them.
    for (const auto& hero : std::vector(heroes)) hero->ResetEquipsFromBag(equips);
}
