/*
 * Restocks the hero, equipment, pet and skin stores with random offers. Each refresh empties its
 * own stock first, draws a candidate for each slot and orders the result where the store needs it.
 * The upgrade levels steer the draw: the "HeroBuyRefresh" level decides how far the hire store
 * guides the player, and the value of "SkinBuyRefresh" how often a limited skin is wanted.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "model/Equip.h"
#include "model/Ordering.h"
#include "model/RowQueries.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"

namespace {

using HeroCode = Creature::HeroCode;
using Stock = std::vector<std::shared_ptr<Equip>>;

/// The grades of the heroes and the gear on offer.
constexpr int kLowestGrade = 2;
// With 2 as the lowest grade this makes four grades, so the hire store has slots 0 to 3.
constexpr int kHighestGrade = 5;
constexpr int kSkinsOnOffer = 4;
/// Up to this refresh, the hire store avoids the classes that the player has.
constexpr int kLastGuidedRefresh = 4;

/// The classes for hire, from the simplest; a slot of a higher grade reaches further.
class ClassPools {
public:
    /// Never empties a pool.
    void Avoid(HeroCode code) {
        // The order of calls can matter: after Hunter is avoided, the first pool holds only
        // Healer, and avoiding Healer then leaves it there.
        for (auto& pool : pools) {
            if (pool.size() > 1) std::erase(pool, code);
        }
    }

    void Remove(HeroCode code) {
        // Unlike Avoid, this may empty a pool, which keeps a class already on offer from coming up
        // twice.
        for (auto& pool : pools) std::erase(pool, code);
    }

    std::vector<HeroCode> CandidatesFor(size_t slot) const {
        std::vector<HeroCode> candidates;
        // Slot 0 draws from the first two pools, slot 1 from three, and slots 2 and 3 from all
        // four, where the size check stops the loop.
        for (size_t index = 0; index <= slot + 1 && index < pools.size(); ++index) {
            candidates.insert(candidates.end(), pools[index].begin(), pools[index].end());
        }
        return candidates;
    }

private:
    std::vector<std::vector<HeroCode>> pools = {{HeroCode::Hunter, HeroCode::Healer},
                                                {HeroCode::Crusader, HeroCode::Berserker},
                                                {HeroCode::Wizard, HeroCode::Thief, HeroCode::Knight},
                                                {HeroCode::Shaman, HeroCode::Seeker, HeroCode::Bard}};
};

Rows<EquipBase> OnSale(Rows<EquipBase> rows) {
    // Works on the by-value parameter, so the caller's own list is not changed.
    std::erase_if(rows, [](const auto& row) { return !row->IsSale(); });
    return rows;
}

void OfferOneOf(const Rows<EquipBase>& candidates, Stock& stock) {
    // With no candidate nothing is added, so a stock can end up shorter than its number of slots.
    if (const auto row = PickRandom(candidates)) stock.push_back(std::make_shared<Equip>(*row, 0, 0, 0, "Store", true));
}

void SortLowestGradeFirst(Stock& stock) {
    SortRecords(stock, Equip::GradeCompare);
    std::ranges::reverse(stock);
}

}  // namespace

void Player::RefreshHeroStore() {
    heroesInStore.clear();
    const int refreshes = UpgradeBase::Require("HeroBuyRefresh")->currentLevel();
    ClassPools pools;
    if (refreshes <= kLastGuidedRefresh) {
        for (const auto& hero : heroes) {
            if (const auto code = ParseEnum<HeroCode>(hero->creatureCode)) pools.Avoid(*code);
        }
    }
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        const int slot = grade - kLowestGrade;
        // Before the first refresh the lowest slot is a Hunter, even if the player already has
        // one.
        auto candidates = slot == 0 && refreshes == 0 ? std::vector{HeroCode::Hunter} : pools.CandidatesFor(slot);
        // Avoid leaves at least one class in each pool, so even slot 3 has one left after three
        // picks.
        if (candidates.empty()) continue;
        const HeroCode code = TakeRandom(candidates);
        const auto hero =
            std::make_shared<Creature>(EnumName(code), Creature::Side::Left, Creature::Type::Rest, 0, grade);
        hero->AddRandomPassiveSkill(slot + 1);
        hero->CalculateAbility();
        heroesInStore.push_back(hero);
        // The candidates are a copy, so the pick must also leave the pools.
        pools.Remove(code);
    }
    SortRecords(heroesInStore, Creature::GradeCompare);
}

void Player::RefreshEquipStore() {
    equipsInStore.clear();
    const std::vector<std::string> classes = EnumNames<HeroCode>();
    for (int grade = kLowestGrade; grade <= kHighestGrade; ++grade) {
        // Four grades times three types give at most 12 offers, each with a class of its own draw.
        for (const auto type : {EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc}) {
            const std::string& heroCode = classes[Random::Index(classes.size())];
            OfferOneOf(OnSale(EquipBase::Find(type, heroCode, grade)), equipsInStore);
        }
    }
    SortLowestGradeFirst(equipsInStore);
}

void Player::RefreshPetStore() {
    petsInStore.clear();
    const int extraGrade = Random::Range(4, 6);
    // One grade gets two draws, and both can pick the same pet.
    for (const int grade : {4, 5, 6, extraGrade}) {
        OfferOneOf(OnSale(EquipBase::Find(EquipBase::Type::Pet, grade)), petsInStore);
    }
    SortLowestGradeFirst(petsInStore);
}

void Player::RefreshSkinStore() {
    skinsInStore.clear();
    const double limitedChance = UpgradeBase::Require("SkinBuyRefresh")->GetValue();
    std::vector<std::string> classes = EnumNames<HeroCode>();
    for (int slot = 0; slot < kSkinsOnOffer; ++slot) {
        const auto skins = OnSale(EquipBase::Find(EquipBase::Type::Skin, TakeRandom(classes), EquipBase::kLegendGrade));
        const bool wantsLimited = limitedChance >= Random::Value();
        auto wanted = skins;
        std::erase_if(wanted, [&](const auto& skin) { return skin->isLimited != wantsLimited; });
        // If the class has no skin of the wanted kind, any of its skins on sale will do.
        OfferOneOf(wanted.empty() ? skins : wanted, skinsInStore);
    }
}
