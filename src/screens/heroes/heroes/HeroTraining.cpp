/*
 * Works out the prices and conditions of hero upgrades and carries out the purchases. The row
 * helpers pick the upgrade table entry for a hero, mostly as a copy set to its present level, and
 * the checks and purchases read price and cap from it. Buying a level pays first, then changes the
 * hero, then tells the listeners.
 */
#include "screens/heroes/heroes/HeroTraining.h"

#include "battle/hud/BuyButton.h"
#include "battle/world/WorldManager.h"
#include "core/app/GameManager.h"
#include "model/Creature.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

constexpr int kLevelsPerOverLevel = 100;
constexpr int kAchievementLevel = 1000;

}  // namespace

double HeroTraining::StatPrice(const Creature& hero, Stat stat, int points) {
    if (stat == Stat::Attack) return UpgradeBase::Require("HeroAtkStat")->GetLvUpPrice(hero.atkStat, points);
    return UpgradeBase::Require("HeroVitStat")->GetLvUpPrice(hero.vitStat, points);
}

bool HeroTraining::BuyStat(Creature& hero, Stat stat, int points) {
    const double price = StatPrice(hero, stat, points);
    // A price equal to the gold still goes through. Nothing is changed on refusal.
    if (price > Player::main().gold) return false;
    Player::main().AddJewel(-price, Jewel::Type::Gold, "", "");
    if (stat == Stat::Attack) {
        hero.UpStatAtk(points);
    } else {
        hero.UpStatVit(points);
    }
    return true;
}

bool HeroTraining::BuyLevel(const std::shared_ptr<Creature>& hero) {
    const auto row = LevelUpRow(*hero);
    // Read before the level rises, since LevelUp is given the price that was paid for this step.
    const double price = row->GetLvUpPrice();
    if (!BuyButton::Pay(*row)) return false;
    hero->LevelUp(price);
    Player::UpdatedHeroEvent(hero);
    Player::UpdatedHeroLevelEvent(hero);
    Player::UpdatedNoticePanelEvent("EventNewUser.HeroEnhance", 1);
    // Tested for equality, so levels bought beyond 1000 don't trigger the update again.
    if (hero->level == kAchievementLevel) WorldManager::UpdateHeroLevelArchivement();
    return true;
}

bool HeroTraining::CanTranscend(const Creature& hero) {
    // The level cap already includes earlier transcendences, so a hero must fill the levels gained
    // from the last one before the next.
    return hero.grade >= Creature::kMaxGrade && LevelUpRow(hero)->isMaxLevel() && !OverLevelRow(hero)->isMaxLevel();
}

bool HeroTraining::CanRaiseBuff(const Creature& hero) {
    const auto row = hero.buffSkill->CloneUpgradeBase();
    // The row's value is the hero level that the promotion takes: with a value of 50, level 49 is
    // refused and level 50 passes.
    return hero.HasDefinition() && !row->isMaxLevel() && row->GetValue() <= hero.level;
}

void HeroTraining::RaiseBuff(const std::shared_ptr<Creature>& hero) {
    // Taken before the promotion, while the level logged below is read after it and so is the new
    // one.
    const std::string code = hero->buffSkill->code;
    hero->LevelUpSkill(code);
    Player::UpdatedNoticePanelEvent("EventNewUser.HeroGradeUp", 1);
    Player::UpdatedHeroEvent(hero);
    GameManager::LogEvent("Hero", "LevelUpSkill" + std::to_string(hero->buffSkill->level), code, 1);
}

std::shared_ptr<UpgradeBase> HeroTraining::HireRow(const Creature& hero) {
    return UpgradeBase::Require("HeroBuy" + std::to_string(hero.grade));
}

std::shared_ptr<UpgradeBase> HeroTraining::LevelUpRow(const Creature& hero) {
    const auto row = UpgradeBase::Require("HeroLevelUp")->CloneAtLevel(hero.level);
    // Each over-level adds 100 to the cap, so a hero with two has 200 more levels than the table
    // gives. The raise is made on the copy, not on the table's row.
    row->VerifyAction([&] { row->maxLevel += hero.overLevel * kLevelsPerOverLevel; });
    return row;
}

std::shared_ptr<UpgradeBase> HeroTraining::GradeUpRow(const Creature& hero) {
    return UpgradeBase::Require("HeroGradeUp" + std::to_string(hero.grade))->CloneAtLevel(0);
}

std::shared_ptr<UpgradeBase> HeroTraining::OverLevelRow(const Creature& hero) {
    return UpgradeBase::Require("HeroOverLevel")->CloneAtLevel(hero.overLevel);
}
