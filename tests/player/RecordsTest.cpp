/*
 * Checks the records kept around the player: battle logs, world bosses, league seasons with their
 * line-ups, rewards and mails. Seasons are placed straight into data() by OpenSeason, line-ups are
 * built from the player's heroes against such a season, and mails come numbered from 1 so that the
 * list of rewarded keys can be compared. Calls that would reach the screens or the battle end in
 * small fakes installed for one test.
 */
#include <set>

#include "core/net/QZHttpManager.h"
#include "model/BattleLink.h"
#include "model/GradeBox.h"
#include "player/ScreensLink.h"
#include "player/records/MailData.h"
#include "player/records/Rank.h"
#include "player/records/RankReward.h"
#include "player/records/WorldBossInfo.h"
#include "player/stage/StageLog.h"
#include "support/core/GameFixture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using League = RankInfo::Type;

// Keeps the payout callback instead of showing a box, so a test can tell whether the box was
// offered and choose when it is paid.
struct FakeScreens : ScreensLink {
    std::function<void(int)> payGradeBox;
    void ShowGradeBox(bool, int, std::function<void(int)> paidAction) override { payGradeBox = paidAction; }
};

// Adds the time rather than setting it, so a potion started twice would show up as a longer one.
struct FakePotions : BattleLink {
    void AddSuperPotion(float time, bool) override { Player::main().superPotionRemainTime += time; }
};

class RecordsTest : public GameFixture {
protected:
    static DateTime Now() { return QZHttpManager::ServerNow(); }

    // The season is owned by the map in data(); opening the same league again replaces it, so a
    // reference returned earlier must not be used after that.
    static RankInfo& OpenSeason(League league, int heroMax = 0) {
        auto season = data().rankInfos[league] = std::make_shared<RankInfo>();
        season->type = league;
        season->heroMax = heroMax;
        return *season;
    }

    std::shared_ptr<MailData> Mail(const std::string& rewardType, double rewardValue) {
        auto mail = std::make_shared<MailData>();
        mail->id = ++mailCount;
        mail->rewardType = rewardType;
        mail->rewardValue = rewardValue;
        mail->endTime = Now() + 1h;
        return mail;
    }

    int mailCount = 0;
};

TEST_F(RecordsTest, AStageLogGivesRatesPerSecond) {
    BattleLog fighter, healer, monster;
    fighter.atk = 12;
    healer.atk = 7;
    fighter.AddDamage(20.5);
    healer.AddDamage(-30);
    monster.AddDamage(83.5);
    const auto stage = Stage::CreateStageBoss(50);
    EXPECT_EQ(StageLog(*stage, true, 0, 0, 0, {fighter}, {}).dmgPs, 0);

    stage->time = 8;
    // Over 8 seconds the fighter's attack of 12 gives 1.5, and the healer's 7 adds nothing to it.
    // The negative damage counts as healing: 30 / 8 = 3.75, rounded to 4.
    const StageLog log(*stage, true, 1.234, 0, 0, {fighter, healer}, {monster});
    EXPECT_EQ(std::tuple(log.atkPs, log.dmgPs, log.healPs, log.takeDmgPs), std::tuple(1.5, 2., 4., 10.));
    EXPECT_THAT(ToJsonText(log), testing::AllOf(HasSubstr(R"("type":"StageBoss")"), HasSubstr(R"("gFind":1.23,)"),
                                                HasSubstr(R"("left":[{"heroId":0,)")));
}

TEST_F(RecordsTest, AWorldBossPaysInDecimalArithmetic) {
    // Amounts round up, so 0.3 * 7 = 2.1 pays 3. In doubles 1.1 * 100 lands just above 110, and
    // rounding that up would pay 111. Completion adds half: 110 becomes 165.
    const struct {
        double rate, points;
        bool isCompleted;
        double amount;
    } cases[] = {{1.1, 100, false, 110}, {0.3, 7, false, 3}, {0.3, 7, true, 4}, {1.1, 100, true, 165}};
    WorldBossInfo boss;
    for (const auto& each : cases) {
        boss.jewelRate = each.rate;
        boss.worldBossRank->point = each.points;
        boss.isCompleted = each.isCompleted;
        EXPECT_EQ(boss.GetJewel()->count, each.amount);
    }

    boss.level = 120;
    boss.worldBossRank->killRate = 2.9;
    EXPECT_EQ(boss.GetBossGrade(), 2);
    // Boss and kill rate stay the same here: the grade also follows the level of the player's
    // heroes.
    player().heroes[1]->level = 179;
    EXPECT_EQ(boss.GetBossGrade(), 3);
}

