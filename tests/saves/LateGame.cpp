/*
 * Fills the live player with the belongings of a long game, one kind at a time, inside a single
 * VerifyAction. The order matters: heroes are hired before they are named and dressed, and the bag
 * is filled last because it is topped up to a fixed number of items. Levels, gear and runes are
 * partly drawn at random, while amounts of currency and materials are fixed.
 */
#include "saves/LateGame.h"

#include "core/framework/TextFormat.h"
#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "model/RowQueries.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/UnitLists.h"

namespace {

using Type = EquipBase::Type;

constexpr int kStage = 1500;
constexpr int kItemCount = 500;
constexpr int kBagSize = 600;
constexpr int kHeroLevel = 900;
constexpr int kStatPoints = 1160;
constexpr double kPlenty = 1'000'000;
constexpr double kGold = 1e40;
constexpr int kStock = 200;
constexpr const char* kLog = "Prepared";

void Travel(Player& player) {
    player.stage = kStage;
    // The stage being played is not cleared yet, so the highest cleared one is 1499.
    player.currentTopClearStage = player.topClearStage = kStage - 1;
    player.fellowshipCount = 40;
    // Long past the survey, which would otherwise greet every start.
    player.notiRewardedKeys.push_back("Question2");
    // 40 fellowships at half of stage 1500 each make 30,000 stages.
    player.stackedStageCount = player.fellowshipCount * kStage / 2;
    // 200 hours, in seconds.
    player.realElapsedTime = 200 * 3600;
    player.equipMax = kBagSize;
    player.upgradeLevels["StoreHeroMax"] = 10;
}

void FillPurse(Player& player) {
    player.gold = kGold;
    player.diamond = kPlenty;
    for (double* currency : {&player.worldCoin, &player.heroScroll, &player.heroBook, &player.skyStone,
                             &player.equipPiece, &player.wpnStone, &player.armStone, &player.accStone}) {
        *currency = kPlenty;
    }
    // Must follow the loop, which sets the scrolls that are copied here.
    player.stackedHeroScroll = player.heroScroll;
    for (int kind = 1; kind <= Material::kKindCount; ++kind) {
        for (int grade = Material::kMinGrade; grade <= Material::kMaxGrade; ++grade) {
            player.materials[Material::GetFullCode(Material::GetCodeFromNumber(kind), grade)] = kStock;
        }
    }
}

void GatherRunes(Player& player) {
    const auto runes = RuneBase::GetAllBases();
    // Lower runes are more plentiful: level 5 gives 25 of them. The count reaches zero at level
    // 30, so the table's levels have to stay below that.
    for (const auto& rune : runes) player.runes[rune->code] = 30 - rune->level;
    for (int count = 0; count < 6; ++count) {
        const auto rune = std::make_shared<RuneDice>(1, static_cast<int>(runes.size()), 1.f, kLog);
        rune->GetRuneCode(0);
        player.AddRune(rune, true);
    }
}

// The creature is made as resting, and its type is read again after BuyHero, which may have put it
// into the party. Only a battling hero gets the stat points, 1160 in each of the two stats.
void Hire(Player& player, const char* code, int grade, int level) {
    const auto hero = std::make_shared<Creature>(code, Creature::Side::Left, Creature::Type::Rest, level, grade);
    hero->AddRandomPassiveSkill(grade - 1);
    player.BuyHero(hero);
    if (hero->type != Creature::Type::Battle) return;
    hero->UpStatAtk(kStatPoints);
    hero->UpStatVit(kStatPoints);
}

void HireHeroes(Player& player) {
    player.heroes.clear();
    for (const char* code : {"Knight", "Berserker", "Wizard", "Healer"})
        Hire(player, code, Creature::kMaxGrade, kHeroLevel);
    int count = 0;
    for (const char* code : {"Crusader", "Hunter", "Thief", "Shaman", "Seeker", "Bard", "Knight", "Hunter"}) {
        // The grade falls by one with each hero and starts again at the top with the sixth. The
        // level follows from it, so grade 3 means level 60.
        const int grade = Creature::kMaxGrade - count++ % 5;
        Hire(player, code, grade, grade * 20);
    }
}

/// As long as a player may make them, and the same in every language.
void NameHeroes(Player& player) {
    int count = 0;
    // The numbering runs on from the player's heroes into those in the store, starting with
    // Maximilian01, so no two share a name.
    for (const auto& hero : Joined(player.heroes, player.heroesInStore)) {
        hero->ChangeName(hero->userNameCode, FormatText("Maximilian{0:D2}", ++count));
    }
}

std::shared_ptr<Equip> Give(Player& player, const EquipBase& base, bool isMaxLevel, bool isOpen) {
    const int maxLevel = ToInt(base.levelUpUpgradeBase()->maxLevel);
    // A closed item stays at level 0 whatever isMaxLevel says. An open one gets the highest level
    // of its upgrade row or a random one up to it.
    const int level = !isOpen ? 0 : isMaxLevel ? maxLevel : Random::Range(0, maxLevel);
    auto equip = std::make_shared<Equip>(base, level, Equip::kRoll, Equip::kRoll, "", isOpen);
    player.AddEquip(equip, true);
    return equip;
}

void DressParty(Player& player) {
    for (const auto& hero : player.GetHeroes(Creature::Type::Battle)) {
        for (const Type slot : {Type::Wpn, Type::Arm, Type::Acc}) {
            const auto base = EquipBase::GetRandomEquipBase(EquipBase::kLegendGrade, slot, hero->creatureCode);
            hero->EquipChange(Give(player, *base, true, true), slot);
        }
    }
    // Saved once, after the whole party has changed its gear.
    player.SaveEquipState();
}

/// Every fourth pet and skin is owned, and the pet after it has only been collected in pieces.
void CollectPetsAndSkins(Player& player) {
    int count = 0;
    for (const auto& [code, base] : DefinitionTables::equipBases) {
        if (base->IsGear()) continue;
        // Gear is skipped before the count moves, so the places 0 to 3 go round among pets and
        // skins alone. A pet at place 0 gets its pieces as well as the item itself.
        const int place = count++ % 4;
        if (place == 0) Give(player, *base, false, true);
        if (place <= 1 && base->type == Type::Pet) player.petPieces[base->GetPetCode()] = 25;
    }
}

void FillBag(Player& player) {
    const auto gear = RowsWhere(DefinitionTables::equipBases, [](const EquipBase& base) { return base.IsGear(); });
    // The bag already holds the party's gear, the pets and the skins, so the loop runs on the
    // bag's size and count serves only to vary the items. Stopping at 500 leaves 100 of the 600
    // places free.
    for (int count = 0; std::ssize(player.equips) < kItemCount; ++count) {
        // Items 0, 25, 50 and so on stay closed. Item 175 is a multiple of 7 too, but gets no rune
        // because it is closed.
        const bool isOpen = count % 25 != 0;
        const auto equip = Give(player, *PickRandom(gear), count % 3 == 0, isOpen);
        if (isOpen && count % 7 == 0) equip->InsertRune(PickRandom(RuneBase::GetAllBases())->code);
    }
}

}  // namespace

void AdvanceToLateGame() {
    Player& player = Player::main();
    player.VerifyAction([&] {
        Travel(player);
        FillPurse(player);
        GatherRunes(player);
        HireHeroes(player);
        NameHeroes(player);
        DressParty(player);
        CollectPetsAndSkins(player);
        FillBag(player);
        // Comes last, to remove what the steps before it have logged.
        player.logs.clear();
    });
}
