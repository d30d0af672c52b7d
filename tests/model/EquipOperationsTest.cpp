/*
 * Checks what can be done to an owned item: runes, promotion, enchanting, refunds, descriptions
 * and the order in the bag. The tests share one sword with two sockets and set the player's stock
 * before each operation, because operations take their cost from it and give refunds back to it.
 * Changes to a worn item must also reach its wearer. When a test ends, the sword is verified once
 * more.
 */
#include "core/framework/StringExtension.h"
#include "model/ModelFixture.h"
#include "model/Ordering.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ItemOperations : public ModelFixture {
protected:
    std::shared_ptr<Equip> sword = OwnItem("Wpn_LongSwd_Sword_G2", 2);

    // Runs after each test body, so an operation that changes the sword without renewing its check
    // fails here even if the test did not look.
    ~ItemOperations() override { EXPECT_TRUE(sword->VerifyProperties()); }
};

TEST_F(ItemOperations, ARuneLeavesTheStockAndComesBack) {
    player().runes["Low"] = 1;
    const Random::Script draws{0};
    sword->InsertRune("Low");
    // The stock held one rune, so the second call has nothing to insert and the other socket stays
    // blank.
    sword->InsertRune("Low");
    EXPECT_THAT(sword->sockets, ElementsAre("Low", ""));
    EXPECT_FLOAT_EQ(sword->GetCalculatedValueSum("criDmg"), 0.35f);
    EXPECT_EQ(player().runes["Low"], 0);

    // The copy carries the rune, but taking it out there must not add to the player's stock, or
    // previews would create runes.
    sword->DeepCopy<Equip>()->RemoveRune(0);
    EXPECT_EQ(player().runes["Low"], 0) << "a preview has no runes to give";
    sword->RemoveAllRunes();
    EXPECT_EQ(player().runes["Low"], 1);
    EXPECT_FALSE(sword->IsInsertedSocketAbility("criDmg"));
    EXPECT_THAT(battle.toasts, ElementsAre(HasSubstr("Dew 룬")));
}

TEST_F(ItemOperations, PromotionKeepsTheLineAndStartsAfresh) {
    player().runes["Low"] = 3;
    // Three tries meet two sockets, so one rune stays in stock. Promotion later returns the two
    // inserted ones, which makes three again.
    for (int count = 0; count < 3; ++count) sword->InsertRune("Low");
    EXPECT_EQ(player().runes["Low"], 1);
    sword->LevelUp();
    sword->EnchantCountUp();
    sword->EnchantOption(1, "criRate", 1);

    sword->GradeUp();
    EXPECT_EQ(sword->equipBase()->GetCode(), "Wpn_LongSwd_Sword_G3");
    EXPECT_EQ(player().runes["Low"], 3);
    EXPECT_THAT(sword->sockets, ElementsAre(""));
    // An array compares four numbers at once. An enchant index of -1 means that no line is
    // enchanted.
    EXPECT_THAT((std::array{sword->level, sword->hiddenLv, sword->enchantCount, sword->enchantIndex}),
                ElementsAre(0, 50, 0, -1));

    sword->GradeUp();
    EXPECT_EQ(sword->code, "Wpn_LongSwd_Sword_G3") << "there is no successor";
    EXPECT_EQ(EquipBase::GetBase("Wpn_LongSwd_Maul_G2")->GetUpgradeEquipBase()->line, "Saber");
}

TEST_F(ItemOperations, EnchantsCostMoreEachTimeAndReachTheWearer) {
    const auto knight = OwnHero("Knight");
    knight->EquipChange(sword, EquipBase::Type::Wpn);
    player().materials["03_G3"] = 10;
    sword->EnchantCountUp();
    sword->EnchantCountUp();
    // The first enchant costs 2 and the second 3.
    EXPECT_EQ(player().materials["03_G3"], 10 - 2 - 3);

    sword->EnchantOption(2, "goldFind", 9);
    EXPECT_EQ(sword->enchantIndex, -1) << "that line is a socket";
    sword->EnchantOption(1, "goldFind", 0.5);
    EXPECT_EQ(sword->enchantIndex, 1);
    // No recalculation is asked for here: the enchant itself must update the hero, whose own 1.25
    // gains 0.5.
    EXPECT_EQ(knight->calAbility.goldFind, 1.75);
}

