/*
 * Builds stages of each kind through the factory methods of Stage and checks their scenery,
 * enemies, costs, rewards and scores. Reward lists are turned into one line of text, so a whole
 * list is compared at once and in order. Where a result depends on chance, a script fixes the
 * draws; where it depends on a fight, a fake battle supplies the figures. Rewards that depend on
 * progress are read before and after a clear or a reset of the player, so the order of those steps
 * matters.
 */
#include "player/stage/Stage.h"

#include "engine/base/Random.h"
#include "model/BattleLink.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/records/Rank.h"
#include "player/stage/Dungeon.h"
#include "support/core/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using StageType = Stage::StageType;

struct FakeBattle : BattleLink {
    double goldFind = 0;
    double bossHpRate = 1;
    double GetBattleGoldFind() override { return goldFind; }
    double GetFirstBossHpRate() override { return bossHpRate; }
};

// Anything that is neither currency, rune nor item reads "Material", so the expectations tell
// materials by place and number, not by code.
std::string Describe(const Treasure& reward) {
    if (const auto* jewel = dynamic_cast<const Jewel*>(&reward))
        return fmt::format("{} {}", jewel->count, EnumName(jewel->type));
    if (const auto* rune = dynamic_cast<const RuneDice*>(&reward)) return fmt::format("Rune {}", rune->firstChance);
    if (const auto* item = dynamic_cast<const EquipDice*>(&reward)) {
        return fmt::format("{} G{}{}", EnumName(item->type), item->grade, item->socket == 1 ? " socket" : "");
    }
    return "Material";
}

std::string RewardsOf(const std::shared_ptr<Stage>& stage) {
    std::string text;
    for (const auto& reward : stage->rewardTreasures) text += (text.empty() ? "" : ", ") + Describe(*reward);
    return text;
}

// The season number is fixed at 2, so two entries for the same league and floor stand for the same
// season.
std::shared_ptr<Rank> EntryIn(RankInfo::Type league, int floor = 0) {
    auto rank = std::make_shared<Rank>();
    rank->type = league;
    rank->num = 2;
    rank->floor = floor;
    return rank;
}

using StageTest = GameFixture;

TEST_F(StageTest, SceneryDensityAndBossGradeFollowTheLevel) {
    // Density climbs by 0.1 a level within each ten: 1474 is the fourth of its ten and gets 1.3,
    // while 2511 starts a new ten at 1. Boss stages share one scenery up to 2500 and above that
    // take the scenery of the normal stage.
    const struct {
        int level;
        BgName scenery;
        float density;
        int bossGrade;
    } cases[] = {{1, BgName::Field, 1, 1},
                 {10, BgName::Field, 1.9f, 1},
                 {11, BgName::Desert, 1, 1},
                 {250, BgName::GhostForest, 1.9f, 1},
                 {300, BgName::GhostForest, 1.9f, 2},
                 {1474, BgName::Jungle, 1.3f, 5},
                 {2510, BgName::UnderworldBridge, 1.9f, 6},
                 {2511, BgName::UnderworldPrison, 1, 6}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        const auto normal = Stage::CreateNormalStage(each.level);
        EXPECT_EQ(normal->bgName, each.scenery);
        EXPECT_FLOAT_EQ(normal->density, each.density);
        const auto boss = Stage::CreateStageBoss(each.level);
        EXPECT_EQ(boss->bgName, each.level > 2500 ? each.scenery : BgName::MountainNest);
        EXPECT_EQ(boss->bossGrade, each.bossGrade);
    }
}

