/*
 * Checks the kingdom's record types without any panel: times and colours of KdObject, work and
 * status of structures, unit paths, the tile and structure tables, and reading a unit from JSON.
 * Most tests set fields on a record directly and then ask it for the derived value. Times are set
 * relative to the current moment, so a negative number of seconds means a goal that has already
 * passed.
 */
#include <nlohmann/json.hpp>

#include "core/net/JsonMap.h"
#include "guild/kingdom/KdLog.h"
#include "guild/kingdom/KdStructure.h"
#include "guild/kingdom/KdTileBase.h"
#include "guild/kingdom/KdUser.h"
#include "guild/kingdom/KingdomFixture.h"

namespace {

using Status = KdStructure::Status;
using Type = KdStructure::Type;

class KdRecords : public KingdomFixture {};

TEST_F(KdRecords, MinutesAreRoundedUpAndNothingLeftIsFinishing) {
    // A started minute counts as a whole one: 60 seconds give 1, 61 give 2. Zero and less share
    // the finishing text.
    const std::pair<double, std::string> cases[] = {
        {0, "완료중"}, {-5, "완료중"}, {0.5, "1분"}, {60, "1분"}, {61, "2분"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(KdObject::ConvertSecondsToText(seconds), text) << seconds;
}

TEST_F(KdRecords, AGoalCountsFromTheGapToTwoMinutesAfterIt) {
    // With a gap of 10, both ends of the window belong to it: 10 and 120 seconds past the goal
    // count, 9 is too early and 121 too late.
    const std::pair<double, bool> cases[] = {{-10, true}, {-120, true}, {-9, false}, {-121, false}, {30, false}};
    KdObject object;
    for (const auto& [seconds, isGoal] : cases) {
        object.goal = SecondsFromNow(seconds);
        EXPECT_EQ(object.IsGoal(10), isGoal) << seconds;
    }
    // This date stands for no goal at all, so the time text is empty instead of the finishing text
    // that a past goal would give.
    object.goal = std::chrono::sys_days{std::chrono::year{2000} / 12 / 31};
    EXPECT_FALSE(object.IsValidGoal());
    EXPECT_EQ(object.GetTimeText(), "");
}

TEST_F(KdRecords, AFlagColourThatCannotBeReadIsWhite) {
    KdObject object;
    object.flagColor = "FF8000";
    EXPECT_EQ(object.GetFlagColor(), Color::FromBytes(255, 128, 0));
    object.flagColor = "orange";
    EXPECT_EQ(object.GetFlagColor(), Color::White());
}

TEST_F(KdRecords, AStructuresRemainingWorkCountsItsWorkers) {
    auto farm = MakeStructure(Type::Farm, 1, 0, 0, Status::Work);
    farm->goal = SecondsFromNow(100);
    farm->userCount = 3;
    // The remaining time is multiplied by the workers, 100 x 3 = 300. With no workers the factor
    // is one, not zero, so 100 remains.
    EXPECT_FLOAT_EQ(farm->GetTotalRemainTime(), 300);
    farm->userCount = 0;
    EXPECT_FLOAT_EQ(farm->GetTotalRemainTime(), 100);
    // 1,800 seconds a turn, of which 100 are left.
    EXPECT_NEAR(farm->GetProgress(), 1700.f / 1800, 1e-5);
    EXPECT_EQ(farm->GetStatusTitle(), "수확중 (누적생산 0)");

    farm->status = Status::Confirm;
    // A structure waiting for confirmation shows no head count, whereas one being built shows it
    // even at zero.
    EXPECT_EQ(farm->GetUserCountText(), "");
    EXPECT_EQ(farm->GetResourceIconSprite(), "Confirm");
    farm->status = Status::Build;
    EXPECT_EQ(farm->GetUserCountText(), "0/3");
}

TEST_F(KdRecords, AWatchTowerRunsOnlyWhileThePlayersGuildHasFood) {
    const auto tower = MakeStructure(Type::WatchT, 7, 0, 0, Status::Idle);
    // Half a unit of food is too little for the tower and one whole unit is enough.
    SetGuildStock(0.5);
    EXPECT_FALSE(tower->IsRunningStatus());
    SetGuildStock(1);
    EXPECT_TRUE(tower->IsRunningStatus());
    EXPECT_FALSE(MakeStructure(Type::Farm, 7, 0, 0, Status::Build)->IsRunningStatus());
}

TEST_F(KdRecords, PathsAreWalkedDigitByDigit) {
    auto unit = MakeUnit(1, 1, 4, 4);
    // Without a path the answer is the unit's own cell.
    EXPECT_EQ(unit->GetFirstPathVector(), (Vec2{4, 4}));
    unit->paths = "35";
    // Each digit steps from the cell that the previous one reached: 3 leads from (4,4) to (5,4),
    // then 5 leads on to (5,5).
    EXPECT_EQ(unit->GetAllPathVector(), (std::vector<Vec2>{{5, 4}, {5, 5}}));
    // Digits outside 1 to 8 do not move the unit, but each still adds an entry to the list.
    unit->paths = "90";
    EXPECT_EQ(unit->GetAllPathVector(), (std::vector<Vec2>{{4, 4}, {4, 4}}));

    // The cells need not be neighbours: four to the right and two up still gives one of the eight
    // directions.
    EXPECT_EQ(KdUser::GetDirection({5, 2}, {9, 0}), 2);
    EXPECT_EQ(KdUser::GetDirection({3, 3}, {3, 3}), 0);
    // Stepping by a digit and asking for the direction back must return that digit, which keeps
    // the two functions inverse to each other.
    for (char digit = '1'; digit <= '8'; ++digit) {
        EXPECT_EQ(KdUser::GetDirection({3, 3}, KdUser::GetVector(digit, {3, 3})), digit - '0');
    }
}

TEST_F(KdRecords, TablesAnswerTheirTextsAndBackdrops) {
    EXPECT_EQ(KdTileBase::GetBgName(KdTileBase::Type::Water), BgName::KdPlains);
    EXPECT_EQ(KdTileBase::GetBgName(KdTileBase::Type::Stone), BgName::KdPlains);
    EXPECT_EQ(KdTileBase::GetBgName(KdTileBase::Type::Lava), BgName::KdLava);
    EXPECT_EQ(KdTileBase::GetBases(KdTileBase::Type::Snow).size(), 3);
    // An unknown code answers null and leaves exactly one fault, which names the code.
    EXPECT_EQ(KdTileBase::GetBase(999), nullptr);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Not Found Code(999)")));

    // A copy is changed here, so the shared table keeps its own work time for other tests.
    auto castle = *KdStructureBase::GetBase(Type::Castle);
    // 3599 seconds print as 59 minutes: the turn length is rounded down, unlike the remaining time
    // above.
    castle.workTime = 3599;
    EXPECT_THAT(castle.GetTypeDetailDescription(), testing::HasSubstr("- 턴 : 59분\n- 건설비용 : 3000 월드코인"));
    EXPECT_THAT(KdStructureBase::GetBase(Type::Territory)->GetTypeDetailDescription(),
                testing::HasSubstr("- 턴 : -분\n- 건설비용 : 식량\n"));
}

TEST_F(KdRecords, RecordsReadTheirJson) {
    const auto unit = JsonMap(nlohmann::ordered_json::parse(
                                  R"({"u": {"__type": "Datas.KdUser, Game", "id": 4, "status": "Move", "paths": "33",
                                            "chaotic": "2030-01-01T00:00:00Z", "name": "<b>x</b>"}})"))
                          .Get<std::shared_ptr<KdUser>>("u");
    EXPECT_EQ(unit->status, KdUser::Status::Move);
    EXPECT_EQ(unit->paths, "33");
    EXPECT_TRUE(unit->IsChaotic());
    EXPECT_EQ(unit->name, "<b>x</b>");
}

}  // namespace
