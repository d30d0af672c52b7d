/*
 * Drives the tile action panel from the touch of a button to its effect on purse, unit, messages
 * and stage. The first fixture loads a season map and opens the panel on the player's own cell;
 * its tests cover buying items, faulty fight replies, the back button, the party button and what
 * GuildLink reports. The second fixture brings the battle field, so that a reply can really start
 * a fight. In both, replies and saves need simulated time or frames before their results can be
 * checked.
 */
#include <functional>
#include <utility>

#include "battle/hud/BuyButton.h"
#include "battle/hud/BuyListItem.h"
#include "core/net/NetworkData.h"
#include "engine/scene/Scene.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdItems.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdParty.h"
#include "guild/kingdom/KdTileActionPanel.h"
#include "guild/kingdom/KdUserListItem.h"
#include "guild/kingdom/KingdomMember.h"
#include "model/Jewel.h"
#include "model/UpgradeBase.h"
#include "player/GuildLink.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"
#include "support/battle/BattleFixture.h"
#include "support/core/OnlineFixture.h"
#include "support/core/Widgets.h"

namespace {

using Kind = KdItems::Kind;

/// A guild member whose unit stands in its guild's castle, with the tile panel open on that cell.
class KdTileActionPanelTest : public KingdomMember<OnlineFixture> {
protected:
    KdTileActionPanelTest() {
        // The map must have arrived before the panel is opened, because unit() dereferences the
        // player's entry in it.
        mapData = Scene::Get().CreateNode("KdMapData")->Add<KdMapData>();
        int downloads = 0;
        subscription = mapData->UpdatedDataAction.Subscribe([&downloads] { ++downloads; });
        mapData->LoadSeasonMap(0);
        EXPECT_TRUE(RunUntil([&] { return downloads > 0; }));
        // The callback refers to the local counter, so it has to be dropped before the constructor
        // returns.
        subscription = {};
        panel = Instantiate<KdTileActionPanel>("Prefabs/Kingdom/KdTileActionPanel");
        panel->node().SetActive(true);
        panel->Init({}, unit().GetVector(), {});
    }

    // Looked up anew on each call, since a map update may put another object in the place of the
    // player's unit.
    KdUser& unit() const { return *mapData->myUserInfo; }

    /// Opens the item list and touches the item's price; `whileAsking` runs while the cost question is open.
    void Buy(Kind kind, const std::function<void()>& whileAsking) {
        // The list is opened first, then the item's row is found beneath the panel by the item's
        // code.
        panel->TouchedItemButton();
        Named(KdItems::Code(kind), &panel->node()).Get<BuyListItem>()->buyButton->OnTouched();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_NE(MessageText().find("구매하시겠습니까?"), std::string::npos);
        // Runs after the first check has let the question open and before the answer, so it can
        // break a condition that held at the touch.
        if (whileAsking) whileAsking();
        AnswerMessage(true);
        // The request and the saves it causes must be over before the caller compares purse and
        // levels.
        RunSeconds(3);
        FinishSaves();
    }

