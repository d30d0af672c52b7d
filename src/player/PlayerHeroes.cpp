/*
 * Moves heroes between the store, the battle team and rest, and sells them. A bought hero leaves
 * heroesInStore, joins heroes and gets its place from MoveHero, which also sorts the list and
 * tells the listeners. Payment for a purchase is not taken here, whereas SellHero pays out itself.
 */
#include <algorithm>

#include "core/app/GameManager.h"
#include "engine/base/Numbers.h"
#include "model/BattleLink.h"
#include "model/Equip.h"
#include "model/NameBase.h"
#include "model/Ordering.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

constexpr int kBaseHeroLimit = 10;

void ReportHero(const std::string& category, const Creature& hero, int value) {
    GameManager::LogEvent(category, hero.creatureCode, std::to_string(hero.grade), value);
}

}  // namespace

// Works on a copy of the list, so a caller may move or sell heroes while going through the result.
std::vector<std::shared_ptr<Creature>> Player::GetHeroes(Creature::Type type) const {
    auto found = heroes;
    std::erase_if(found, [&](const auto& hero) { return hero->type != type; });
    return found;
}

bool Player::IsFullBattleHero() const {
    return std::ssize(GetHeroes(Creature::Type::Battle)) >= HeroBattleMax;
}

// A hero no longer in the list is ignored, so it cannot be paid for twice. Its items stay in the
// bag with no wearer.
void Player::SellHero(std::shared_ptr<Creature> creature) {
    if (std::ranges::count(heroes, creature) == 0) return;
    for (const auto& slot : Enumerators<EquipBase::Type>()) creature->EquipChange(nullptr, slot.value);
    // An item without a definition is in no slot.
    for (const auto& equip : equips) {
        if (equip->equipHeroId == creature->id) equip->ChangeHeroId(0);
    }
    const std::string log = "SellH_" + std::to_string(creature->grade);
    AddJewel(creature->stackedHeroScroll, Jewel::Type::HeroScroll, "", log);
    if (const int books = creature->GetSellHeroBookCount(); books > 0) AddJewel(books, Jewel::Type::HeroBook, "", log);
    std::erase(heroes, creature);
    // Only after the hero has left the list does this drop the preset entries that name it.
    VerifyEquipStates();
    UpdatedHeroEvent(creature);
    UpdatedHeroPlaceEvent(creature);
}

void Player::MoveHero(std::shared_ptr<Creature> creature, Creature::Type targetType) {
    creature->VerifyAction([&] { creature->type = targetType; });
    // Sorted after the type is set, so that the comparison sees the hero's new state.
    SortRecords(heroes, Creature::NormalCompare);
    UpdatedHeroEvent(creature);
    UpdatedHeroPlaceEvent(creature);
    ReportHero("HeroMove", *creature, targetType == Creature::Type::Battle ? 1 : -1);
}

void Player::BuyHero(std::shared_ptr<Creature> creature) {
    if (std::ranges::count(heroes, creature) > 0) return;

    std::erase(heroesInStore, creature);
    heroes.push_back(creature);
    // The hero is already in the list here, so the sort in MoveHero includes it. A full team sends
    // it to rest.
    MoveHero(creature, IsFullBattleHero() ? Creature::Type::Rest : Creature::Type::Battle);
    ReportHero("HeroBuy", *creature, 1);
    BattleLink::Get().UpdateHeroGradeCountArchivement();
}

// Passes on the name codes of the heroes owned; those in the store are not considered.
std::shared_ptr<NameBase> Player::MakeName(CreatureBase::Gender gender) const {
    std::vector<int> takenCodes;
    for (const auto& hero : heroes) takenCodes.push_back(hero->userNameCode);
    return NameBase::GetBase(gender, takenCodes);
}

int Player::GetHeroMaxCount() const {
    return kBaseHeroLimit + ToInt(UpgradeBase::Require("StoreHeroMax")->GetValue());
}
