/*
 * Drives the player record through its own operations and checks what it holds afterwards, from
 * log entries, currencies and bag space to quests, daily resets and equipment presets. Each test
 * works on the one record that player() returns, so the steps inside a test build on each other
 * and their order matters. Cases that depend on the calendar move the game clock with SkipSeconds,
 * and a shared destructor closes each test with a check of the record itself.
 */
#include "player/Player.h"

#include "core/app/AccountManager.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/QZLog.h"
#include "player/records/MailData.h"
#include "player/stage/StageLog.h"
#include "support/core/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kDay = 24 * 60 * 60;

class PlayerTest : public GameFixture {
protected:
    // Runs after the test body and before the destructor of GameFixture, so each test here ends
    // with this check whichever operations it used.
    ~PlayerTest() override { EXPECT_TRUE(player().VerifyProperties()) << "An operation broke the record key"; }

    static std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        for (const auto& log : player().logs)
            lines.push_back(fmt::format("{} {} {}", log->title, log->value, log->desc));
        return lines;
    }

    // With false, UseRune puts a rune into the stock instead of taking one, so each call adds one.
    static void GiveRunes(const std::string& code, int count) {
        while (count-- > 0) player().UseRune(false, code);
    }
};

// An entry joins the one before it when title, desc and sign agree and its last argument is true:
// 10 and 10 become 20. The first -5 stands apart because the sign turned, the second because it
// passes false, the third because the desc changed.
TEST_F(PlayerTest, LogSumsRunsOfLikeEntriesUntilTheyAreSealed) {
    player().AddLog("Diamond", 10, "Quest", true);
    player().AddLog("Diamond", 10, "Quest", true);
    player().AddLog("Diamond", -5, "Quest", true);
    player().AddLog("Diamond", -5, "Quest", false);
    player().AddLog("Diamond", -5, "Shop", true);
    player().SealLogs();
    player().AddLog("Diamond", -1, "Shop", true);
    // Added to the -1 before it, this value would fall below the range of int64_t, so it has to
    // become an entry of its own.
    player().AddLog("Diamond", INT64_MIN, "Shop", true);
    EXPECT_THAT(LogLines(), ElementsAre("Diamond 20 Quest", "Diamond -5 Quest", "Diamond -5 Quest", "Diamond -5 Shop",
                                        "Diamond -1 Shop", "Diamond -9223372036854775808 Shop"));
}

TEST_F(PlayerTest, AnAcknowledgementDropsOnlyWhatTheServerHas) {
    // Ids count up from lastCreatedId: Stored gets base + 1, the stage log base + 2, the increment
    // skips base + 3 and Newer gets base + 4. The acknowledged id therefore lies between the old
    // entries and the new one without belonging to any.
    const int64_t base = Unit::lastCreatedId = int64_t{1} << 40;
    player().AddLog("Stored", 1, "", false);
    player().AddStageLog(std::make_shared<StageLog>());
    ++Unit::lastCreatedId;
    player().AddLog("Newer", 1, "", false);

    // While this setting reads "True", the acknowledgement leaves stage logs in place; the same
    // call drops them once it reads "false".
    AccountManager::Instance()->serverAdminSettings["kelvorinLog2.3.7"] = "True";
    player().RemoveLog(base + 3);
    EXPECT_THAT(LogLines(), ElementsAre("Newer 1 "));
    EXPECT_EQ(player().stageLogs.size(), 1u);
    EXPECT_EQ(player().remoteCreatedId, base + 3);

    AccountManager::Instance()->serverAdminSettings["kelvorinLog2.3.7"] = "false";
    player().RemoveLog(base + 3);
    EXPECT_THAT(player().stageLogs, IsEmpty());
}

