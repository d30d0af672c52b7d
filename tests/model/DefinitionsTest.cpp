/*
 * Checks the tables of game definitions: how rows are installed, locked, looked up and searched,
 * and the rules computed from a single row. Tests install small JSON tables over those of the
 * fixture, then ask the row types through their static lookups. For a whole set of tables,
 * LockGameData runs on the JSON first and LoadGameData then reads the same object. Lookups that
 * fail return null and leave a message, which the tests collect with TakeFaults.
 */
#include <nlohmann/json.hpp>

#include "core/app/GameData.h"
#include "core/net/JsonMap.h"
#include "model/ModelFixture.h"
#include "model/NameBase.h"
#include "model/RewardBase.h"
#include "model/RuneBase.h"
#include "model/TipBase.h"

namespace {

using testing::ElementsAre;
using AttackType = SkillBase::AttackType;

using Definitions = ModelFixture;

// Reduces rows to their codes, in order, so that one matcher can check both content and sequence.
template <class Row>
std::vector<std::string> CodesOf(const Rows<Row>& rows) {
    std::vector<std::string> codes;
    for (const auto& row : rows) codes.push_back(row->code);
    return codes;
}

TEST_F(Definitions, ASecondInstallReplacesByKeyAndLeavesHeldRowsAlive) {
    Install<RewardBase>(R"([{"code": "EventNewUser.1", "rewardValue": 1}, {"code": "Other"}, {"code": "NewUser.2"}])");
    // The row is held across the second install on purpose: it must stay alive and keep its 1,
    // while a new lookup finds the 2.
    const auto held = RewardBase::GetBase("EventNewUser.1");
    Install<RewardBase>(R"([{"code": "EventNewUser.1", "rewardValue": 2}])");

    EXPECT_EQ(held->rewardValue, 1);
    EXPECT_EQ(RewardBase::GetBase("EventNewUser.1")->rewardValue, 2);
    // The search matches anywhere in the code, so the event row is found too. It keeps its first
    // place after being replaced, and rows absent from the second install remain.
    EXPECT_THAT(CodesOf(RewardBase::GetSearchBases("NewUser")), ElementsAre("EventNewUser.1", "NewUser.2"));
}

TEST_F(Definitions, ANullTableLeavesTheInstalledOneAsItWas) {
    Install<TipBase>(R"([{"tip": "a"}])");
    nlohmann::ordered_json items;
    for (const char* name : {"upgradeBases", "skillBases", "equipBases", "runeBases", "creatureBases", "rewardBases",
                             "noticeBases", "tipBases", "kdTileBases", "kdStructureBases"}) {
        // A null entry means no news for that table, which must not empty it. The names are the
        // one table with content, and they show that loading still goes on around the nulls.
        items[name] = nullptr;
    }
    items["nameBases"] = nlohmann::ordered_json::parse(R"([{"code": 8, "name": "Cai"}])");
    JsonMap tables(items);
    LockGameData(tables);
    LoadGameData(tables);

    EXPECT_EQ(TipBase::GetRandomTip(), "a");
    EXPECT_THAT(CodesOf(CreatureBase::FindMonsterBases(99, 10)), ElementsAre("M01", "M02", "M03"));
    EXPECT_TRUE(RuneBase::GetBase("Low"));
    EXPECT_EQ(NameBase::GetBase(8)->name, "Cai");
}

TEST_F(Definitions, OnlyTheTablesThatRulesReadGiveTheirRowsARecordKey) {
    const struct {
        const char* table;
        const char* row;
        bool isKeyed;
    } cases[] = {
        {"upgradeBases", R"({"code": "U"})", true},  {"skillBases", R"({"code": "S"})", true},
        {"equipBases", R"({"code": "E"})", true},    {"runeBases", R"({"code": "R"})", true},
        {"creatureBases", R"({"code": "C"})", true}, {"rewardBases", R"({"code": "W"})", true},
        {"noticeBases", R"({"code": "N"})", false},  {"nameBases", R"({"code": 8, "name": "Cai"})", false},
        {"tipBases", R"({"tip": "a"})", false},
    };
    nlohmann::ordered_json items;
    for (const auto& test : cases) {
        items[test.table] = nlohmann::ordered_json::array({nlohmann::ordered_json::parse(test.row)});
    }
    // These two tables are present but null, so locking has to pass over them without rows.
    for (const char* name : {"kdTileBases", "kdStructureBases"}) items[name] = nullptr;
    JsonMap tables(items);
    LockGameData(tables);
    for (const auto& test : cases) {
        // A missing key reads as empty text, so the same expression covers rows with and without
        // one. The table name identifies the failing case.
        EXPECT_EQ(!tables.json()[test.table][0].value("lk", "").empty(), test.isKeyed) << test.table;
    }
}

TEST_F(Definitions, AMissingCodeIsLogged) {
    EXPECT_FALSE(UpgradeBase::GetBase("X"));
    EXPECT_FALSE(SkillBase::GetBase("X"));
    EXPECT_FALSE(NameBase::GetBase(9));
    EXPECT_THAT(TakeFaults(),
                ElementsAre("Not Found Code(X)", "Not Found Code(X) In Datas.SkillBase", "Not Found code(9)"));
}

TEST_F(Definitions, NoTipRepeatsWithinARound) {
    EXPECT_EQ(TipBase::GetRandomTip(), "");
    // Installing the same tips twice, as on a second login, must not list them twice, or the round
    // below would be longer than three.
    for (int login = 0; login < 2; ++login) Install<TipBase>(R"([{"tip": "a"}, {"tip": "b"}, {"tip": "c"}])");
    // The middle of a, b, c is b, the middle of a, c rounds up to c, and then a is left. The
    // fourth draw starts a new round, where 1 picks the last tip and does not run past the end.
    const Random::Script draws{0.5f, 0.5f, 0.5f, 1};
    std::string shown;
    for (int count = 0; count < 4; ++count) shown += TipBase::GetRandomTip();
    EXPECT_EQ(shown, "bcac");
}

TEST_F(Definitions, AHeroWithNoNameLeftTakesItsClassName) {
    EXPECT_EQ(NameBase::GetBase(7)->name, "Bram");
    EXPECT_EQ(OwnHero("Knight")->GetFullName(), "[Sir] Bram");
    // The one free name went to the hero made just before, so this one falls back to the class
    // name.
    EXPECT_EQ(OwnHero("Knight")->userName, "Sir");
}

TEST_F(Definitions, AStageDrawsFromTheLatestMonsters) {
    EXPECT_THAT(CodesOf(CreatureBase::FindMonsterBases(20, 10)), ElementsAre("M01", "M02"));
    EXPECT_THAT(CodesOf(CreatureBase::FindMonsterBases(99, 2)), ElementsAre("M02", "M03"));
    // No monster belongs to stage 1, so the search returns the whole list instead of nothing.
    // Otherwise only the latest rows up to the wanted count are kept, as in the case above.
    EXPECT_THAT(CodesOf(CreatureBase::FindMonsterBases(1, 2)), ElementsAre("M01", "M02", "M03"));

    const Random::Script draws{1, 0};
    // Four are wanted but only two fight in melee. Each is drawn once, 1 taking the last and 0 the
    // one left.
    EXPECT_THAT(CodesOf(CreatureBase::FindRandomMonsters(AttackType::Melee, 99, 10, 4)), ElementsAre("M02", "M01"));
    // With no ranged monster at all, every candidate comes back, even though one was asked for.
    EXPECT_THAT(CodesOf(CreatureBase::FindRandomMonsters(AttackType::Range, 99, 10, 1)),
                ElementsAre("M01", "M02", "M03"));
}

TEST_F(Definitions, MonsterGradesFollowTheCode) {
    // A new grade starts at each multiple of 30, so both sides of the borders are tried.
    for (const auto& [code, grade] : {std::pair{"M29", 1}, {"M30", 2}, {"M59", 2}, {"M60", 3}}) {
        EXPECT_EQ(CreatureBase::GetMonsterGradeFromCode(code), grade) << code;
    }
}

TEST_F(Definitions, AHeroMayAlsoWearItsOwnClassGroup) {
    using enum EquipBase::Group;
    EXPECT_THAT(CreatureBase::GetBase("Knight")->equipGroupList, ElementsAre(LongSwd, All, Knight));
}

TEST_F(Definitions, ABuffGrowsWithItsLevel) {
    const auto knight = MakeCreature("Knight");
    EXPECT_EQ(knight->buffSkill->buffValue, 0);
    EXPECT_EQ(knight->buffSkill->GetName(), "Rage");
    for (int level = 0; level < 3; ++level) knight->LevelUpSkill("Rage");
    EXPECT_EQ(knight->buffSkill->GetName(), "Rage 3");
    EXPECT_EQ(knight->buffSkill->GetDescription(), "30% 5% 0");
    // The last argument asks for one level above the creature's own: 0.30 at level 3 plus 0.05.
    // The description above shows the same value and step.
    EXPECT_FLOAT_EQ(SkillBase::CloneBaseByCreature("Rage", *knight, 1)->buffValue, 0.35f);
    EXPECT_EQ(SkillBase::GetBase("HpMax")->GetDescription(), "체력 +50%");
}

TEST_F(Definitions, TheSaleEndsWithThePlayersOwnDay) {
    const auto sword = EquipBase::GetBase("Wpn_LongSwd_Sword_G2");
    // The sale date is the player's local today, which still counts as on sale. A day added to the
    // local clock ends it.
    sword->saleTime = DateOf(player().LocalNow());
    EXPECT_TRUE(sword->IsSale());
    player().localHours += 24;
    EXPECT_FALSE(sword->IsSale());
}

TEST_F(Definitions, APetNeedsPiecesToGetAndToLevel) {
    const auto fox = EquipBase::GetPetBase("Fox");
    // Getting the pet takes 50 pieces and its levels 10, 20 and 30. Once it is owned and raised by
    // one level, only the last two steps remain, and exactly 50 pieces are enough.
    EXPECT_EQ(fox->GetNeedPetPiece(), 50 + 10 + 20 + 30);
    OwnItem(fox->GetCode())->LevelUp();
    EXPECT_EQ(fox->GetNeedPetPiece(), 20 + 30);
    player().petPieces["Fox"] = 50;
    EXPECT_TRUE(fox->IsFullPetPiece());
}

}  // namespace
