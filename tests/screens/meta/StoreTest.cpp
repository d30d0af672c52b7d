/*
 * Works the store page through its rows and tabs, as a player with 10000 diamonds. A purchase is a
 * touch on the row's button followed by an answer to the question it raises, and the tests compare
 * the balance before and after. Stage progress and bag room are set beforehand, because they
 * decide whether a row asks or refuses.
 */
#include "battle/hud/BuyButton.h"
#include "core/app/AskingStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "model/UpgradeBase.h"
#include "platform/Platform.h"
#include "player/stage/Stage.h"
#include "screens/heroes/equipment/EquipListItem.h"
#include "screens/meta/packs/PackRows.h"
#include "screens/modes/DungeonWeekList.h"
#include "support/battle/BattleFixture.h"
#include "support/core/Widgets.h"

namespace {

using testing::HasSubstr;

class Store : public OnlineBattleFixture {
protected:
    Store() {
        player().AddJewel(10000, Jewel::Type::Diamond, "", "Test");
        Scene::Get().Instantiate("Prefabs/UI/Pages/StorePage", &Named("Pages"));
    }

    static void Touch(std::string_view row) { Named(row).GetInChildren<BuyButton>()->button->Click(); }
    static void Buy(std::string_view row) {
        Touch(row);
        AnswerMessage(true);
    }
    static void Open(std::string_view tab) { Named(tab).Get<Toggle>()->SetOn(true); }
    static void SetBestStage(int stage) {
        player().VerifyAction([stage] { player().topClearStage = stage; });
    }
};

TEST_F(Store, RefusalsChargeNothing) {
    SetBestStage(9);
    // Two free places are too few for the box, which wants three, and for the rune box, which
    // wants six.
    player().equipMax = player().GetEquipCount() + 2;
    const std::pair<const char*, const char*> refusals[] = {
        {"MonsterGold1", "10 스테이지를"}, {"StageWarp", "50 스테이지를"}, {"StoreHeroMax", "최대치에"},
        {"StoreGrade2Box", "3칸 이상"},    {"StoreRuneBox", "6칸 이상"},
    };
    for (const auto& [row, message] : refusals) {
        Touch(row);
        EXPECT_THAT(MessageText(), HasSubstr(message));
        AnswerMessage(true);
    }
    EXPECT_EQ(player().diamond, 10000);

    // Stage 50 is exactly the requirement, so the row that refused at 9 now sells its first level.
    SetBestStage(50);
    Buy("StageWarp");
    EXPECT_EQ(TextOf("titleText", &Named("StageWarp")), "시공간 왜곡술 Lv.1");
}

TEST_F(Store, TheLastLevelOfAGoldTierListsTheNext) {
    SetBestStage(1000);
    // Leaves two purchases until the tier's last level: after the first, the next tier must still
    // be hidden, and after the second it is listed.
    UpgradeBase::Require("MonsterGold1")->LevelUp(18, true);
    Buy("MonsterGold1");
    EXPECT_FALSE(Named("MonsterGold2").IsActive());
    Buy("MonsterGold1");
    EXPECT_TRUE(Named("MonsterGold2").IsActive());
    EXPECT_FALSE(Named("MonsterGold3").IsActive());
}

TEST_F(Store, AVideoPaysWhatTheRowShowedOnceUntilItsTimerEnds) {
    GoToStage(40);
    Touch("StoreFreeGold");
    // The second touch falls within the timer started by the first, so the gold is 100 average
    // kills and not 200.
    Touch("StoreFreeGold");
    EXPECT_DOUBLE_EQ(player().gold, field().stageInfo->GetMonsterGoldAvg() * 100);

    Touch("StoreFreeSuperPotion");
    EXPECT_EQ(player().superPotionRemainTime, 600);
}

TEST_F(Store, PetsAreSoldFromStageFiveHundredAndRestockedForDiamonds) {
    const auto rowCount = [] { return Scene::Get().FindAll<EquipListItem>().size(); };
    SetBestStage(499);
    Open("PetTab");
    RunFrames();
    EXPECT_EQ(rowCount(), 0u);
    EXPECT_TRUE(Named("noEquipPanel").IsActive());

    SetBestStage(500);
    player().petsInStore.clear();
    // The pet tab is already on, so another tab is opened in between to have it switched on again
    // and its content drawn for stage 500.
    Open("ItemTab");
    Open("PetTab");
    // Merely looking at the tab is free. The 50 diamonds go for the restock that follows, which
    // leaves 9950.
    EXPECT_EQ(player().diamond, 10000);
    Buy("StorePetList");
    EXPECT_TRUE(RunUntil([&] { return rowCount() > 0; }));
    EXPECT_EQ(player().diamond, 9950);
}

TEST_F(Store, TheNoAdsPackIsOwnedAtOnceAndHasTheWeekdayDungeonsBuiltAgain) {
    const auto noAds = UpgradeBase::Require("noads");
    // The flag is static and outlives a single test, so it is cleared first to make sure that the
    // grant is what sets it.
    DungeonWeekList::isNeedAllRefresh = false;
    GrantPack(noAds);
    EXPECT_TRUE(IsOwnedPack(*noAds));
    EXPECT_TRUE(DungeonWeekList::isNeedAllRefresh);
}

TEST_F(Store, TheStoresStandInNamesThePackAndItsPriceAndGrantsItOnlyOnYes) {
    Platform::Get().store = std::make_unique<AskingStore>();
    Open("PackTab");
    const auto noAds = UpgradeBase::Require("noads");
    Node& row = Named("noads");
    EXPECT_EQ(TextOf("buyText", &row), "5,500원");
    // The refusal has to come first: once the pack is granted it stays owned, and a no could not
    // be told from a yes any more.
    for (const bool isBought : {false, true}) {
        SCOPED_TRACE(isBought);
        Named("buyButton", &row).Get<Button>()->Click();
        EXPECT_THAT(MessageText(), HasSubstr("VIP 업그레이드\n5,500원\n\n이 기기에는 결제할 스토어가 없어"));
        AnswerMessage(isBought);
        RunSeconds(1);
        EXPECT_EQ(IsOwnedPack(*noAds), isBought);
    }
    EXPECT_EQ(player().money, 0) << "nothing is charged";
}

}  // namespace