TEST_F(RecordsTest, AWorldBossIsTalliedBeforeItPays) {
    WorldBossInfo boss;
    boss.total = 100;
    boss.killRate = 99.9;
    boss.worldBossRank->point = 1;
    const std::pair<std::chrono::seconds, const char*> countdown[] = {
        {30h, "1일 6시간 후 종료"},   {48h + 5min, "2일 후 종료"}, {2h, "2시간 후 종료"},
        {61min, "1시간 1분 후 종료"}, {59min, "59분 후 종료"},     {40s, "곧 닫힙니다"}};
    for (const auto& [left, text] : countdown) {
        boss.endTime = Now() + left;
        EXPECT_EQ(boss.GetRemainTimeText(), text);
    }
    EXPECT_EQ(boss.GetProgressText(), "섬멸까지 0.1마리 남음");

    // The last countdown row left the end 40 seconds ahead, so this is one second past it and the
    // tally is still running. After 300 more the result stands and the reward opens.
    SkipSeconds(41);
    EXPECT_THAT(boss.GetProgressText(), HasSubstr("결과 집계중..."));
    EXPECT_FALSE(boss.IsNeedReward());
    SkipSeconds(300);
    EXPECT_THAT(boss.GetProgressText(), HasSubstr("섬멸 실패 (0.1마리 남음)"));
    EXPECT_TRUE(boss.IsNeedReward());
    player().worldBossRewardedKeys.push_back(boss.id);
    EXPECT_FALSE(boss.IsNeedReward());
}

TEST_F(RecordsTest, ASeasonTellsItsTime) {
    RankInfo& season = OpenSeason(League::Master);
    season.startTime = Now() + 26h + 5min;
    season.endTime = season.startTime + 49h;
    EXPECT_TRUE(season.IsEnd());
    EXPECT_EQ(season.GetTitle(), "마스터대전 1월 2주차");
    EXPECT_EQ(season.GetTimeText(), "시즌을 준비중입니다. 26시간 5분 후 시작");
    SkipSeconds(26.5 * 3600);
    EXPECT_FALSE(season.IsEnd());
    EXPECT_EQ(season.GetTimeText(), "2일 후 종료");
}

TEST_F(RecordsTest, HigherSkyFloorsBanMoreClasses) {
    using enum Creature::HeroCode;
    std::set<Creature::HeroCode> singles;
    for (int num = 0; num < 20; ++num) {
        RankInfo season, sameSeason;
        // Two season objects with one number must agree, so the bans have to come from the number
        // and the floor, not from a fresh draw.
        season.num = sameSeason.num = num;
        for (int floor = 1; floor <= 100; ++floor) {
            const auto& banned = season.GetSkyBannedHeroes(floor);
            ASSERT_EQ(banned.size(), floor <= 10 ? 0u : floor < 30 ? 1u : floor < 60 ? 2u : 3u);
            ASSERT_NE(banned, std::vector({Healer, Wizard, Shaman}));
            ASSERT_EQ(banned, sameSeason.GetSkyBannedHeroes(floor));
            if (banned.size() == 1) singles.insert(banned[0]);
        }
    }
    EXPECT_EQ(singles.size(), 9u);
    EXPECT_FALSE(singles.contains(Bard));
}

TEST_F(RecordsTest, ALineUpIsACopyDressedByItsLeaguesPresetAndSurvivesTheTripToOthers) {
    const auto ring = GiveEquip("Acc_All_Ring_G3");
    GiveHero("Knight");
    const auto leader = player().heroes[0];
    // Only preset 2 puts the ring on the leader, and the league is pointed at that preset. The
    // entry's copy must wear it while the player's own ring keeps no wearer.
    player().equipStates[2][std::to_string(ring->id)] = std::to_string(leader->id);
    player().equipPvpStateIndexes["TwoTwo"] = 2;

    const auto entry = Rank::CreateAndVerify(OpenSeason(League::TwoTwo, 2));
    ASSERT_EQ(entry->heroList.size(), 2u);
    EXPECT_EQ(entry->GetHeroById(leader->id)->equipDictionarys[EquipBase::Type::Acc]->id, ring->id);
    EXPECT_EQ(ring->equipHeroId, 0);
    EXPECT_TRUE(leader->isFellowshipMode);

    entry->PrepareToServer();
    const auto seenByOthers = DataManager::ConvertJsonToData<Rank>(DataManager::ConvertDataToJson(entry));
    seenByOthers->previousRanks = "not a list";
    seenByOthers->InitFromServer();
    // Without this, two entries left at zero would pass the comparisons below.
    EXPECT_GT(entry->offensivePoint, 0);
    EXPECT_EQ(seenByOthers->offensivePoint, entry->offensivePoint);
    EXPECT_EQ(seenByOthers->defencePoint, entry->defencePoint);

    player().SellHero(leader);
    entry->VerifyAndRebuidPlayerRank();
    EXPECT_EQ(entry->heroList.size(), 1u);
    EXPECT_THAT(entry->equipList, IsEmpty());
}