TEST_F(StageTest, AStageBossPaysItsMilestoneOnlyTheFirstTime) {
    const std::pair<int, const char*> firstClears[] = {
        {50, "MeleeWpn G4 socket, Rune 1"}, {500, "Arm G5 socket, Rune 1"}, {100, "50 WpnStone, Rune -1"},
        {150, "60 HeroBook, Rune -1"},      {200, "180 Diamond, Rune -1"},  {700, "90 ArmStone, Rune -1"},
        {1000, "MagicWpn G6, Rune -1"},     {1500, "Acc G6, Rune -1"},      {2000, "RangeWpn G6, Rune -1"},
        {2500, "Arm G6, Rune -1"},          {3000, "MeleeWpn G6, Rune -1"}, {3050, "750 Diamond, Rune -1"},
        {3900, "300 HeroBook, Rune -1"}};
    for (const auto& [level, rewards] : firstClears)
        EXPECT_EQ(RewardsOf(Stage::CreateStageBoss(level)), rewards) << level;

    // Clearing 100 also settles the mini boss at 90, which lies below it, so both come up empty.
    player().ClearStage(100);
    EXPECT_EQ(RewardsOf(Stage::CreateStageBoss(100)), "");
    EXPECT_EQ(RewardsOf(Stage::CreateStageMiniBoss(90)), "");
    // After this reset the bosses pay again, but with a random item in place of the milestone,
    // which is not paid a second time.
    player().ResetDatas(Player::ResetBaseType::Return);
    EXPECT_EQ(RewardsOf(Stage::CreateStageBoss(50)), "Random G0");
    EXPECT_EQ(RewardsOf(Stage::CreateStageBoss(100)), "Random G0, Rune -1");
    EXPECT_EQ(Stage::CreateStageBoss(100)->GetFirstTreasure()->log, "StgB_100_2");
}

TEST_F(StageTest, BossStagesAreBuiltAheadAndYieldTheirRewardsOnce) {
    std::vector<int> added;
    const auto listening = Player::AddedStageEvent.Subscribe([&](auto stage) { added.push_back(stage->level); });
    // A level below the first is brought up to 1. The request also builds special stages ahead to
    // 300, and asking for 301 carries them on to 600.
    EXPECT_EQ(player().GetStage(-3)->level, 1);
    EXPECT_THAT(added, ElementsAre(5, 30, 50, 100, 150, 200, 250, 300));
    EXPECT_EQ(player().GetStage(20)->stageType, StageType::MiniBoss);
    player().GetStage(301);
    EXPECT_EQ(added.back(), 600);

    EXPECT_EQ(RewardsOf(player().GetStage(5)), "15 HeroBook");
    player().GetStage(5)->RewardStage();
    // The second call gets the stage without its rewards; the stacked count of 1 shows that it was
    // not cleared twice.
    player().GetStage(5)->RewardStage();
    EXPECT_EQ(RewardsOf(player().GetStage(5)), "");
    EXPECT_EQ(std::pair(player().topClearStage, player().stackedStageCount), std::pair(5, 1));
    EXPECT_TRUE(player().VerifyProperties());
    player().ResetDatas(Player::ResetBaseType::Return);
    EXPECT_EQ(player().GetStage(5)->stageType, StageType::Normal);
}

TEST_F(StageTest, MiniBossesTakeTurns) {
    const auto pool = CreatureBase::FindMonsterBases(400, 10);
    // The next boss is the one after the last fought: no boss yet gives the first of the pool, and
    // the end of the pool wraps round to the first.
    const std::pair<std::string, size_t> turns[] = {{"", 0}, {pool[0]->code, 1}, {pool.back()->code, 0}};
    for (const auto& [last, next] : turns) {
        player().lastMiniBossCode = last;
        EXPECT_THAT(Stage::CreateStageMiniBoss(400)->bossCodes, ElementsAre(pool[next]->code));
    }
}

TEST_F(StageTest, BoostsRepeatAfterTheFifth) {
    const auto monster = Stage::CreateNormalStage(1)->CreateServant();
    Stage::SetPassiveSKills(*monster, Stage::PassiveType::Speed, 7);
    // Seven boosts come from a row of five, so the sixth and seventh are the first two again. The
    // fifth is matched by its ending alone, which leaves the start of its name open.
    EXPECT_THAT(monster->passiveSkillCodes, ElementsAre("BossAttack", "BossAttackSpd", "BossMoveSpd", "BossHpMax",
                                                        testing::EndsWith("Res"), "BossAttack", "BossAttackSpd"));
}

