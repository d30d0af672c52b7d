#include "content/ShippedTables.h"
#include "core/net/ValueText.h"
#include "model/GradeBox.h"
#include "model/NoticeBase.h"
#include "model/RewardBase.h"
#include "model/RewardTreasure.h"
#include "player/Calendar.h"

namespace {

// What the screens raise when a new player does each of them.
constexpr const char* kMissions[] = {"HeroEnhance",          "HeroGradeUp",
                                     "WeaponEnhance",        "ArmorEnhance",
                                     "AccessoriesEnhance",   "WeaponGradeUptoRare",
                                     "ArmorGradeUptoRare",   "AccessoriesGradeUptoRare",
                                     "EquipmentInsertMagic", "EqupimentInsertRune",
                                     "MaterialSynthesis",    "RuneSynthesis",
                                     "x2TownReturn",         "WatchAdAsTreasureChest",
                                     "WatchAdAsGoldCharge",  "WatchAdAsTrans-Potion",
                                     "MonsterGold",          "ReturnBonus"};
constexpr int kNewUserDays = 5;
constexpr int kKingdomLevels = 30;
/// The store has a picture for the boxes up to this grade.
constexpr int kTopBoxGrade = 4;

class EventTables : public ShippedTables {
protected:
    /// A reward that a slot or a day can show and hand over.
    static void ExpectGivable(const RewardBase& row) {
        const auto treasure = MakeRewardTreasure(row.rewardType, row.rewardValue, row.subValue, "", true);
        ASSERT_TRUE(treasure) << row.code;
        EXPECT_NE(row.rewardType, "Notice") << row.code;
        if (const auto box = std::dynamic_pointer_cast<GradeBox>(treasure)) {
            EXPECT_LE(box->grade, kTopBoxGrade);
        }
    }

    const Rows<RewardBase> rewards = Install<RewardBase>("rewardBases");
    const Rows<NoticeBase> notices = Install<NoticeBase>("noticeBases");
};

TEST_F(EventTables, TheFourNoticesRunFarIntoTheFuture) {
    std::vector<std::string> codes;
    for (const auto& notice : notices) {
        codes.push_back(notice->code);
        EXPECT_GT(ParseDate(notice->endTime).value(), ParseDate("2090-01-01").value()) << notice->code;
        EXPECT_LT(ParseDate(notice->createdTime).value(), ParseDate("2026-01-05").value()) << notice->code;
    }
    EXPECT_THAT(codes, testing::UnorderedElementsAre("EventNewUser", "EventComeBack", "EventBuff", "EventKingdom"));
}

TEST_F(EventTables, EveryDayOfTheBoardAndEveryMissionHasAReward) {
    for (int day = 1; day <= 28; ++day) ExpectGivable(*RewardBase::GetBase(fmt::format("Attendance{:03d}", day)));
    for (const char* mission : kMissions) {
        for (int day = 0; day < kNewUserDays; ++day) {
            const auto row = RewardBase::GetBase(fmt::format("EventNewUser.{}.{:03d}", mission, day));
            ASSERT_TRUE(row) << mission << day;
            EXPECT_GE(row->condition, 1) << row->code;
            ExpectGivable(*row);
        }
    }
    // No other mission, so that clearing them all can be done.
    EXPECT_EQ(RewardBase::GetSearchBases("NewUser").size(), std::size(kMissions) * kNewUserDays);
    EXPECT_LE(RewardBase::GetBase("EventNewUser.MonsterGold.004")->condition,
              UpgradeBase::Require("MonsterGold1")->maxLevel);
    EXPECT_LE(RewardBase::GetBase("EventNewUser.ReturnBonus.004")->condition,
              UpgradeBase::Require("ReturnBonus")->maxLevel);
}

TEST_F(EventTables, ComebackDaysFollowEachOtherAndKingdomTracksHaveThirtyLevels) {
    int days = 0;
    while (!RewardBase::GetSearchBases(fmt::format("EventComeBack.{:03d}", days)).empty()) {
        for (const auto& row : RewardBase::GetSearchBases(fmt::format("EventComeBack.{:03d}", days))) {
            EXPECT_EQ(row->condition, days) << row->code;
            ExpectGivable(*row);
        }
        ++days;
    }
    EXPECT_EQ(days, 7);
    EXPECT_EQ(RewardBase::GetSearchBases("EventComeBack").size(), 14u);

    for (int track = 0; track < 3; ++track) {
        const auto rows = RewardBase::GetSearchBases(fmt::format("EventKingdom.{:03d}.", track));
        ASSERT_EQ(rows.size(), size_t{kKingdomLevels});
        for (int level = 0; level < kKingdomLevels; ++level) {
            EXPECT_EQ(rows[level]->code, fmt::format("EventKingdom.{:03d}.{:03d}", track, level));
            ExpectGivable(*rows[level]);
            // The first track holds the experience of each level.
            if (track == 0) {
                EXPECT_GT(rows[level]->condition, 0);
            }
        }
    }
    for (const char* quest : {"StageClear", "WorldBossDungeon", "WeekDungeon", "Pvp", "SkyTower"}) {
        const auto row = RewardBase::GetBase(std::string("EventKingdomQuest") + quest);
        ASSERT_TRUE(row) << quest;
        EXPECT_GE(row->condition, 1);
        EXPECT_GT(row->rewardValue, 0);
    }
    EXPECT_EQ(RewardBase::GetSearchBases("EventKingdomQuest").size(), 5u);
}

TEST_F(EventTables, GrowthPackagesPayEveryFiftyStagesWithTwoLegendsEach) {
    for (int package = 1; package <= 2; ++package) {
        const double firstStage = package == 1 ? 0 : 1000;
        std::vector<double> legends;
        for (int number = 1; number <= 25; ++number) {
            const auto row = RewardBase::GetBase(fmt::format("GrowthPack{}.{:03d}", package, number));
            ASSERT_TRUE(row) << package << number;
            ExpectGivable(*row);
            if (number <= 20) {
                EXPECT_EQ(row->condition, firstStage + 50 * number) << row->code;
            }
            if (row->rewardType == "Random" && row->rewardValue == 6) legends.push_back(row->condition);
        }
        EXPECT_THAT(legends, testing::ElementsAre(firstStage + 500, firstStage + 1000));
    }
}

TEST_F(EventTables, EveryBoxIsOfAGradeThatTheStoreSells) {
    for (const auto& row : rewards) {
        if (row->rewardType != "GradeBox") continue;
        EXPECT_GE(row->rewardValue, 2) << row->code;
        EXPECT_LE(row->rewardValue, kTopBoxGrade) << row->code;
    }
}

}  // namespace
