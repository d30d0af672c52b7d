/*
 * Checks the recipes that turn equipment, with or without a rune, into a new item. Synthesis takes
 * its sources and rune, GetExpectedEquip previews the outcome or gives nothing when no recipe
 * fits, and Perform carries it out on the player's bag. The first tests compare previews and
 * results. The last two check what Perform takes, what it returns and that a failed attempt leaves
 * the bag as it was.
 */
#include "screens/heroes/equipment/Synthesis.h"

#include <set>

#include "model/EquipDice.h"
#include "model/RuneBase.h"
#include "support/core/GameFixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;

class SynthesisTest : public GameFixture {
protected:
    /// An item at its highest level, such as "Ring_G6".
    static std::shared_ptr<Equip> Maxed(const std::string& accessory, int sockets = 0, int hiddenLv = 1000) {
        const auto equip = GiveEquip("Acc_All_" + accessory);
        equip->ThrowDiceWithBase(*equip->equipBase(), equip->GetMaxLevel(), hiddenLv);
        equip->ResetSocket(sockets);
        // Comes last, so that the ability values follow the level, quality and sockets set above.
        equip->CalculateAbility();
        return equip;
    }

    // Gives the item these lines in order, each rolled at the same point of its range; a rate of 1
    // is the top.
    static void SetOptions(Equip& equip, const std::vector<std::string>& keys, float rate) {
        for (int line = 0; line < std::ssize(keys); ++line) {
            equip.ChangeOption(line, keys[line],
                               equip.ThrowDiceOptionValue(line, keys[line], equip.GetOptionRange(rate)));
        }
    }
};

TEST_F(SynthesisTest, EachCombinationFindsItsRecipe) {
    const auto unfinished = Maxed("Ring_G6");
    // Differs from the other ring of its kind only in level, so the level is what rules it out.
    unfinished->level = 0;
    const auto axe = GiveEquip("Wpn_Axe_Axe_G6");
    axe->level = axe->GetMaxLevel();
    // This grade 6 ring and the grade 7 one below have different qualities and sockets, so an
    // expected result shows which source each value came from.
    const auto ring = Maxed("Ring_G6", 2, 2000);
    const auto top = Maxed("Ring_G7", 3, 3000);

    struct Case {
        const char* what;
        Rows<Equip> sources;
        // Zero stands for no rune.
        int runeLevel = 0;
        /// The definition, quality and sockets of the result.
        std::string expected = "none";
    };
    // In the first case, 2000 and 1601 average 1800.5, which is cut to 1800. A transfer keeps the
    // quality 3000 of the top item but takes the two sockets of the other. Cases that end early
    // keep the default "none" and must find no recipe.
    const Case cases[] = {
        {"merge", {ring, Maxed("Ring_G6", 1, 1601)}, 0, "Acc_All_Ring_G7 1800 3"},
        {"merge beyond the limits", Rows<Equip>(5, Maxed("Ring_G6", 2, 2500)), 0, "Acc_All_Ring_G7 4000 3"},
        {"mixed merge", {ring, Maxed("Ring_G6"), Maxed("Belt_G6")}, 0, "random 1500 2"},
        {"re-roll", {ring, top}, 0, "Acc_All_Ring_G7 3000 3"},
        {"swap", {top, Maxed("Belt_G6")}, 0, "random 3000 3"},
        {"transfer", {top, ring}, 16, "Acc_All_Ring_G7 3000 2"},
        {"added socket", {top}, 24, "Acc_All_Ring_G7 3000 4"},
        {"fifth socket", {Maxed("Ring_G7", 4)}, 24},
        {"socket for a legend", {ring}, 24},
        {"transfer with the wrong rune", {top, ring}, 10},
        {"transfer of no socket", {top, Maxed("Ring_G6")}, 4},
        {"transfer from another line", {top, Maxed("Belt_G6", 2)}, 16},
        {"merge with a rune", {ring, Maxed("Ring_G6")}, 16},
        {"nothing", {}},
        {"one item", {top}},
        {"two top items", {top, Maxed("Ring_G7")}},
        {"a third item", {top, ring, Maxed("Ring_G6")}},
        {"two types", {ring, axe}},
        {"not at the highest level", {ring, unfinished}},
    };
    for (const auto& [what, sources, runeLevel, expected] : cases) {
        std::string found = "none";
        if (const auto outcome = Synthesis(sources, RuneBase::GetBase(runeLevel)).GetExpectedEquip(false)) {
            const Equip& result = *outcome->resultEquip;
            // A result that carries dice has no settled definition, so its code is left out of the
            // comparison.
            found = (outcome->resultEquipDice ? "random" : std::string(result.code)) + " " +
                    std::to_string(result.hiddenLv) + " " + std::to_string(result.sockets.size());
        }
        EXPECT_EQ(found, expected) << what;
    }
}