TEST_F(StageTest, MonsterGoldAveragesOverTheGradesOfThePool) {
    player().SetUpgradeValue("MonsterGold1", 3);
    player().SetUpgradeValue("MonsterGold2", 4);
    // Here the pool holds monsters of the first two grades.
    const auto stage = Stage::CreateNormalStage(CreatureBase::GetBase("M33")->appear);
    // The upgrades compound by grade: a monster of the first grade gets the first bonus, one of
    // the second gets both. The average weighs the two amounts 0.7 to 0.3.
    const double first = UpgradeBase::Require("MonsterGoldDrop")->GetValue(stage->level) *
                         (1 + UpgradeBase::Require("MonsterGold1")->GetValue(3));
    const double second = first * (1 + UpgradeBase::Require("MonsterGold2")->GetValue(4));
    EXPECT_DOUBLE_EQ(stage->GetMonsterGold("M15"), first);
    EXPECT_DOUBLE_EQ(stage->GetMonsterGold("M33"), second);
    EXPECT_NEAR(stage->GetMonsterGoldAvg(), 0.7 * first + 0.3 * second, first * 1e-9);
}

TEST_F(StageTest, ContestsAreScored) {
    BattleLink::Installed<FakeBattle> battle;
    battle.goldFind = 1.57;
    const auto sky = Stage::CreateSkyStage(EntryIn(RankInfo::Type::Sky, 1), 0);
    sky->currentTime = 12.2f;
    std::vector<std::string> lines;
    EXPECT_EQ(sky->GetResultPoint(false), 0);
    // A win counts 300, the 12.2 seconds round up to 13 and count double for 26, and 1.57 counts
    // ten times, cut to 15. Without a win the score is 0.
    EXPECT_EQ(sky->GetResultPoint(true, &lines), 341);
    EXPECT_THAT(lines, ElementsAre("승리 300P", "남은시간 26P", "골드획득속성 15P", "[총점 341P]"));

    const auto gate = Stage::CreateWorldBossStage(400, 5, 0, "HellGolem");
    // The score is the missing health cut down to tenths, so 0.73 left gives 0.2. The sum 0.1 +
    // 0.2 is slightly above 0.3 in doubles and must still give 0.7, while 1e-12 of health left
    // holds the score at 0.9 instead of 1.
    for (const auto& [hpRate, score] : {std::pair{0.73, 0.2}, {0.1 + 0.2, 0.7}, {1e-12, 0.9}, {0., 1.}, {1., 0.}}) {
        battle.bossHpRate = hpRate;
        EXPECT_EQ(gate->GetResultPoint(false), score) << hpRate;
    }
}

TEST_F(StageTest, TreasureDungeonsCostTheMaterialsOfTheirReward) {
    // 1503 comes down to 1500 for the title and the log, and the stage level is a quarter of that,
    // 375. The three material codes end in the grade of the reward, 5.
    const auto weapon = Stage::CreateTreasureDungeonStage(1503, 5, EquipDice::Type::RangeWpn);
    EXPECT_EQ(weapon->level, 375);
    EXPECT_EQ(weapon->GetFullTitle(), "보스던전 LV.1500");
    EXPECT_EQ(weapon->GetFirstTreasure()->log, "HiddenD_1500");
    EXPECT_THAT(weapon->needMaterialCodes, ElementsAre("13_G5", "14_G5", "15_G5"));
    EXPECT_EQ(weapon->needMaterialCount, 8);
    EXPECT_EQ(weapon->CreateBosses().at(0)->normalSkill->attackType, SkillBase::AttackType::Range);

    const auto horde = Stage::CreateTreasureDungeonStage(40, 3, EquipDice::Type::Acc);
    EXPECT_THAT(horde->needMaterialCodes, ElementsAre("04_G3", "05_G3", "06_G3"));
    EXPECT_EQ(std::tuple(horde->needMaterialCount, horde->servantGroupCount, horde->density), std::tuple(4, 6, 3.f));
    EXPECT_THAT(horde->CreateServant()->passiveSkillCodes, ElementsAre("BossCoolSpd"));
}

