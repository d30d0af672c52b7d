/*
 * Applies equipment changes to the player's heroes and items, with the sounds, mission counts and
 * preset saves that go with them. Wearing and taking off share EquipChangeCompleted, while
 * AutoEquip fills the slots through FillSlot and saves once at the end. A promotion takes two
 * calls, Promote and later AnnouncePromotion. IsDefective changes nothing and can be asked again
 * at any time.
 */
#include "screens/heroes/equipment/EquipActions.h"

#include <algorithm>

#include "battle/world/WorldManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "player/Player.h"

namespace {

using Type = EquipBase::Type;

/// The grade that the newcomers' missions ask for.
constexpr int kRareGrade = 4;
/// Disassembly gives back what the levels cost, divided by this.
constexpr float kRefundDivisor = 2;

struct Missions {
    const char* weapon;
    const char* armour;
    const char* accessory;
};

constexpr Missions kLevelUpMissions{"EventNewUser.WeaponEnhance", "EventNewUser.ArmorEnhance",
                                    "EventNewUser.AccessoriesEnhance"};
constexpr Missions kPromotionMissions{"EventNewUser.WeaponGradeUptoRare", "EventNewUser.ArmorGradeUptoRare",
                                      "EventNewUser.AccessoriesGradeUptoRare"};

void Advance(const Missions& missions, const EquipBase& base) {
    // Levelling a weapon of grade 4 adds 1 to WeaponEnhance; at grade 3 or 5 it adds nothing. Gear
    // that is neither Wpn nor Arm counts as an accessory.
    if (base.grade != kRareGrade || !base.IsGear()) return;
    const char* key = base.type == Type::Wpn   ? missions.weapon
                      : base.type == Type::Arm ? missions.armour
                                               : missions.accessory;
    Player::UpdatedNoticePanelEvent(key, 1);
}

void EquipChangeCompleted(const Creature& hero) {
    if (hero.type != Creature::Type::Kingdom) Player::main().SaveEquipState();
    ResourceManager::PlayUISound("Equip");
}

bool IsAsGood(const Equip& a, const Equip& b) {
    return a.equipBase()->grade == b.equipBase()->grade && a.level == b.level;
}

// Walks a list sorted best first and takes the first free item that the hero can equip.
void FillSlot(Creature& hero, Type slot, const Rows<Equip>& bestFirst) {
    const auto worn = hero.equipDictionarys[slot];
    for (const auto& equip : bestFirst) {
        const bool isFree = equip->equipHeroId == 0 || equip->equipHeroId == hero.id;
        if (equip->isKingdom || equip->equipBase()->type != slot || !isFree || !equip->isOpen) continue;
        // An equal item is no gain, so the walk ends: a hero wearing grade 5, level 10 keeps it
        // once the list reaches any free item of grade 5, level 10.
        if (worn && IsAsGood(*worn, *equip)) return;
        if (hero.creatureBase->CanEquip(*equip)) return hero.EquipChange(equip, slot);
    }
}

// True if the definition itself gives both lines the same set key; a random key does not count.
bool IsFixedTwice(const EquipBase& base, int line, int otherLine) {
    const std::string key = base.GetOptionKey(line);
    return !key.empty() && key != Ability::kRandomKey && key == base.GetOptionKey(otherLine);
}

}  // namespace

void EquipActions::Wear(Creature& hero, const std::shared_ptr<Equip>& equip) {
    const Type slot = equip->equipBase()->type;
    // The old wearer's slot is emptied first, so that two heroes do not hold the same item.
    if (const auto wearer = equip->equipHero()) wearer->EquipChange(nullptr, slot);
    hero.EquipChange(equip, slot);
    EquipChangeCompleted(hero);
}

void EquipActions::TakeOff(Creature& hero, const Equip& equip) {
    hero.EquipChange(nullptr, equip.equipBase()->type);
    EquipChangeCompleted(hero);
}

void EquipActions::AutoEquip() {
    // Both lists are copies, so sorting them leaves the player's own order alone.
    auto heroes = Player::main().heroes;
    SortRecords(heroes, Creature::GradeCompare);
    auto equips = Player::main().equips;
    SortRecords(equips, Equip::GradeCompare);
    for (const auto& hero : heroes) {
        if (hero->type == Creature::Type::Kingdom) continue;
        for (const Type slot : {Type::Wpn, Type::Arm, Type::Acc}) FillSlot(*hero, slot, equips);
    }
    Player::main().SaveEquipState();
    ResourceManager::PlayUISound("Equip");
}

void EquipActions::LevelUp(Equip& equip) {
    equip.LevelUp();
    Advance(kLevelUpMissions, *equip.equipBase());
}

bool EquipActions::CanPromote(const Equip& equip) {
    return equip.IsMaxLevel() && equip.CanGradeUp() && equip.equipBase()->GetUpgradeEquipBase();
}

void EquipActions::Promote(Equip& equip) {
    Advance(kPromotionMissions, *equip.equipBase());
    equip.GradeUp();
}

void EquipActions::AnnouncePromotion(const std::shared_ptr<Equip>& equip) {
    equip->AnnounceChange("GradeUp");
    WorldManager::UpdateEquipGradeCountArchivement();
    GameManager::LogEvent("EquipUp", equip->code, std::to_string(equip->equipBase()->grade), 1);
}

void EquipActions::Disassemble(const std::shared_ptr<Equip>& equip) {
    Player::main().DisassemblyEquip(equip, kRefundDivisor);
    ResourceManager::PlayUISound("Disassembly");
}

bool EquipActions::IsDefective(const std::shared_ptr<Equip>& equip) {
    const EquipBase& base = *equip->equipBase();
    // The count compares pointers, so an item that has left the bag, or a copy of one, fails here.
    if (base.grade != EquipBase::kLegendGrade || std::ranges::count(Player::main().equips, equip) == 0) return false;
    const auto& keys = equip->abilityKeys;
    for (int line = 0; line < equip->GetBaseAbilityCount(); ++line) {
        for (int earlier = 0; earlier < line; ++earlier) {
            if (!keys[line].empty() && keys[line] == keys[earlier] && !IsFixedTwice(base, line, earlier)) return true;
        }
    }
    return false;
}
