/*
 * Checks how ResetDatas builds or changes a player in its different modes: a new game, starting
 * over, a return, and a merge that brings an older save up to date. Merge tests set the data
 * version back and reset again, which runs the migrations newer than that version. The other tests
 * cover the hire store's choice of classes and seeded random rolls, which borrow the shared random
 * generator and must give it back unchanged.
 */
#include <set>

#include "core/app/GameManager.h"
#include "engine/base/Random.h"
#include "model/UpgradeBase.h"
#include "player/QZLog.h"
#include "player/records/BuildInfo.h"
#include "player/stage/Dungeon.h"
#include "support/core/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerResetTest : public GameFixture {
protected:
    static void MergeFrom(const std::string& version) {
        player().dataVersion = version;
        player().ResetDatas(Player::ResetBaseType::Merge);
    }

    // Gives each offer as class, grade and number of passive skills, for example "Hunter G2 +1".
    static std::vector<std::string> ForHire() {
        std::vector<std::string> offers;
        for (const auto& hero : player().heroesInStore) {
            offers.push_back(
                fmt::format("{} G{} +{}", hero->creatureCode, hero->grade, hero->passiveSkillCodes.size()));
        }
        return offers;
    }
};

TEST_F(PlayerResetTest, ANewGameHasTwoHeroesFullStoresAndHasRunEveryMigration) {
    ASSERT_EQ(player().heroes.size(), 2u);
    EXPECT_EQ(player().heroes[0]->creatureCode, "Berserker");
    EXPECT_THAT(player().heroes[0]->passiveSkillCodes, ElementsAre("HpMax", "PhyicsRes"));
    EXPECT_EQ(player().stage, 1);
    EXPECT_EQ(player().fellowshipCount, 1);
    EXPECT_EQ(player().GetEquipMaxCount(), 20);
    // Grades fall from 5 to 2, each with one passive skill fewer than its grade. Only the last
    // offer has a fixed class.
    EXPECT_THAT(ForHire(), ElementsAre(testing::EndsWith("G5 +4"), testing::EndsWith("G4 +3"),
                                       testing::EndsWith("G3 +2"), "Hunter G2 +1"));
    EXPECT_EQ(player().equipsInStore.size(), 12u);
    EXPECT_EQ(player().skinsInStore.size(), 4u);
    EXPECT_EQ(player().petsInStore.size(), 4u);
    EXPECT_EQ(player().eventNewUserFirstTime, "1999-09-16T00:00:00Z");
    // Carrying the build's own version means that no migration is left to run on this player.
    EXPECT_EQ(player().dataVersion, GameManager::Instance()->buildInfo->versionName);
    EXPECT_TRUE(player().VerifyProperties());

    const auto& dungeons = player().hiddenDungeons;
    EXPECT_EQ(std::ranges::count(dungeons, Dungeon::Type::Treasure, [](const auto& each) { return each->type; }), 20);
    // Ordered by apearLv with the highest first.
    EXPECT_TRUE(std::ranges::is_sorted(dungeons, std::greater(), [](const auto& each) { return each->apearLv; }));
}

TEST_F(PlayerResetTest, StartingOverStocksThePetStoreToo) {
    player().ResetDatas(Player::ResetBaseType::AllReplace);
    EXPECT_EQ(player().petsInStore.size(), 4);
}

TEST_F(PlayerResetTest, TheHireStoreAvoidsOwnedClassesOnlyAtFirst) {
    const auto classesSeenAt = [](int refreshes) {
        // The store reads its refresh count from this upgrade value, and the limit lies between 4
        // and 5.
        player().SetUpgradeValue("HeroBuyRefresh", refreshes);
        std::set<std::string> seen;
        // Stocks are random, so many are combined to make it very unlikely that a permitted class
        // goes unseen.
        for (int stock = 0; stock < 40; ++stock) {
            player().RefreshHeroStore();
            std::set<std::string> classes;
            for (const auto& hero : player().heroesInStore) classes.insert(hero->creatureCode);
            // One stock never offers the same class twice.
            EXPECT_EQ(classes.size(), 4u);
            seen.merge(classes);
        }
        return seen;
    };
    // The two classes already owned are left out, which leaves 8 of the 10. From the fifth refresh
    // on, all 10 can appear.
    EXPECT_THAT(classesSeenAt(4),
                ElementsAre("Bard", "Crusader", "Hunter", "Knight", "Seeker", "Shaman", "Thief", "Wizard"));
    EXPECT_EQ(classesSeenAt(5).size(), 10u);
}

TEST_F(PlayerResetTest, AReturnEndsTheExpeditionAndKeepsTheCollection) {
    player().ResetJewel(500);
    player().ClearStage(812);
    player().GetStage(812);
    player().heroes[0]->UpStatAtk(3);
    GiveEquip("Acc_All_Ring_G2");
    player().SetUpgradeValue("HeroAtkStat", 5);
    player().SetUpgradeValue("MonsterGold1", 5);

    player().ResetDatas(Player::ResetBaseType::Return);
    // The run starts again at stage 1 with nothing cleared, but the record of 812 stays.
    EXPECT_EQ(std::tuple(player().stage, player().currentTopClearStage, player().topClearStage), std::tuple(1, 0, 812));
    // Gold is lost and diamonds are kept.
    EXPECT_EQ(std::pair(player().gold, player().diamond), std::pair(0., 500.));
    EXPECT_EQ(player().fellowshipCount, 2);
    EXPECT_EQ(player().heroes[0]->atkStat, 0);
    EXPECT_EQ(player().equips.size(), 1u);
    // Upgrades fall into two groups: this one returns to 0, while MonsterGold1 keeps its level.
    EXPECT_EQ(player().upgradeLevels["HeroAtkStat"], 0);
    EXPECT_EQ(player().upgradeLevels["MonsterGold1"], 5);
    EXPECT_THAT(player().stages, IsEmpty());
    EXPECT_TRUE(player().VerifyProperties());
}