TEST_F(RecordsTest, TheKingdomBorrowsHeroesWithWhatTheyWear) {
    const auto hero = player().heroes[0];
    const auto ring = GiveEquip("Acc_All_Ring_G3");
    hero->EquipChange(ring, EquipBase::Type::Acc);
    player().SaveEquipState();
    const auto party = Rank::CreateAndVerify(OpenSeason(League::Kingdom));
    // The list holds the player's own hero, not a copy, so the rebuild marks the live hero and his
    // ring.
    party->heroList = {hero};
    party->VerifyAndRebuidPlayerRank();
    EXPECT_EQ(hero->type, Creature::Type::Kingdom);
    EXPECT_TRUE(ring->isKingdom);
    EXPECT_FALSE(OpenSeason(League::Master).CanHero(*party, *hero));

    // Saving while the hero is away must not lose his ring: he has to come back to rest still
    // wearing it.
    player().SaveEquipState();
    party->heroList.clear();
    party->VerifyAndRebuidPlayerRank();
    EXPECT_EQ(hero->type, Creature::Type::Rest);
    EXPECT_FALSE(ring->isKingdom);
    EXPECT_EQ(hero->equipDictionarys[EquipBase::Type::Acc], ring);
}

TEST_F(RecordsTest, AHeroThatLeavesTheKingdomPartyFightsWithItsOwnFiguresAgain) {
    const auto hero = player().heroes[0];
    hero->CalculateAbility();
    const double ownAttack = hero->calAbility.attack;
    const auto party = Rank::CreateAndVerify(OpenSeason(League::Kingdom));
    party->heroList = {hero};
    party->VerifyAndRebuidPlayerRank();
    party->SetBattleBonus(0.8f);
    hero->CalculateAbility();
    EXPECT_GT(hero->calAbility.attack, ownAttack * 1.5);

    party->heroList.clear();
    party->VerifyAndRebuidPlayerRank();
    hero->CalculateAbility();
    // An exact match, so leaving the party has to remove the bonus completely and not merely bring
    // the figure close again.
    EXPECT_EQ(hero->calAbility.attack, ownAttack);
}

TEST_F(RecordsTest, SeasonRewardsAreNamedExactly) {
    EXPECT_EQ(std::dynamic_pointer_cast<Jewel>(RankReward::GetTreasure("Diamond", 100))->count, 100);
    EXPECT_EQ(std::dynamic_pointer_cast<EquipDice>(RankReward::GetTreasure("Arm", 5))->grade, 5);
    EXPECT_EQ(std::dynamic_pointer_cast<GradeBox>(RankReward::GetTreasure("GradeBox", 3))->grade, 3);
    EXPECT_EQ(RankReward::GetTreasure("Arm", 1)->GetName(), "");
    EXPECT_EQ(RankReward::GetTreasure("diamond", 100)->GetName(), "");
}

TEST_F(RecordsTest, AMailPaysOnceAndWaitsForRoomInTheBag) {
    const auto crystals = Mail("Diamond", 100);
    crystals->ReceiveReward();
    crystals->ReceiveReward();
    EXPECT_EQ(player().diamond, 100);

    const auto weapon = Mail("Wpn", 5);
    player().equipMax = 0;
    weapon->ReceiveReward();
    EXPECT_FALSE(weapon->IsReward());
    // Kept to show that the refused mail later hands out this very item and does not roll another.
    const auto offered = std::dynamic_pointer_cast<EquipDice>(weapon->treasure())->GetEquip();
    player().equipMax = 3;
    weapon->ReceiveReward();
    EXPECT_THAT(player().equips, ElementsAre(offered));

    ScreensLink::Installed<FakeScreens> screens;
    auto box = Mail("GradeBox", 3);
    box->ReceiveReward();
    EXPECT_FALSE(screens.payGradeBox);
    // One item is in the bag: a limit of 3 left two free slots, too few for the box, while 4
    // leaves three, which is enough.
    player().equipMax = 4;
    box->ReceiveReward();
    EXPECT_FALSE(box->IsReward());
    // The test lets go of its mail, so the callback has to keep it alive until the payout, which
    // records it as key 3.
    box.reset();
    screens.payGradeBox(3);

    // No treasure matches this value, so a fault is reported, yet the mail is used up and its key
    // 4 recorded.
    Mail("Diamond", 0.5)->ReceiveReward();
    EXPECT_THAT(TakeFaults(), ElementsAre("Unknown Treasure:Diamond value:0.5"));
    EXPECT_THAT(player().mailRewardedKeys, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(player().VerifyProperties());
}

TEST_F(RecordsTest, ThePotionEventStartsAPotionAndEndsOnTime) {
    BattleLink::Installed<FakePotions> battle;
    data().mailEvents["PotionEvent"] = Mail("PotionEvent", 1);
    data().CheckMailEvents();
    // The second check must not start another potion: the remaining time stays 1.
    data().CheckMailEvents();
    EXPECT_TRUE(data().isActivePotionEvent);
    EXPECT_EQ(player().superPotionRemainTime, 1);

    SkipSeconds(3601);
    data().CheckMailEvents();
    EXPECT_FALSE(data().isActivePotionEvent);
    EXPECT_THAT(data().mailEvents, IsEmpty());
}

}  // namespace