TEST_F(PlayerTest, EachCurrencyRoundsLogsAndSavesInItsOwnWay) {
    using enum Jewel::Type;
    // The rows run in order on one record, which the three PetPiece rows rely on: -5 stops at 0,
    // 5.5 leaves 5, and -2 leaves 3. Gold keeps its fraction, some currencies round down (-2.5 to
    // -3) and others cut towards zero (-2.5 to -2).
    const struct {
        Jewel::Type type;
        double added, held;
        bool isSaved;
    } cases[] = {{Gold, 2.7, 2.7, false},    {EquipPiece, -2.5, -2, false},   {HeroScroll, -2.5, -3, false},
                 {HeroBook, -2.5, -3, true}, {WpnStone, -2.5, -2, true},      {ArmStone, 2.7, 2, true},
                 {AccStone, 3.7, 3, true},   {WorldCoin, -4.5, -5, true},     {SkyStone, -4.5, -4, true},
                 {Diamond, -5.5, -6, true},  {Money, 300000.9, 300000, true}, {PetPiece, -5, 0, true},
                 {PetPiece, 5.5, 5, true},   {PetPiece, -2, 3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(EnumName(each.type));
        data().StopSaveServerDelay();
        player().logs.clear();
        player().AddJewel(each.added, each.type, "Fox", "Test");
        EXPECT_EQ(player().GetJewel(each.type, "Fox"), each.held);
        EXPECT_EQ(data().IsSaveScheduled(), each.isSaved);
        EXPECT_EQ(player().logs.size(), each.type == Gold ? 0u : 1u);
    }
    EXPECT_EQ(player().GetVipPoint(), 5);
    EXPECT_EQ(Player::GetJewelString(Diamond, 1234567), "1,234,567");
    EXPECT_EQ(Player::GetJewelString(Gold, 1234567), "123만");
}

TEST_F(PlayerTest, GearAndUnopenedRunesTakeBagSlots) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G3");
    player().AddEquip(axe);
    GiveEquip("Skin_Knight_Devil_G6");
    GiveEquip("Pet_All_Fox_G4");
    const auto rune = std::make_shared<RuneDice>(1, 1, 1.f, "Test");
    player().AddRune(rune);
    // With two slots the bag is exactly full: the axe, though added twice, counts once and the
    // unopened rune once, while the skin and the pet do not count.
    player().equipMax = 2;
    EXPECT_TRUE(player().IsEquipSpace(0));
    EXPECT_FALSE(player().IsEquipSpace(1));

    player().OpenRune(rune);
    player().OpenRune(rune);
    EXPECT_EQ(player().GetEquipCount(), 1);
    EXPECT_EQ(player().GetUsableRuneCount("Rune01"), 1);

    const auto pack = UpgradeBase::Require("noads");
    player().SetUpgradeValue("noads", pack->maxLevel);
    EXPECT_EQ(player().GetEquipMaxCount(), 2 + static_cast<int>(pack->GetValue()));
}

TEST_F(PlayerTest, DisassemblyUndressesReturnsRunesAndPaysOnce) {
    const auto hero = player().heroes[0];
    const auto axe = GiveEquip("Wpn_Axe_Axe_G5", 1);
    hero->EquipChange(axe, EquipBase::Type::Wpn);
    // Saved so that a preset refers to the axe; otherwise the ExistsEquipStates check below would
    // hold without showing that disassembly clears presets.
    player().SaveEquipState();
    GiveRunes("Rune01", 1);
    axe->InsertRune("Rune01");
    ASSERT_EQ(player().GetUsableRuneCount("Rune01"), 0);

    player().DisassemblyEquip(axe, 1);
    player().DisassemblyEquip(axe, 1);
    EXPECT_THAT(player().equips, IsEmpty());
    EXPECT_EQ(hero->equipDictionarys[EquipBase::Type::Wpn], nullptr);
    EXPECT_FALSE(player().ExistsEquipStates(*axe));
    EXPECT_EQ(player().GetUsableRuneCount("Rune01"), 1);
    EXPECT_EQ(player().equipPiece, axe->GetDisassemblyStoneCount(1));
    EXPECT_EQ(player().wpnStone, axe->GetDisassemblyUpgradeStoneCount());
    EXPECT_EQ(player().questValues["QuestDayDisassemblyEquip"], 1);

    const auto stray = GiveEquip("Wpn_Axe_Axe_G2");
    // The item carries a wearer's id though no hero has been dressed with it, and synthesis must
    // still take it from the bag.
    stray->ChangeHeroId(123456);
    player().SynthesizeEquip(stray);
    EXPECT_THAT(player().equips, IsEmpty());
}

