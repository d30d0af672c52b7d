#include "driver/BotShopping.h"

#include "battle/hud/BuyButton.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "model/RuneBase.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipPrices.h"
#include "screens/heroes/heroes/HeroTraining.h"

namespace {

using Hero = std::shared_ptr<Creature>;
using Item = std::shared_ptr<Equip>;

std::vector<Hero> Party() {
    return Player::main().GetHeroes(Creature::Type::Battle);
}

/// Offers `buy` the cheapest of the candidates again and again, until it declines.
template <class Record, class Price, class Buy>
void BuyCheapestFirst(const std::vector<Record>& candidates, Price price, Buy buy) {
    while (!candidates.empty() && buy(*std::ranges::min_element(candidates, {}, price))) {
    }
}

/// Only when it is free. As on the page, the first look starts the timer.
void RestockHeroStore() {
    const auto row = UpgradeBase::Require("HeroBuyRefresh");
    if (row->IsProgress()) return;
    const bool isFirstLook = row->currentLevel() == 0;
    if (BuyButton::Pay(*row) && !isFirstLook) Player::main().RefreshHeroStore();
}

void TryHire(const Hero& hero) {
    if (BuyButton::Pay(*HeroTraining::HireRow(*hero))) Player::main().BuyHero(hero);
}

/// Fills the party with the best heroes that it can pay for. A hero wanted on the rest bench, for the kingdom, is the
/// cheapest on offer, since it only has to stand there; the free restock may bring a cheaper one than the books pay.
void Hire(bool wantsBenchHero) {
    Player& player = Player::main();
    if (!player.IsFullBattleHero()) {
        RestockHeroStore();
        // The store lists its best heroes first.
        for (const Hero& hero : std::vector(player.heroesInStore)) {
            if (player.IsFullBattleHero()) return;
            TryHire(hero);
        }
        return;
    }
    if (!wantsBenchHero || !player.GetHeroes(Creature::Type::Rest).empty()) return;
    const auto cheapest = [&] { return std::ranges::min(player.heroesInStore, {}, &Creature::grade); };
    if (player.heroesInStore.empty() || !HeroTraining::HireRow(*cheapest())->CanLevelUp(1)) RestockHeroStore();
    if (!player.heroesInStore.empty()) TryHire(cheapest());
}

bool Promote(const Hero& hero) {
    if (hero->grade >= Creature::kMaxGrade || !BuyButton::Pay(*HeroTraining::GradeUpRow(*hero))) return false;
    hero->UpGrade();
    Player::UpdatedHeroEvent(hero);
    return true;
}

void RaiseLimits(const Hero& hero) {
    if (HeroTraining::CanRaiseBuff(*hero) && BuyButton::Pay(*hero->buffSkill->CloneUpgradeBase())) {
        HeroTraining::RaiseBuff(hero);
    }
    if (HeroTraining::CanTranscend(*hero) && BuyButton::Pay(*HeroTraining::OverLevelRow(*hero))) hero->OverLevelUp();
}

/// How many times as strong the hero would be with the item.
double GainOf(const Creature& hero, const Item& item) {
    const auto strength = [](const Creature& fighter) { return fighter.offensivePoint * fighter.defencePoint; };
    const Hero preview = hero.SimpleCopy();
    const double before = strength(*preview);
    preview->TestEquipChange(item, item->equipBase()->type);
    return strength(*preview) / before;
}

/// The item is then worn by the hero who gains most by it; false when nobody would gain.
bool OfferToParty(const Item& item) {
    Hero taker;
    double bestGain = 1;
    for (const Hero& hero : Party()) {
        if (!hero->creatureBase->CanEquip(*item)) continue;
        if (const double gain = GainOf(*hero, item); gain > bestGain) std::tie(taker, bestGain) = std::pair(hero, gain);
    }
    if (taker) EquipActions::Wear(*taker, item);
    return taker != nullptr;
}

std::vector<Item> WornGear() {
    std::vector<Item> worn;
    for (const Hero& hero : Party()) {
        for (const auto slot : {EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc}) {
            if (const Item& item = hero->equipDictionarys[slot]) worn.push_back(item);
        }
    }
    return worn;
}

/// Sets the highest rune that fits, if there is an empty socket.
void FillSocket(Equip& item) {
    if (item.GetBlankSocketCount() == 0) return;
    Rows<RuneBase> runes = RuneBase::GetAllBases();
    std::erase_if(runes, [&](const auto& rune) {
        return Player::main().GetUsableRuneCount(rune->code) == 0 || !item.IsPossibleRune(*rune);
    });
    if (runes.empty()) return;
    const auto rune = std::ranges::max(runes, {}, &RuneBase::level);
    if (!BuyButton::Pay(*EquipPrices::RuneInsertion(item, *rune))) return;
    item.InsertRune(rune->code);
    item.AnnounceChange("ShowEquip");
}

}  // namespace

void BotShopping::SpendGold() {
    using Purchase = std::pair<Hero, HeroTraining::Stat>;
    std::vector<Purchase> purchases;
    for (const Hero& hero : Party()) {
        purchases.emplace_back(hero, HeroTraining::Stat::Attack);
        purchases.emplace_back(hero, HeroTraining::Stat::Vitality);
    }
    BuyCheapestFirst(
        purchases, [](const Purchase& each) { return HeroTraining::StatPrice(*each.first, each.second, 1); },
        [](const Purchase& each) { return HeroTraining::BuyStat(*each.first, each.second, 1); });
}

void BotShopping::StrengthenHeroes(bool savesBooks) {
    Hire(savesBooks);
    // Books are saved for hiring until the party is full, or while a hero is wanted elsewhere.
    if (Player::main().IsFullBattleHero() && !savesBooks) {
        BuyCheapestFirst(Party(), &Creature::grade, Promote);
        for (const Hero& hero : Party()) RaiseLimits(hero);
    }
    BuyCheapestFirst(Party(), &Creature::level, HeroTraining::BuyLevel);
}

void BotShopping::SortOutBag() {
    Player& player = Player::main();
    while (!player.newRunes.empty()) player.OpenRune(player.newRunes.front());
    std::vector<Item> spare = player.equips;
    std::erase_if(spare, [](const Item& item) { return item->equipHeroId != 0; });
    SortRecords(spare, Equip::GradeCompare);
    for (const Item& item : spare) {
        if (!item->isOpen) item->Open();
        if (!OfferToParty(item) && item->equipBase()->IsGear()) EquipActions::Disassemble(item);
    }
}

void BotShopping::ImproveWornGear() {
    for (const Item& item : WornGear()) {
        if (!EquipActions::CanPromote(*item) || !BuyButton::Pay(*EquipPrices::Promotion(*item))) continue;
        EquipActions::Promote(*item);
        EquipActions::AnnouncePromotion(item);
    }
    for (const Item& item : WornGear()) FillSocket(*item);
    const auto price = [](const Item& item) {
        return item->IsMaxLevel() ? std::numeric_limits<double>::max() : EquipPrices::LevelUp(*item)->GetLvUpPrice();
    };
    BuyCheapestFirst(WornGear(), price, [](const Item& item) {
        if (item->IsMaxLevel() || !BuyButton::Pay(*EquipPrices::LevelUp(*item))) return false;
        EquipActions::LevelUp(*item);
        return true;
    });
}