TEST_F(ItemOperations, RefundsGrowWithQualityAndLevel) {
    sword->hiddenLv = 500;
    sword->LevelUp();
    sword->LevelUp();
    EXPECT_EQ(sword->GetDisassemblyStoneCount(4), 32);
    EXPECT_EQ(sword->GetDisassemblyUpgradeStoneCount(), 0);

    const auto limited = OwnItem("Wpn_LongSwd_Sword_G5");
    limited->hiddenLv = 1200;
    // The products are written out to show the steps: 750 stones, and 30 upgrade stones below.
    EXPECT_EQ(limited->GetDisassemblyStoneCount(4), 100 * 2.5 * 3);
    EXPECT_EQ(limited->GetDisassemblyUpgradeStoneCount(), 90 / 9 * 3);

    const auto skin = OwnItem("Skin_Knight_Devil_G6");
    skin->LevelUp();
    EXPECT_EQ(skin->GetDisassemblyStoneCount(4), 0);
    // This is integer division: 523 / 5 gives 104, and the remainder is dropped.
    EXPECT_EQ(skin->GetDisassemblyUpgradeStoneCount(), (503 + 20) / 5);
}

TEST_F(ItemOperations, DescriptionsShowTheTopLevelAndTheBestRoll) {
    sword->ChangeOption(0, "attack", 0.4);
    player().runes["Low"] = 1;
    {
        // The block limits the scripted draw to this one insertion. A draw of 0 gives the lowest
        // roll, 35%, against the 50% shown as the best.
        const Random::Script draws{0};
        sword->InsertRune("Low");
    }
    // At level 7 attack is 2.05 times its base, which is 0.52 at best; the chance gains 4.2 points.
    EXPECT_THAT(
        StringExtension::RemoveTags(sword->GetDescription()),
        testing::StartsWith("공격력 +82%[+107%]\n치명타 확률 +7.2%[+7.3%]\n\n치명타 피해 +35%[+50%]\n\n표시된"));
    // The text shows the item at its top level, so the real item must come out of the call
    // unraised.
    EXPECT_EQ(sword->level, 0);
    EXPECT_THAT(StringExtension::RemoveTags(EquipBase::GetPetBase("Fox")->GetDescription()),
                testing::StartsWith("획득효과\n골드 획득량 +48%\n\n장착효과\n이동 속도 +32%\n표시된"));
}

TEST_F(ItemOperations, TheBagShowsUnopenedItemsFirstAndWornOnesLast) {
    const auto maul = OwnItem("Wpn_LongSwd_Maul_G2");
    const auto better = OwnItem("Wpn_LongSwd_Sword_G3");
    const auto worn = OwnItem("Wpn_LongSwd_Sword_G5");
    const auto unopened = OwnItem("Arm_All_PlateGloves_G2");
    for (const auto& item : {sword, maul, better, worn}) item->Open();
    // The worn sword has the highest grade here, yet being worn outweighs grade and puts it last.
    worn->ChangeHeroId(1);
    SortRecords(player().equips, Equip::EquipManageCompare);
    EXPECT_THAT(player().equips, ElementsAre(unopened, better, maul, sword, worn));
}

TEST_F(ItemOperations, ADamagedItemIsUsableAndLosesNothing) {
    // The record is inconsistent on purpose: an unknown code, one key for two values, and three
    // sockets.
    const auto item = FromJsonText<std::shared_ptr<Equip>>(
        R"({"code": "Gone", "abilityKeys": ["attack"], "abilityValues": [1, 2], "sockets": ["", "", ""]})");
    // The JSON carries no check of its own, so the record is locked before anything else. The
    // calls that follow must leave it verifiable.
    item->LockProperties();
    item->CalculateAbility();
    item->GradeUp();
    item->ReMakeOptions();
    EXPECT_NE(item->GetDescription(), "");
    EXPECT_FALSE(CreatureBase::GetBase("Knight")->CanEquip(*item));

    EXPECT_EQ(item->code, "Gone");
    // The lists are made to fit by adding a 0, and the value without a key is kept.
    EXPECT_THAT(item->abilityValues, ElementsAre(1, 2, 0));
    EXPECT_TRUE(item->VerifyProperties());
    EXPECT_THAT(TakeFaults(), ElementsAre("Not Found Code(Gone)"));
}

}  // namespace