TEST_F(StageTest, APetDungeonGivesRunesOnceThePetIsComplete) {
    const auto pieces = Stage::CreatePetDungeonStage(2496, "Owl");
    EXPECT_EQ(RewardsOf(pieces), "5 PetPiece");
    EXPECT_EQ(pieces->needMaterialCount, 6);

    // Enough pieces complete the pet, and from then on the same dungeon gives runes in place of
    // pieces.
    player().AddJewel(1e6, Jewel::Type::PetPiece, "Owl", "");
    const std::tuple<int, int, const char*> cases[] = {
        {100, 1, "Rune 1, Rune 1"}, {2496, 9, "Rune 1, Rune 1"}, {2500, 11, "Rune 1"}};
    for (const auto& [level, materials, rewards] : cases) {
        const auto stage = Stage::CreatePetDungeonStage(level, "Owl");
        EXPECT_EQ(stage->needMaterialCount, materials);
        EXPECT_EQ(RewardsOf(stage), rewards);
        // The first material stays the same at each of these levels while the other two are left
        // open. Asking again for one level must give the same three, so they cannot be a fresh
        // draw.
        EXPECT_THAT(stage->needMaterialCodes, ElementsAre(pieces->needMaterialCodes[0], testing::_, testing::_));
        EXPECT_EQ(stage->needMaterialCodes, Stage::CreatePetDungeonStage(level, "Owl")->needMaterialCodes);
    }
}

TEST_F(StageTest, TheDungeonOfAnUnknownPetGivesRunes) {
    const auto stage = Dungeon::CreatePetDungeon(2500, "Unicorn")->CreateStage();
    // A name without a pet must neither fail nor give pieces, so the dungeon falls back to runes.
    EXPECT_EQ(RewardsOf(stage), "Rune 1");
    EXPECT_EQ(stage->needMaterialCodes.size(), 3);
}

TEST_F(StageTest, AWeekdayDungeonIsGuardedByDressedHeroes) {
    EXPECT_THAT(Stage::CreateWeekDungeonStage(2, Jewel::Type::HeroBook)->bossCodes, ElementsAre("Knight", "Healer"));
    const auto stage = Stage::CreateWeekDungeonStage(3, Jewel::Type::WpnStone);
    EXPECT_EQ(stage->GetFullTitle(), "집중의 던전 보통");
    const auto boss = stage->CreateBosses().at(0);
    EXPECT_EQ(boss->level, 120);
    EXPECT_TRUE(boss->equipDictionarys[EquipBase::Type::Wpn]->IsMaxLevel());
    EXPECT_EQ(boss->equipDictionarys[EquipBase::Type::Skin], nullptr);

    player().weekDungeonTry = 3;
    stage->RewardStage();
    // The game clock starts on a Monday, so that day is recorded as rewarded; the try in progress,
    // 3, goes back to -1.
    EXPECT_THAT(player().weekDungeonRewards, ElementsAre(DayOfWeek::Monday));
    EXPECT_EQ(player().weekDungeonTry, -1);
}

TEST_F(StageTest, TheArenaDrawsItsBackdropOnlyInTheOpenAirLeague) {
    // Three draws serve both stages: the first needs one for its backdrop and one for its reward,
    // the second only one for its reward. A backdrop draw for the colosseum would use up the last.
    const Random::Script draws{0.3f, 0.99f, 0};
    const auto open = Stage::CreatePvpStage(EntryIn(RankInfo::Type::Wendrel), nullptr, 10, 4, 90);
    EXPECT_EQ(open->bgName, BgName::KdPlains);
    EXPECT_EQ(RewardsOf(open), "10 Diamond, 4 AccStone");
    const auto master = Stage::CreatePvpStage(EntryIn(RankInfo::Type::Master), nullptr, 0, 4, 90);
    EXPECT_EQ(master->bgName, BgName::Colosseum);
    EXPECT_EQ(RewardsOf(master), "4 HeroBook");
}

TEST_F(StageTest, AKingdomFightIsADuelForNothingOnTheGivenGround) {
    const auto own = EntryIn(RankInfo::Type::Kingdom), enemy = EntryIn(RankInfo::Type::Kingdom);
    const auto stage = Stage::CreateKingdomPvpStage(own, enemy, BgName::KdLava, 60);
    EXPECT_EQ(stage->GetTitle(), "왕국대전");
    // Pointers are compared, so the stage must hold the given entries themselves, not copies.
    EXPECT_EQ(std::pair(stage->playerRank, stage->pvpEnemyRank), std::pair(own, enemy));
    EXPECT_EQ(std::pair(stage->bgName, stage->limitTime), std::pair(BgName::KdLava, 60.f));
    EXPECT_EQ(stage->servantGroupCount, 0);
    EXPECT_THAT(stage->CreateBosses(), IsEmpty());
    EXPECT_THAT(stage->rewardTreasures, IsEmpty());
}