TEST_F(PlayerTest, RemakingAnOldItemKeepsItsLevelAndQualityAndReturnsItsRunes) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G5", 1);
    axe->LevelUp();
    axe->ver = 0;
    GiveRunes("Rune01", 1);
    axe->InsertRune("Rune01");
    const Equip before = *axe;

    axe->ReMakeOptions();
    EXPECT_FALSE(axe->isOldVersion());
    EXPECT_EQ(std::pair(axe->level, axe->hiddenLv), std::pair(1, before.hiddenLv));
    EXPECT_NE(axe->abilityValues[0], before.abilityValues[0]);
    EXPECT_EQ(player().GetUsableRuneCount("Rune01"), 1);
    EXPECT_TRUE(axe->VerifyProperties());
}

TEST_F(PlayerTest, AHiredHeroJoinsWhileThePartyHasRoomAndASoldOneRefundsItsScrolls) {
    GiveHero("Knight");
    const auto fourth = GiveHero("Thief", 4);
    // The record starts with two heroes, so the knight is the third and the thief takes the fourth
    // and last fighting place; the bard after him has to rest.
    EXPECT_EQ(fourth->type, Creature::Type::Battle);
    player().BuyHero(fourth);
    EXPECT_EQ(std::ranges::count(player().heroes, fourth), 1);
    const auto fifth = GiveHero("Bard");
    EXPECT_EQ(fifth->type, Creature::Type::Rest);
    EXPECT_EQ(player().heroes.back(), fifth);
    EXPECT_TRUE(fourth->VerifyProperties());

    const auto dirk = GiveEquip("Wpn_Dagger_Dirk_G2");
    fourth->EquipChange(dirk, EquipBase::Type::Wpn);
    fourth->LevelUp(120);
    player().SellHero(fourth);
    player().SellHero(fourth);
    EXPECT_THAT(LogLines(), ElementsAre("HeroScroll 120 SellH_4"));
    EXPECT_EQ(dirk->equipHeroId, 0);
    EXPECT_FALSE(player().IsFullBattleHero());
}

TEST_F(PlayerTest, RunesCombineAsFarAsTheStockGoesAndNeverGoNegative) {
    int notices = 0;
    const auto counting = Player::UpdatedNoticePanelEvent.Subscribe([&](std::string, int step) { notices += step; });
    GiveRunes("Rune05", 7);
    GiveRunes("Rune20", 7);
    GiveRunes("Rune24", 7);
    // Five steps are asked of each, but the stock sets the limit. Seven Rune05 at three to one
    // give two and leave one; seven Rune20 at two to one give three and leave one; Rune24 stays as
    // it is. The notices add up to 2 + 3 + 0 = 5.
    for (const char* code : {"Rune05", "Rune20", "Rune24"}) player().UpgradeRune(code, 5);
    EXPECT_EQ(notices, 5);
    EXPECT_EQ(player().runes,
              (TextMap<int>{{"Rune05", 1}, {"Rune20", 1}, {"Rune24", 7}, {"Rune06", 2}, {"Rune21", 3}}));

    EXPECT_TRUE(player().RemoveRune("Rune05"));
    EXPECT_FALSE(player().RemoveRune("Rune05"));
    EXPECT_FALSE(player().UseRune(true, "Rune05"));
    EXPECT_EQ(player().GetUsableRuneCount("Rune05"), 0);
    EXPECT_THAT(LogLines(), ElementsAre("RuneRune05 -81 Remove"));
}

TEST_F(PlayerTest, OnlyTopMaterialsAreLoggedAndNoneIsCreatedByTakingIt) {
    player().AddMaterial("05_G4", 3, "Drop");
    player().AddMaterial("05_G5", 3, "Drop");
    player().AddMaterial("05_G4", -1, "Ent");
    player().AddMaterial("06_G4", -1, "Ent");
    EXPECT_EQ(player().materials, (TextMap<int>{{"05_G4", 2}, {"05_G5", 3}}));
    EXPECT_THAT(LogLines(), ElementsAre("Mat5 3 Drop"));
}

