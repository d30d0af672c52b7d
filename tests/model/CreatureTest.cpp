/*
 * Checks how a creature's stats are calculated from level, grade, stat points, items, passives and
 * skin, and how the creature is saved, loaded, rated and sorted. Most tests make a creature,
 * change it through its own methods and compare the recalculated stats with a product written out
 * factor by factor. VerifyProperties is called after changes and after loading, because the record
 * must still match its own check. A loaded creature has to be initialised and then given its items
 * from the bag before it is complete.
 */
#include "core/net/JsonStore.h"
#include "model/ModelFixture.h"
#include "model/Ordering.h"

namespace {

using testing::ElementsAre;
using Slot = EquipBase::Type;

using Creatures = ModelFixture;

TEST_F(Creatures, AMonsterGrowsByGradeSizeBonusAndLevel) {
    // Only the grade differs here, and grades 1 and 2 give the same attack.
    EXPECT_EQ(MakeCreature("M01", 0, 1)->calAbility.attack, MakeCreature("M01", 0, 2)->calAbility.attack);

    const auto boss = MakeCreature("M01", 2, 3);
    boss->hugeRate = 2;
    boss->battleBonus = 0.5;
    boss->activeSkill = SkillBase::GetBase("Slam");
    // The fields above are written directly, so the stats and skill ranges must be calculated
    // again. The bonus of 0.5 enters both products as 1.5, and the skill put in by hand is kept.
    boss->CalculateAbility();
    EXPECT_EQ(boss->calAbility.attack, 10 * 2 * 2.5 * 1.5 * 9);
    EXPECT_EQ(boss->calAbility.hpMax, 100 * 2 * 7 * 1.5 * 25);
    EXPECT_EQ(boss->activeSkill->code, "Slam");
    EXPECT_EQ(boss->normalSkill->effectRangeCalcurated, 2);
    EXPECT_EQ(boss->activeSkill->effectRangeCalcurated, 3) << "an effect in mid-field does not grow with its caster";
}

TEST_F(Creatures, StatPointsCountOnlyOnTheExpedition) {
    const auto knight = MakeCreature("Knight", 3);
    // The return value is the gain, not the new total: ten points make attack six times 800, so
    // 800 is subtracted again.
    EXPECT_EQ(knight->UpStatAtk(10), 800 * 6 - 800);
    EXPECT_EQ(knight->UpStatVit(2), 8000 * 4 - 8000);
    // Leaving the mode recalculates without the points. Attack and health fall back to the plain
    // 800 and 8000.
    knight->SetFellowshipMode(false);
    EXPECT_EQ(knight->calAbility.attack, 800);
    EXPECT_EQ(knight->calAbility.hpMax, 8000);
    EXPECT_TRUE(knight->VerifyProperties());
}

TEST_F(Creatures, ItemsPassivesAndTheSkinStackInTurn) {
    const auto knight = MakeCreature("Knight");
    knight->AddPassiveSkills({"HpMax", "CriRate"});
    for (const char* code :
         {"Wpn_LongSwd_Maul_G2", "Arm_All_PlateGloves_G2", "Pet_All_Fox_G4", "Skin_Knight_Devil_G6"}) {
        const auto item = OwnItem(code);
        knight->EquipChange(item, item->equipBase()->type);
    }
    const Ability& stats = knight->calAbility;
    // Item lines are summed before they multiply the base, then the passive and the skin each
    // multiply the result. Attack is 100 × (1 + 1.125 + 0.32) × 1.08, and health is 1000 × 1.6 ×
    // 1.5 = 2400.
    EXPECT_DOUBLE_EQ(stats.attack, 100 * (1 + 0.5 * 2.25 + 0.32) * 1.08);
    EXPECT_DOUBLE_EQ(stats.hpMax, 1000 * 1.6 * 1.5);
    EXPECT_EQ(stats.criRate, 0.5);
    EXPECT_EQ(stats.attackSpd, 0.5);
    EXPECT_DOUBLE_EQ(stats.moveSpd, 1.7);
    EXPECT_EQ(stats.goldFind, 1.25) << "the pet's first line is for the whole party";
    EXPECT_EQ(knight->GetSpriteCode(), "KnightDevil");

    knight->RefreshState();
    knight->TestRemoveAllEquip();
    // The items' factor of 1.6 is gone but the passive's 1.5 stays, so current health may not
    // remain above 1000 × 1.5.
    EXPECT_EQ(knight->hp, 1500);
}

TEST_F(Creatures, AWeaponSetsTheReachAsSoonAsItIsWorn) {
    const auto knight = MakeCreature("Knight");
    EXPECT_EQ(knight->normalSkill->rangeCalcurated, 0.5) << "of the default weapon";

    const auto maul = OwnItem("Wpn_LongSwd_Maul_G2");
    knight->EquipChange(maul, Slot::Wpn);
    EXPECT_EQ(maul->equipHeroId, knight->id);
    EXPECT_EQ(knight->normalSkill->rangeCalcurated, 0.75);
    EXPECT_EQ(knight->activeSkill->rangeCalcurated, 2);
    EXPECT_EQ(knight->activeSkill->effectRangeCalcurated, 4.5);

    // Wearing links both sides, so taking the weapon off must also clear the hero id on the item,
    // or it would still count as worn.
    knight->EquipChange(nullptr, Slot::Wpn);
    EXPECT_EQ(maul->equipHeroId, 0);
}

TEST_F(Creatures, AHeroIsRatedAgainstTheDummy) {
    const auto knight = MakeCreature("Knight");
    // Strike 100 × 1.5 and Slam 150 × 4 × 2.5 / 10 make 300; an eighth is critical; 0.375 gets through.
    const double dps = 300 * 1.25 * 0.375;
    // The critical share alone: an eighth of the hits at triple damage is 0.375, and the second
    // 0.375 is again what gets through.
    const double criDps = 300 * 0.375 * 0.375;
    EXPECT_DOUBLE_EQ(knight->offensivePoint, dps / 2000 * 10000);
    EXPECT_DOUBLE_EQ(knight->defencePoint, (criDps * 0.1 * 10 + 1000) / 50 * 100);
    EXPECT_EQ(knight->explorePoint, 375);
}

TEST_F(Creatures, PromotionTeachesANewPassiveUpToGradeSix) {
    const auto knight = MakeCreature("Knight", 0, 4);
    EXPECT_EQ(knight->GetSellHeroBookCount(), 0);
    // There is one draw for each promotion that takes effect. The third call finds grade 6 reached
    // and changes nothing, so two passives are learned, not three.
    const Random::Script draws{0, 0};
    knight->UpGrade();
    EXPECT_EQ(knight->GetSellHeroBookCount(), 20);
    knight->UpGrade();
    knight->UpGrade();
    EXPECT_EQ(knight->grade, 6);
    EXPECT_THAT(knight->passiveSkillCodes, ElementsAre("HpMax", "CriRate"));
    EXPECT_TRUE(knight->VerifyProperties());
}

TEST_F(Creatures, ASavedHeroComesBackDressedAndVerified) {
    const auto knight = MakeCreature("Knight", 3, 4);
    knight->SetSide(Creature::Side::Right);
    knight->UpGrade();
    knight->LevelUpSkill("Rage");
    knight->EquipChange(OwnItem("Wpn_LongSwd_Maul_G2"), Slot::Wpn);

    const auto loaded = JsonStore::ConvertJsonToData<Creature>(JsonStore::ConvertDataToJson(knight));
    EXPECT_FALSE(loaded->IsValid());
    // The order matters: the record is not valid until Init has run, and only then are its items
    // looked up in the bag.
    loaded->Init();
    loaded->ResetEquipsFromBag(player().equips);
    EXPECT_TRUE(loaded->VerifyProperties());
    // The keys stand for the calculated stats, so equal keys mean that the loaded hero fights as
    // the saved one did.
    EXPECT_EQ(loaded->calAbility.GenerateKey(), knight->calAbility.GenerateKey());
    EXPECT_EQ(loaded->buffSkill->level, 1);
    EXPECT_EQ(loaded->enemySide, Creature::Side::Left);
}

TEST_F(Creatures, AnUnknownCodeIsReportedAndKept) {
    const auto ghost = FromJsonText<std::shared_ptr<Creature>>(R"({"creatureCode": "Gone", "level": 4})");
    const std::string before = ToJsonText(ghost);
    ghost->Init();
    ghost->ResetEquipsFromBag({});
    EXPECT_FALSE(ghost->HasDefinition());
    // A creature whose definition is gone must be written back just as it was read, or saving
    // would destroy it. The missing code is reported once although two calls need the definition.
    EXPECT_EQ(ToJsonText(ghost), before);
    EXPECT_THAT(TakeFaults(), ElementsAre("Not Found Code(Gone) In Datas.CreatureBase"));
}

TEST_F(Creatures, ListsSortByGradeOrByPlaceInTheLine) {
    const auto veteran = MakeCreature("Knight", 9, 5);
    const auto novice = MakeCreature("Knight", 1, 6);
    const auto wizard = MakeCreature("Wizard", 2, 5);
    std::vector heroes{wizard, veteran, novice};
    SortRecords(heroes, Creature::GradeCompare);
    // The higher grade comes first, and at equal grade the level 9 knight precedes the level 2
    // wizard. In the second order a resting hero goes last in spite of its grade.
    EXPECT_THAT(heroes, ElementsAre(novice, veteran, wizard));
    novice->type = Creature::Type::Rest;
    SortRecords(heroes, Creature::NormalCompare);
    EXPECT_THAT(heroes, ElementsAre(wizard, veteran, novice));
}

}  // namespace