TEST_F(StageTest, ASkyFloorHasFixedEnemiesAndDrawnRewards) {
    const auto entry = EntryIn(RankInfo::Type::Sky, 7);
    const auto first = Stage::CreateSkyStage(entry, 0);
    EXPECT_EQ(std::pair(first->level, first->bgName), std::pair(52, BgName::Devil));
    EXPECT_EQ(first->CreateBosses().at(2)->equipDictionarys[EquipBase::Type::Skin]->equipBase()->line, "Devil");

    // Limits of 3, 3, 3, 7 and 4 materials, then the item's chance.
    const Random::Script draws{0, 0, 0, 0.99f, 0.3f, 0.54f};
    // Drawn against the limit of 4, 0.3 gives the 2 SkyStone. The enemies equal those of the first
    // stage, which was built before the script, so they must not depend on the draws.
    const auto second = Stage::CreateSkyStage(entry, 2);
    EXPECT_EQ(RewardsOf(second), "Material, Material, Material, Material, 2 SkyStone, Random G0");
    EXPECT_EQ(second->bossCodes, first->bossCodes);
    EXPECT_EQ(second->servantCodes, first->servantCodes);
}

TEST_F(StageTest, EveryKindCanBeFoughtAndPaidOutAtAnyLevel) {
    std::vector<std::shared_ptr<Stage>> stages;
    for (const int level : {1, 50, 750, 2550, 5000}) {
        stages.push_back(Stage::CreateNormalStage(level));
        stages.push_back(Stage::CreateStageMiniBoss(level));
        stages.push_back(Stage::CreateStageBoss(level));
        // Dividing by 25 turns the levels into floors 0, 2, 30, 102 and 200.
        stages.push_back(Stage::CreateSkyStage(EntryIn(RankInfo::Type::Sky, level / 25), 1));
        for (const auto& boss : CreatureBase::GetCreatures(CreatureClassType::Custom)) {
            stages.push_back(Stage::CreateWorldBossStage(level, 6, 3, boss->code));
        }
        for (const auto& pet : CreatureBase::GetCreatures(CreatureClassType::Pet)) {
            stages.push_back(Stage::CreatePetDungeonStage(level, pet->code));
        }
        for (int grade = 3; grade <= 5; ++grade) {
            using enum EquipDice::Type;
            for (const auto reward : {Arm, Acc, MeleeWpn, RangeWpn, MagicWpn}) {
                stages.push_back(Stage::CreateTreasureDungeonStage(level, grade, reward));
            }
        }
    }
    for (const auto& dungeon : player().hiddenDungeons) stages.push_back(dungeon->CreateStage());
    for (int grade = 2; grade <= 6; ++grade) {
        using enum Jewel::Type;
        for (const auto reward : {HeroBook, WpnStone, ArmStone, AccStone}) {
            stages.push_back(Stage::CreateWeekDungeonStage(grade, reward));
        }
    }

    for (const auto& stage : stages) {
        // Many stages share a title, so the level is added to tell which one failed.
        SCOPED_TRACE(stage->GetFullTitle() + std::to_string(stage->level));
        EXPECT_NE(stage->GetTitle(), "");
        auto enemies = stage->CreateBosses();
        EXPECT_EQ(enemies.empty(), stage->stageType == StageType::Normal);
        if (stage->density > 0) enemies.push_back(stage->CreateServant());
        for (const auto& enemy : enemies) {
            // isnormal turns away zero, infinity and NaN alike, so a figure lost in a formula or
            // table shows up here.
            EXPECT_TRUE(std::isnormal(enemy->calAbility.hpMax) && std::isnormal(enemy->calAbility.attack));
        }
        for (const auto& reward : stage->rewardTreasures) reward->Dice(0);
        EXPECT_TRUE(std::isnormal(stage->GetMonsterGoldAvg()));
        stage->RewardStage();
        // Taken inside the loop, so a fault is reported under the stage that caused it.
        EXPECT_THAT(TakeFaults(), IsEmpty());
    }
}

}  // namespace