TEST_F(PlayerTest, ADailyQuestPaysOnceDoublesInTheEventAndCountsForTheWeek) {
    const auto quest = UpgradeBase::Require("QuestDayTotalStage");
    const double reward = quest->GetLvUpPrice();
    data().mailEvents["QuestEvent"] = std::make_shared<MailData>();
    data().mailEvents["QuestEvent"]->rewardValue = 2;

    player().AddQuestValue(quest->code, quest->GetValue() - 1);
    EXPECT_FALSE(player().IsNeedRewardQuest(quest->code));
    player().AddQuestValue(quest->code, 1);
    player().RewardQuest(quest->code);
    player().RewardQuest(quest->code);
    EXPECT_EQ(player().GetJewel(quest->jewelType), 2 * reward);
    EXPECT_EQ(player().questValues["QuestWeekDayQ60"], 1);
}

TEST_F(PlayerTest, QuestsRestartAtLocalMidnightAndWeeklyOnesOnMonday) {
    const auto progress = [] {
        player().AddQuestValue("QuestDayTotalStage", 1);
        player().AddQuestValue("QuestWeekTotalStage", 1);
        return std::pair(player().questValues["QuestDayTotalStage"], player().questValues["QuestWeekTotalStage"]);
    };
    // The clock starts on a Monday at 09:00 UTC.
    player().localHours = 9;
    EXPECT_EQ(progress(), std::pair(1., 1.));
    // Nine hours ahead of UTC the start is 18:00, so this lands on 23:59:59 of the same local day
    // and the next two seconds cross midnight.
    SkipSeconds(6 * 3600 - 1);
    EXPECT_EQ(progress(), std::pair(2., 2.));
    SkipSeconds(2);
    EXPECT_EQ(progress(), std::pair(1., 3.)) << "Tuesday";
    SkipSeconds(5 * kDay);
    EXPECT_EQ(progress(), std::pair(1., 4.)) << "Sunday";
    SkipSeconds(kDay);
    EXPECT_EQ(progress(), std::pair(1., 1.)) << "Monday";
    // The clock passes a whole Monday between two calls and lands on a Tuesday, so the weekly
    // restart cannot depend on a call made on the Monday itself.
    SkipSeconds(8 * kDay);
    EXPECT_EQ(progress(), std::pair(1., 1.)) << "Tuesday of the week after";
}

TEST_F(PlayerTest, ANewDayReopensAttendanceAndTheWeekdayDungeon) {
    player().attendenceCurrentNumber = 27;
    ASSERT_TRUE(player().IsOnAttendenceEvent());
    player().OnSaveAttendenceData();
    player().weekDungeonRewards = {DayOfWeek::Monday};
    // On the same day the check must not undo anything: the number stays at 28 and Monday's reward
    // stays recorded. The next day's check turns 28 back to 0.
    player().CheckForResetTimeContents();
    EXPECT_FALSE(player().IsOnAttendenceEvent());
    EXPECT_EQ(player().attendenceCurrentNumber, 28);
    EXPECT_EQ(player().weekDungeonRewards.size(), 1u);

    SkipSeconds(kDay);
    player().CheckForResetTimeContents();
    EXPECT_EQ(player().attendenceCurrentNumber, 0);
    EXPECT_EQ(player().weekDungeonSelectedDayOfWeek, DayOfWeek::Tuesday);
    EXPECT_THAT(player().weekDungeonRewards, IsEmpty());
}

TEST_F(PlayerTest, PresetsRedressTheHeroes) {
    const auto first = player().heroes[0];
    const auto second = player().heroes[1];
    const auto ring = GiveEquip("Acc_All_Ring_G2");
    first->EquipChange(ring, EquipBase::Type::Acc);
    player().SaveEquipState();

    player().equipStateIndex = 1;
    player().LoadEquipState();
    EXPECT_EQ(ring->equipHeroId, 0);
    second->EquipChange(ring, EquipBase::Type::Acc);
    player().SaveEquipState();

    // The preset remembers hero and item together, so switching back has to undress the second
    // hero as well as dress the first in the same ring.
    player().equipStateIndex = 0;
    player().LoadEquipState();
    EXPECT_EQ(first->equipDictionarys[EquipBase::Type::Acc], ring);
    EXPECT_EQ(second->equipDictionarys[EquipBase::Type::Acc], nullptr);
}

}  // namespace