    Handle<KdMapData> mapData;
    Handle<KdTileActionPanel> panel;
    Subscription subscription;
};

TEST_F(KdTileActionPanelTest, AnItemIsPaidOnceAndARefusedOneGivesItsPriceAndLevelBack) {
    // The dearest item costs 50, so no case here fails for want of money.
    player().AddJewel(1000, Jewel::Type::Diamond, "", "Test");
    player().AddJewel(1000, Jewel::Type::WorldCoin, "", "Test");
    const struct {
        const char* name;
        Kind kind;
        /// Before the touch, and while the question is open: the map that the player sees may be replaced
        /// meanwhile, and may differ from the server's.
        std::function<void(KdUser&)> before, whileAsking;
        Jewel::Type jewel;
        double price;
        // False means that the purchase ends refused: purse and item level must then be as before,
        // and the box holds the reason.
        bool isUsed;
        std::string box;
    } cases[] = {
        {"sprint", Kind::Sprint, nullptr, nullptr, Jewel::Type::WorldCoin, 10, true, ""},
        // The server knows no fatigue to take away.
        {"potion", Kind::Stamina, [](KdUser& u) { u.fatigue = 50; }, nullptr, Jewel::Type::WorldCoin, 30, false,
         "최신 데이터를 발견하였습니다. 확인 후 다시 시도해 주세요.(102)"},
        // The unit fell while the player answered: the step checks again and sends nothing.
        {"bulk potion", Kind::BulkStamina, [](KdUser& u) { u.fatigue = 50; },
         [](KdUser& u) { u.status = KdUser::Status::Respawn; }, Jewel::Type::Diamond, 50, false,
         "전투 또는 부활 상태에서 할 수 없는 행동입니다."},
        // A reload put the unit back into the castle meanwhile.
        {"portal", Kind::CastlePortal, [](KdUser& u) { ++u.x; }, [](KdUser& u) { --u.x; }, Jewel::Type::Diamond, 30,
         false, "불가능한 행동입니다."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The update comes before the case's own change, which it would otherwise be able to
        // overwrite.
        mapData->UpdateDatas(-1);
        RunSeconds(1);
        if (test.before) test.before(unit());
        // Purse, level and sprint are noted after the case has prepared the unit and before the
        // touch, so the comparison covers the purchase alone.
        const double held = player().GetJewel(test.jewel);
        const auto row = UpgradeBase::Require(KdItems::Code(test.kind));
        const int level = row->currentLevel();
        const int sprint = unit().sprint;
        EXPECT_EQ(KdItems::Row(test.kind, unit())->GetLvUpPrice(), test.price);

        Buy(test.kind, [&] {
            if (test.whileAsking) test.whileAsking(unit());
        });
        // A used sprint must take exactly its price of 10; a refused item must leave the amount as
        // it was, whether nothing was paid or the payment was given back.
        EXPECT_EQ(player().GetJewel(test.jewel), test.isUsed ? held - test.price : held);
        EXPECT_EQ(MessageText(), test.box);
        // The reason is closed here so that the next case does not find it still open.
        if (!test.box.empty()) AnswerMessage(true);
        RunSeconds(1);
        if (test.isUsed) {
            EXPECT_EQ(unit().sprint, sprint + 1);
        } else {
            EXPECT_EQ(row->currentLevel(), level);
        }
        // Whether used or refused, an item must leave no save waiting.
        EXPECT_FALSE(data().IsSaveScheduled());
    }
}

TEST_F(KdTileActionPanelTest, AnAttackReplyWithoutBothEntriesIsNoFight) {
    // An empty entry is enough, since the missing partner alone must stop the fight.
    const auto entry = std::make_shared<Rank>();
    const struct {
        const char* missing;
        JsonMap items;
    } cases[] = {
        {"both", JsonMap().Set("limitTime", 60)},
        {"enemyRank", JsonMap().Set("limitTime", 60).Set("myRank", entry)},
        {"myRank", JsonMap().Set("limitTime", 60).Set("enemyRank", entry)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.missing);
        // The previous round ended with the panel hidden, so it is shown again; otherwise the
        // check that StartFight hides it would prove nothing.
        panel->node().SetActive(true);
        NetworkData reply;
        reply.items = test.items;
        panel->StartFight(reply, KdTileBase::Type::Plains, 5, 0, 0);
        EXPECT_FALSE(panel->node().IsActiveSelf());
        EXPECT_EQ(MessageText(), "알수없는 오류가 발생하였습니다. '설정>오류신고'기능으로 문의메일 부탁드립니다");
        AnswerMessage(true);
    }
}

TEST_F(KdTileActionPanelTest, TheListsGoBackToTheRowsByTheArrowOrTheBackKeyWhichThenClosesThePanel) {
    // Each list is paired with the method that opens it, so both go through the same steps, once
    // with the arrow and once with the key.
    const std::pair<const char*, void (KdTileActionPanel::*)()> kLists[] = {
        {"BuildPanel", &KdTileActionPanel::TouchedBuildButton},
        {"ItemPanel", &KdTileActionPanel::TouchedItemButton},
    };
    const Node& back = Named("Back", &panel->node());
    EXPECT_FALSE(back.IsActiveSelf());
    for (const bool byKey : {false, true}) {
        for (const auto& [list, open] : kLists) {
            ((*panel).*open)();
            ASSERT_TRUE(Named(list, &panel->node()).IsActiveSelf()) << list;
            EXPECT_TRUE(back.IsActiveSelf()) << list;
            if (byKey) {
                // True tells the caller that the panel has used the key press. Here it closes the
                // list and leaves the panel open.
                EXPECT_TRUE(panel->OnPressedBackKey());
            } else {
                panel->TouchedBackButton();
            }
            EXPECT_FALSE(Named(list, &panel->node()).IsActiveSelf()) << list;
            EXPECT_FALSE(back.IsActiveSelf()) << list;
            EXPECT_TRUE(panel->node().IsActiveSelf()) << list;
        }
    }
    // With no list open, the same key now closes the panel itself.
    EXPECT_TRUE(panel->OnPressedBackKey());
    EXPECT_FALSE(panel->node().IsActiveSelf());
}

TEST_F(KdTileActionPanelTest, TheOwnUnitsRowAsksThePanelForTheParty) {
    const auto row = Named("KdOwnUserListItem", &panel->node()).Get<KdUserListItem>();
    row->TouchedDetailButton();
    // The party button belongs to the row's details, so these must be open before it is touched.
    ASSERT_TRUE(row->IsDetailOpen());
    // One step off the castle's cell is enough for the panel to refuse the party choice.
    ++unit().x;
    const_cast<KdActionButton&>(row->organize()).Touch();
    EXPECT_EQ(MessageText(), KdParty::kGoToCastle) << "the party is chosen in the castle only";
    AnswerMessage(true);
}

TEST_F(KdTileActionPanelTest, TheHeroScreensSeeThePanelOpenAndTheUnitInItsCastle) {
    const GuildLink& link = GuildLink::Get();
    EXPECT_TRUE(link.IsKingdomTilePanelOpen());
    EXPECT_TRUE(link.IsInMyCastle());
    // The unit is moved without telling the link, which must therefore judge by the unit's current
    // cell.
    ++unit().x;
    EXPECT_FALSE(link.IsInMyCastle());
    panel->Hide();
    EXPECT_FALSE(link.IsKingdomTilePanelOpen());
}

/// The world scene with its field, and the tile panel over an empty map.
class KdTileActionFight : public BattleFixture {
protected:
    KdTileActionFight() {
        Scene::Get().CreateNode("KdMapData")->Add<KdMapData>();
        panel = Instantiate<KdTileActionPanel>("Prefabs/Kingdom/KdTileActionPanel");
    }

    /// An entry as the server sends it, with its heroes written out.
    static std::shared_ptr<Rank> Entry(bool withHeroes, float bonus) {
        auto entry = std::make_shared<Rank>();
        entry->type = RankInfo::Type::Kingdom;
        // Heroes are added before PrepareToServer, which has to find them in the list to write
        // them out.
        if (withHeroes) entry->heroList.push_back(GiveHero("Knight"));
        entry->PrepareToServer();
        entry->SetBattleBonus(bonus);
        return entry;
    }

    Handle<KdTileActionPanel> panel;
};

TEST_F(KdTileActionFight, OnlyAnEnemyWithAPartyAndABonusAboveMinusOneIsFought) {
    // The limit itself is excluded: a bonus of -0.5 still fights, -1 does not. An empty party is
    // refused even with a bonus of 0.
    const struct {
        const char* name;
        bool withHeroes;
        float bonus;
        bool isFought;
    } cases[] = {
        {"a party", true, 0, true},
        {"a weakened party", true, -0.5f, true},
        {"no party", false, 0, false},
        {"a party that cannot fight", true, -1, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each round starts from an ordinary stage, so a fight begun in an earlier round cannot
        // pass for this one's.
        GoToStage(1);
        NetworkData reply;
        reply.items = JsonMap()
                          .Set("limitTime", 90)
                          .Set("myRank", Entry(true, 0))
                          .Set("enemyRank", Entry(test.withHeroes, test.bonus));
        panel->StartFight(reply, KdTileBase::Type::Snow, 5, 0, 0);
        // The change of stage needs frames to run before the field shows it.
        RunFrames();
        const auto& stage = field().stageInfo;
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->stageType == Stage::StageType::KingdomPvP, test.isFought);
        if (test.isFought) {
            // The time limit comes from the reply, the backdrop from the tile type given to
            // StartFight.
            EXPECT_EQ(stage->limitTime, 90);
            EXPECT_EQ(stage->bgName, KdTileBase::GetBgName(KdTileBase::Type::Snow));
        }
    }
}

}  // namespace
