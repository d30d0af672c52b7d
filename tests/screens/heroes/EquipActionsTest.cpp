/*
 * Checks two rules about equipment without opening a screen. AutoEquip is given heroes of
 * different strength and a few items, some of them barred, and the wearers are compared
 * afterwards. Purchase prices are checked against the upgrade row they derive from, by changing
 * the item's data and asking again.
 */
#include "model/UpgradeBase.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipPrices.h"
#include "support/core/GameFixture.h"

namespace {

using EquipActionsTest = GameFixture;
using Type = EquipBase::Type;

TEST_F(EquipActionsTest, AutoEquipLetsStrongerHeroesChooseFirst) {
    player().heroes.clear();
    const auto weak = GiveHero("Berserker", 3);
    const auto healer = GiveHero("Healer", 6);
    const auto strong = GiveHero("Berserker", 5);
    const auto best = GiveEquip("Wpn_Axe_Axe_G5");
    const auto handedDown = GiveEquip("Wpn_Axe_Axe_G3");
    // The two grade 6 axes would beat the others, but one is unopened and one belongs to the
    // kingdom, so neither may be handed out.
    GiveEquip("Wpn_Axe_Axe_G6")->isOpen = false;
    GiveEquip("Wpn_Axe_Labrys_G6")->isKingdom = true;
    const auto spareRing = GiveEquip("Acc_All_Ring_G2");
    const auto wornRing = GiveEquip("Acc_All_Ring_G2");
    strong->EquipChange(handedDown, Type::Wpn);
    healer->EquipChange(wornRing, Type::Acc);

    EquipActions::AutoEquip();

    // The healer is the strongest but cannot wear an axe, so grade 5 goes to the stronger
    // Berserker, whose old grade 3 passes to the weaker one.
    EXPECT_EQ(healer->equipDictionarys[Type::Wpn], nullptr);
    EXPECT_EQ(best->equipHero(), strong);
    EXPECT_EQ(handedDown->equipHero(), weak);
    // An equally good ring is no reason to swap: the healer keeps the worn one.
    EXPECT_EQ(wornRing->equipHero(), healer);
    EXPECT_EQ(spareRing->equipHero(), strong);
    // Two axes and two rings are worn.
    EXPECT_EQ(player().equipStates[0].size(), 4);
}

TEST_F(EquipActionsTest, AShopPriceFollowsTheItem) {
    const auto ring = GiveEquip("Acc_All_Ring_G5");
    ring->equipBase()->isLimited = true;
    EXPECT_EQ(EquipPrices::Purchase(*ring)->jewelType, Jewel::Type::AccStone);
    EXPECT_EQ(EquipPrices::Purchase(*ring)->GetLvUpPrice(), 3 * UpgradeBase::Require("EquipBuy5")->GetLvUpPrice());

    const auto pet = GiveEquip(EquipBase::Find(Type::Pet, 5).front()->GetCode());
    pet->equipBase()->isLimited = false;
    // The price is twice the pet row's each time; only the currency moves. With material 1 a
    // hidden level of 501 means sky stones and 502 diamonds, while material 0 means world coins.
    for (const auto& [material, hiddenLv, currency] : {std::tuple{1, 501, Jewel::Type::SkyStone},
                                                       {1, 502, Jewel::Type::Diamond},
                                                       {0, 501, Jewel::Type::WorldCoin}}) {
        pet->equipBase()->material = material;
        pet->hiddenLv = hiddenLv;
        EXPECT_EQ(EquipPrices::Purchase(*pet)->jewelType, currency);
        EXPECT_EQ(EquipPrices::Purchase(*pet)->GetLvUpPrice(), 2 * UpgradeBase::Require("EquipPetBuy")->GetLvUpPrice());
    }
}

}  // namespace
