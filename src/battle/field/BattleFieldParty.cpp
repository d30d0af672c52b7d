// The party's points and find rates, and what the player's items add to them.

#include <algorithm>

#include "battle/MetaLink.h"
#include "battle/field/BattleField.h"
#include "model/Equip.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"

namespace {

using WeekBuffType = MetaLink::BuffData::WeekBuffType;

double Sum(const BattleField::Heroes& heroes, FunctionRef<double(const Creature&)> valueOf) {
    double sum = 0;
    for (const std::shared_ptr<Creature>& hero : heroes) sum += valueOf(*hero);
    return sum;
}

double SumOfLiving(const BattleField::Heroes& heroes, FunctionRef<double(const Creature&)> valueOf) {
    // The check for life surrounds valueOf, so a dead hero adds exactly 0. In SumOfFinds that
    // matters, because a rate of 0 there would count as -1.
    return Sum(heroes, [&](const Creature& hero) { return hero.IsLive() ? valueOf(hero) : 0; });
}

/// A hero's own rate is a factor, of which only the part above 1 counts.
double SumOfFinds(const BattleField::Heroes& heroes, Ability::Stat find) {
    // Living heroes with rates of 1.2 and 1.1 give 0.2 + 0.1 = 0.3.
    return SumOfLiving(heroes, [&](const Creature& hero) { return hero.calAbility.*find - 1; });
}

double WeekdayBonus(WeekBuffType type) {
    const auto buff = MetaLink::Get().buffdata();
    // The buff has a single type, so it raises at most one of the three find rates at a time.
    return buff && buff->BuffType == type ? buff->buffValue : 0;
}

double EquipEventBonus() {
    const auto event = ValueOr(DataManager::Instance()->mailEvents, "EquipEvent");
    return event ? event->rewardValue : 0;
}

}  // namespace

double BattleField::GetBattleOffensivePoint(const Heroes* heroes) const {
    // Fallen heroes still count here and in the defence points, unlike in the explore points and
    // find rates.
    return Sum(PartyOr(heroes), [](const Creature& hero) { return hero.offensivePoint; });
}

double BattleField::GetBattleDefencePoint(const Heroes* heroes) const {
    return Sum(PartyOr(heroes), [](const Creature& hero) { return hero.defencePoint; });
}

double BattleField::GetBattleExplorePoint(const Heroes* heroes) const {
    return SumOfLiving(PartyOr(heroes), [](const Creature& hero) { return hero.explorePoint; });
}

double BattleField::GetBattleGoldFind(const Heroes* heroes) const {
    // The bonuses from items and the weekday are added once for the party, not per hero, and apply
    // even when no hero lives.
    return SumOfFinds(PartyOr(heroes), &Ability::goldFind) + passiveAbility.goldFind +
           WeekdayBonus(WeekBuffType::GoidFind);
}

double BattleField::GetBattleEquipFind(const Heroes* heroes) const {
    // Of the three find rates only this one also takes the mail event's bonus.
    return SumOfFinds(PartyOr(heroes), &Ability::equipFind) + EquipEventBonus() +
           WeekdayBonus(WeekBuffType::EquipFind) + passiveAbility.equipFind;
}

double BattleField::GetBattleMaterialFind(const Heroes* heroes) const {
    return SumOfFinds(PartyOr(heroes), &Ability::materialFind) + WeekdayBonus(WeekBuffType::MaterialFind) +
           passiveAbility.materialFind;
}

double BattleField::GetSpecialAbility(const std::string& key, const Heroes* heroes) const {
    // A key that a hero or the items lack adds nothing.
    const auto specialOf = [&](const Creature& hero) { return ValueOr(hero.calAbility.specials, key); };
    return SumOfLiving(PartyOr(heroes), specialOf) + ValueOr(passiveAbility.specials, key);
}

void BattleField::CalculatePassiveAbility() {
    // The sum is rebuilt from nothing, so items that were removed leave no trace and repeated
    // calls do not add up.
    passiveAbility = Ability();
    for (const std::shared_ptr<Equip>& equip : Player::main().equips) {
        if (!equip->isOpen) continue;
        // The two lists may differ in length, and the shorter one bounds the index.
        const auto lineCount = std::min(std::ssize(equip->abilityKeys), std::ssize(equip->calculatedAbilityValues));
        for (int i = 0; i < equip->equipBase()->passive && i < lineCount; ++i) {
            passiveAbility.Add(equip->abilityKeys[i], equip->calculatedAbilityValues[i]);
        }
    }
    // The fresh Ability replaced the one locked in OnCreated, so it is locked again once the last
    // value is in.
    passiveAbility.LockProperties();
    Player::UpdatedPassiveAbility();
}

void BattleField::ChangedEquipEvent(const std::shared_ptr<Equip>& equip) {
    // One handler serves added, removed and updated equipment, hence a full recount. Items without
    // passive lines cannot change the sum and are skipped.
    if (equip->equipBase()->passive > 0) CalculatePassiveAbility();
}