TEST_F(SynthesisTest, AMergeKeepsSharedLinesAtTheirAverageRoll) {
    const Rows<Equip> sources{Maxed("Ring_G6"), Maxed("Ring_G6")};
    // The two rings share criRate, criDmg and hpMax, though hpMax stands on different lines. Rolls
    // of 1 and 0.5 make an average of 0.75.
    SetOptions(*sources[0], {"criRate", "criDmg", "moveSpd", "goldFind", "hpMax"}, 1);
    SetOptions(*sources[1], {"criRate", "criDmg", "hpMax", "equipFind", "magicRes"}, 0.5f);

    const auto preview = Synthesis(sources, nullptr).GetExpectedEquip(true)->resultEquip;
    // Shared lines move to the front, and the two places left over show as "rand" until the merge
    // is performed.
    EXPECT_THAT(preview->abilityKeys, ElementsAre("criRate", "criDmg", "hpMax", "rand", "rand"));
    const auto result = Synthesis(sources, nullptr).Perform();
    for (const int line : {0, 1, 2}) {
        EXPECT_NEAR(result->GetOptionValueRate(line), 0.75, 0.02);
        EXPECT_EQ(result->abilityValues[line], preview->abilityValues[line]);
    }
    EXPECT_THAT(result->abilityValues, Each(testing::Gt(0)));
    // A set drops duplicates, so a size of 5 means that neither random line repeats another.
    EXPECT_EQ(std::set(result->abilityKeys.begin(), result->abilityKeys.end()).size(), 5u);
}

TEST_F(SynthesisTest, ALineLeftToChanceShowsNoValueAtAnyLevel) {
    const auto top = Maxed("Ring_G7");
    // So high a level would make any growth per level visible in a line that has no value yet.
    top->level = 1000;
    const auto preview = Synthesis({top, Maxed("Ring_G6")}, nullptr).GetExpectedEquip(true)->resultEquip;
    for (const std::string& key : preview->abilityKeys) {
        EXPECT_EQ(Ability::GetDisplayValue(key, preview->GetCalculatedValueSum(key)), "") << key;
    }
}

TEST_F(SynthesisTest, ASwapGivesAnotherDefinitionOrIsNoRecipe) {
    const Synthesis swap({Maxed("Ring_G7"), Maxed("Belt_G6")}, nullptr);
    // The definition is random, so one draw could miss a return of the source by luck.
    for (int roll = 0; roll < 30; ++roll) EXPECT_NE(swap.GetExpectedEquip(false)->resultEquip->code, "Acc_All_Ring_G7");

    // Removes the other grade 7 lines and leaves only the ring being swapped. The same Synthesis
    // object is asked again, so it has to look up the definitions at the time of the call.
    for (const std::string line : {"Amulet", "Belt", "Charm", "Earring"}) {
        DefinitionTables::equipBases.erase("Acc_All_" + line + "_G7");
    }
    EXPECT_FALSE(swap.GetExpectedEquip(false));
}

TEST_F(SynthesisTest, ASocketRecipeReturnsTheRunesAndLeavesTheResultUnworn) {
    const auto top = Maxed("Ring_G7", 1);
    player().runes = {{"Rune03", 1}, {"Rune24", 1}};
    top->InsertRune("Rune03");
    const auto hero = player().heroes.front();
    // The item is worn and the set is saved, so the recipe has to clear both records of it.
    hero->EquipChange(top, EquipBase::Type::Acc);
    player().SaveEquipState();

    const auto result = Synthesis({top}, RuneBase::GetBase(24)).Perform();
    // One socket became two, both empty: the rune that was inserted goes back to the player and
    // does not move to the result.
    EXPECT_THAT(result->sockets, ElementsAre("", ""));
    EXPECT_EQ(result->equipHeroId, 0);
    EXPECT_FALSE(player().ExistsEquipStates(*result));
    EXPECT_EQ(std::ranges::count(player().equips, top), 0);
    EXPECT_EQ(player().GetUsableRuneCount("Rune03"), 1);
    EXPECT_EQ(player().GetUsableRuneCount("Rune24"), 0);
}

TEST_F(SynthesisTest, NothingIsDestroyedUnlessThePlayerHasAllOfIt) {
    const auto ring = Maxed("Ring_G6");
    const auto top = Maxed("Ring_G7");
    const auto gone = Maxed("Ring_G6");
    // The item leaves the bag but this test still holds it, as a screen might after the item is
    // gone.
    std::erase(player().equips, gone);
    const Rows<Equip> bag = player().equips;

    // Fails because the player does not own the rune.
    EXPECT_FALSE(Synthesis({top}, RuneBase::GetBase(24)).Perform());
    EXPECT_FALSE(Synthesis({ring, gone}, nullptr).Perform());
    // One ring named twice is still one ring and cannot pay for two.
    EXPECT_FALSE(Synthesis({ring, ring}, nullptr).Perform());
    EXPECT_EQ(player().equips, bag);
}

}  // namespace