TEST_F(PlayerResetTest, ACurrentSaveOnlyGainsTheRowsThatItLacks) {
    player().SetUpgradeValue("MonsterGold1", 5);
    player().ClearStage(1500);
    // Copied before a row is erased, so the comparison below requires the row to return with its
    // old value and position.
    const auto levels = player().upgradeLevels;
    const auto dungeons = player().hiddenDungeons;
    const auto pets = player().petsInStore;
    player().upgradeLevels.erase(levels.back().first);

    // As plain text "2.10.0" would sort before "2.2.0". It has to count as recent enough that no
    // migration runs.
    MergeFrom("2.10.0");
    EXPECT_EQ(player().upgradeLevels, levels);
    // The elements are pointers, so equality means that the same objects were kept and not
    // rebuilt.
    EXPECT_EQ(player().hiddenDungeons, dungeons);
    EXPECT_EQ(player().petsInStore, pets);
    EXPECT_EQ(player().eventNewUserFirstTime, "1999-09-16T00:00:00Z");
    EXPECT_THAT(player().equips, IsEmpty());
}

TEST_F(PlayerResetTest, AnOldSaveRunsTheMigrationsAboveItsVersion) {
    const auto hero = player().heroes[0];
    // HpMax appears twice. The first one is exchanged for a skill the hero lacks, and the order of
    // the rest stays.
    hero->passiveSkillCodes = {"HpMax", "HpMax", "CoolSpd"};
    // The hero's 30 scrolls and the player's 12 end up together as 42 in the player's
    // stackedHeroScroll.
    hero->stackedHeroScroll = 30;
    player().heroScroll = 12;
    player().topClearStage = 1500;
    player().questValues["QuestDayRetired"] = player().upgradeLevels["QuestDayRetired"] = 1;
    // Not a simple lower limit: 5 and 7635543 are removed, although 3778914 lies between them and
    // stays.
    player().mailRewardedKeys = {5, 3778914, 7635543, 7635544};
    player().worldBossRewardedKeys = {10548, 10549};
    player().eventGottenEventRewardList = {"EventKingdom.002.029", "EventKingdom.002.030"};

    MergeFrom("1.6.0");
    EXPECT_THAT(hero->passiveSkillCodes,
                ElementsAre(testing::Not(testing::AnyOf("HpMax", "CoolSpd")), "HpMax", "CoolSpd"));
    ASSERT_EQ(player().logs.size(), 1u);
    // The log records the hero's id, the old skill and its replacement.
    EXPECT_EQ(player().logs[0]->desc, fmt::format("{}.HpMax.{}", hero->id, hero->passiveSkillCodes[0]));
    ASSERT_EQ(player().equips.size(), 1u);
    EXPECT_THAT(player().equips[0]->code, testing::MatchesRegex("Acc_.*_G6"));
    EXPECT_EQ(player().stackedHeroScroll, 42);
    EXPECT_THAT(player().mailRewardedKeys, ElementsAre(3778914, 7635544));
    EXPECT_THAT(player().worldBossRewardedKeys, ElementsAre(10549));
    EXPECT_THAT(player().eventGottenEventRewardList, ElementsAre("EventKingdom.002.030"));
    // The retired quest survives a merge from 1.6.0 but not the later one from 1.5.3. Its removal
    // therefore belongs to a version after 1.5.3 and no later than 1.6.0.
    EXPECT_TRUE(player().questValues.contains("QuestDayRetired"));

    MergeFrom("1.5.3");
    EXPECT_FALSE(player().questValues.contains("QuestDayRetired"));
    EXPECT_FALSE(player().upgradeLevels.contains("QuestDayRetired"));
}

TEST_F(PlayerResetTest, ASeededRollRepeatsAndLeavesTheSharedSequenceAlone) {
    player().randSeeds["StgB"] = 4711;
    const int seed = player().GetRandSeed("StgB", 10123);
    // 123 × 100000 + 4711 = 12304711, so the leading 10 of stage 10123 has no effect on the seed.
    EXPECT_EQ(seed, 12304711);

    const Random::State before = Random::GetState();
    std::vector<float> rolls;
    Player::DiceWithRandSeed(seed, [&] { rolls.push_back(Random::Value()); });
    EXPECT_EQ(Random::GetState(), before);
    // Moves the shared sequence on between the two rolls, so equal results can come only from the
    // seed.
    Random::Value();
    Player::DiceWithRandSeed(seed, [&] { rolls.push_back(Random::Value()); });
    EXPECT_EQ(rolls[0], rolls[1]);
}

}  // namespace
