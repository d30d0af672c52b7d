/*
 * Checks the list row that shows one unit of a kingdom tile: its texts, their colours, and the two
 * action buttons that depend on whose unit it is. The offline tests share one path: set the
 * player's party where it matters, build units, install them in the map data, instantiate the row
 * prefab, call Init, open the detail and read the child nodes by name. The buttons are judged
 * twice, by their interactive state and by whether a touch reaches the callback given to Init. The
 * last test runs logged in, because the detail of another player's unit waits for an entry from
 * the server.
 */
#include "core/net/QZHttpManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdTileRowsFixture.h"
#include "guild/kingdom/KdUserListItem.h"
#include "guild/kingdom/KingdomMember.h"
#include "screens/heroes/heroes/CreatureIcon.h"
#include "support/core/OnlineFixture.h"

namespace {

TEST_F(KdTileRows, TheUnitRowShowsNameCargoAndStatusAndNoButtonsForAGuildmate) {
    GiveParty(true);
    auto mate = MakeUnit(2, kGuild, 0, 0);
    // The tags are part of the name, and the row has to show them literally instead of reading
    // them as markup.
    mate->name = "<b>Mara</b>";
    // A fraction above .5 tells cutting off from rounding: 100.7 has to read "100", not "101".
    mate->fatigue = 100.7f;
    mate->food = 12;
    mate->exp = 12345;
    mate->rank = static_cast<int>(RankType::Officer);
    auto rival = MakeUnit(3, kRival, 0, 0);
    // Chaotic is a time, not a flag. Set 600 seconds ahead of the server's clock, it is still
    // running when the row is drawn, which turns the name red.
    rival->chaotic = SecondsFromNow(600);
    // The mate carries only food and the rival only an artifact, so each Init has to show one
    // cargo text and hide the other.
    rival->artifact = 3;
    Install(mine, {}, {mate, rival});
    const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
    row->Init(mate, {}, {});
    const Node* within = &row->node();
    EXPECT_EQ(Named("userName", within).Get<Text>()->GetText(), "<b>Mara</b>");
    EXPECT_EQ(Named("userName", within).Get<Text>()->GetColor(), Color::FromBytes(195, 163, 80));
    EXPECT_EQ(TextOf("fatigueText", within), "100");
    EXPECT_EQ(Named("fatigueText", within).Get<Text>()->GetColor(), Color::FromBytes(255, 0, 0));
    EXPECT_TRUE(Named("foodText", within).IsActiveSelf());
    EXPECT_FALSE(Named("artifactText", within).IsActiveSelf());
    EXPECT_EQ(TextOf("description", within),
              GuildMember::GetRankTitle(RankType::Officer) + " |  시즌기여도 12,345\n" + mate->GetStatusTitle());
    row->SetDetailPanelActive(true);
    EXPECT_TRUE(row->IsDetailOpen());
    EXPECT_FALSE(Named("DetailButton", within).IsActiveSelf());
    EXPECT_FALSE(row->attack().node().IsActiveSelf());
    EXPECT_FALSE(row->organize().node().IsActiveSelf());

    // The same row is filled a second time, so whatever the mate left behind, such as the open
    // detail, the name's colour and the food text, has to be replaced.
    row->Init(rival, {}, {});
    EXPECT_FALSE(row->IsDetailOpen()) << "another unit closes the detail";
    EXPECT_EQ(Named("userName", within).Get<Text>()->GetColor(), Color::FromBytes(255, 0, 0)) << "chaotic";
    EXPECT_TRUE(Named("artifactText", within).IsActiveSelf());
    EXPECT_FALSE(Named("foodText", within).IsActiveSelf());
}

TEST_F(KdTileRows, TheAttackButtonSaysWhyAFightCannotStartYet) {
    // The defaults describe a fight that can start: a party, an idle and rested unit, and a target
    // on the player's own cell (2, 2).
    struct Case {
        const char* what;
        bool party = true;
        KdUser::Status myStatus = KdUser::Status::Idle;
        float myFatigue = 0;
        int targetAttacker = 0;
        Vec2 targetCell{2, 2};
        bool interactive = false;
        // Empty means that no hint is shown. "defender" and "부활" are keys that the loop below
        // swaps for a unit's status title; other texts are compared as they stand.
        std::string hint;
    };
    // The first case also puts the target on another cell, so it shows that the missing party is
    // named before the distance, and that the button can still be touched then. The last two cases
    // mark the edge of tiredness: fatigue 99 may fight, 100 may not.
    const Case cases[] = {
        {"without a party", false, KdUser::Status::Idle, 0, 0, {4, 4}, true, "편성필요"},
        {"while coming back", true, KdUser::Status::Respawn, 0, 0, {2, 2}, false, "부활"},
        {"against a unit under attack", true, KdUser::Status::Idle, 0, 5, {2, 2}, false, "defender"},
        {"from another cell", true, KdUser::Status::Idle, 0, 0, {3, 2}, false, "이동필요"},
        {"when tired", true, KdUser::Status::Idle, 100, 0, {2, 2}, false, "휴식필요"},
        {"when all is well", true, KdUser::Status::Idle, 99, 0, {2, 2}, true, ""},
    };
    std::shared_ptr<KdUser> attacked;
    for (const auto& test : cases) {
        GiveParty(test.party);
        *mine = *MakeUnit(1, kGuild, 2, 2);
        // Status and fatigue are set after the copy above, which overwrites the whole unit and so
        // clears what the previous case left.
        mine->status = test.myStatus;
        mine->fatigue = test.myFatigue;
        auto rival = MakeUnit(3, kRival, static_cast<int>(test.targetCell.x), static_cast<int>(test.targetCell.y));
        rival->attacker = test.targetAttacker;
        Install(mine, {}, {rival});
        const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
        row->Init(rival, [&](std::shared_ptr<KdUser> user) { attacked = std::move(user); }, {});
        row->SetDetailPanelActive(true);
        const KdActionButton& button = row->attack();
        ASSERT_TRUE(button.node().IsActiveSelf()) << test.what;
        EXPECT_FALSE(row->organize().node().IsActiveSelf()) << test.what;
        EXPECT_EQ(button.IsInteractive(), test.interactive) << test.what;
        // The titles are taken from the very units of this case, as they depend on the state set
        // above.
        const std::string hint = test.hint == "defender" ? rival->GetStatusTitle()
                                 : test.hint == "부활"   ? mine->GetStatusTitle()
                                                         : test.hint;
        // A hidden sub text counts as empty, whatever string it may still hold.
        EXPECT_EQ(button.sub().node().IsActiveSelf() ? button.sub().GetText() : "", hint) << test.what;
        // Cleared before the touch, or the rival of an earlier case could be mistaken for an
        // answer to this one.
        attacked = nullptr;
        // A button that is not interactive has to swallow the touch and leave the callback
        // uncalled. The cast is needed because the reference above is const while Touch is called
        // on a mutable button.
        const_cast<KdActionButton&>(button).Touch();
        EXPECT_EQ(attacked, test.interactive ? rival : nullptr) << test.what;
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, TheOwnUnitChoosesItsPartyOnlyInTheCastle) {
    GiveParty(true);
    const auto castle = MakeStructure(Type::Castle, kGuild, 2, 2);
    struct Case {
        Vec2 cell;
        KdUser::Status status;
        bool interactive;
        bool hinted;
    };
    // The castle stands on (2, 2). Away from it the button still answers a touch but carries a
    // hint; in the castle an idle unit gets no hint; a moving unit gets a hint and a dead button,
    // even on the castle's cell.
    const Case cases[] = {
        {{0, 0}, KdUser::Status::Idle, true, true},
        {{2, 2}, KdUser::Status::Idle, true, false},
        {{2, 2}, KdUser::Status::Move, false, true},
    };
    for (const auto& [cell, status, interactive, hinted] : cases) {
        *mine = *MakeUnit(1, kGuild, static_cast<int>(cell.x), static_cast<int>(cell.y));
        // The unit made above has no player id of its own. With the account's id the row takes it
        // for the player's, and the detail opens within the touch, without waiting for a reply.
        mine->playerId = static_cast<int>(AccountManager::Instance()->account->playerId);
        mine->status = status;
        Install(mine, {castle});
        const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
        int organized = 0;
        row->Init(mine, {}, [&] { ++organized; });
        row->TouchedDetailButton();
        ASSERT_TRUE(row->IsDetailOpen()) << "the own entry needs no request";
        const KdActionButton& button = row->organize();
        EXPECT_TRUE(button.node().IsActiveSelf());
        EXPECT_FALSE(row->attack().node().IsActiveSelf());
        EXPECT_EQ(button.IsInteractive(), interactive) << EnumName(status);
        EXPECT_EQ(button.sub().node().IsActiveSelf(), hinted) << EnumName(status);
        // Only the case away from the castle fixes the wording; for the moving unit it is enough
        // that some hint is visible.
        if (cell.x == 0) {
            EXPECT_EQ(button.sub().GetText(), "이동필요");
        }
        const_cast<KdActionButton&>(button).Touch();
        EXPECT_EQ(organized, interactive ? 1 : 0) << EnumName(status);
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, TheOwnDetailFollowsThePartyAsItChanges) {
    GiveParty(false);
    Install(mine, {MakeStructure(Type::Castle, kGuild, 0, 0)});
    const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
    row->Init(mine, {}, {});
    row->TouchedDetailButton();
    // The icons are fetched once and kept, so the checks after the party changes look at the same
    // slots and not at rebuilt ones.
    const auto slots = row->node().GetAllInChildren<CreatureIcon>();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots.front()->creature, nullptr);

    GiveParty(true);
    // Raising the event is the only prompt the row gets: there is no second Init and no new touch
    // on the detail button.
    Player::UpdatedRankEvent();
    EXPECT_NE(slots.front()->creature, nullptr) << "the party picked in the castle shows at once";
    EXPECT_EQ(slots.front()->creature->battleBonus, 0.5f) << "with the castle's bonus";
}

TEST_F(KdTileRows, TheBattleBonusReadsAsAFlooredPercentageInItsColour) {
    struct Case {
        float fatigue;
        int rank;
        std::string text;
        Color colour;
        float rotation;
    };
    // Fatigue 25 alone reads -25%, in red and with the icon turned by 180 degrees. Zero has a
    // colour of its own and leaves the icon upright. In the last case the Master rank outweighs
    // fatigue 5, leaving 25% in green.
    const Case cases[] = {
        {25, 0, "-25%", Color::FromBytes(255, 0, 0), 180},
        {0, 0, "0%", Color::FromBytes(226, 213, 193), 0},
        {5, static_cast<int>(RankType::Master), "25%", Color::FromBytes(0, 255, 0), 0},
    };
    for (const auto& test : cases) {
        auto rival = MakeUnit(3, kRival, 4, 4);
        rival->fatigue = test.fatigue;
        rival->rank = test.rank;
        Install(mine, {}, {rival});
        const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
        row->Init(rival, {}, {});
        row->SetDetailPanelActive(true);
        const Node* within = &row->node();
        EXPECT_EQ(TextOf("bonusText", within), test.text);
        EXPECT_EQ(Named("bonusText", within).Get<Text>()->GetColor(), test.colour) << test.text;
        // The offensive points take the bonus's colour even while their number is still 0.
        EXPECT_EQ(Named("offensiveText", within).Get<Text>()->GetColor(), test.colour) << test.text;
        EXPECT_EQ(Named("bonusIcon", within).LocalRotation(), test.rotation) << test.text;
        EXPECT_EQ(TextOf("offensiveText", within), "0") << "no entry fetched yet";
        row->node().Destroy();
    }
}

/// A member of a computer guild, talking to the server.
class KdUserRowOnline : public KingdomMember<OnlineFixture> {
protected:
    // The base constructor has already logged in and joined the guild when this runs. The map data
    // is only created here; no map is loaded into it.
    KdUserRowOnline() { Scene::Get().CreateNode("KdMapData")->Add<KdMapData>(); }
};

TEST_F(KdUserRowOnline, AUnitWithoutAnEntryShowsNoPointsAndNoHeroes) {
    // The unit is never installed in the map data, and its ids are made up so that the server
    // finds no entry for the player.
    auto stranger = std::make_shared<KdUser>();
    stranger->id = 77;
    stranger->guildId = 424242;
    stranger->playerId = 987654;
    const auto row = Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem");
    row->Init(stranger, {}, {});
    row->TouchedDetailButton();
    ASSERT_TRUE(RunUntil([&] { return row->IsDetailOpen(); })) << "the server's 101 still opens the detail";
    EXPECT_EQ(TextOf("offensiveText", &row->node()), "0");
    EXPECT_EQ(TextOf("defenceText", &row->node()), "0");
    const auto slots = row->node().GetAllInChildren<CreatureIcon>();
    // The count is asserted first, because the loop below would pass on an empty list without
    // checking a single slot.
    ASSERT_EQ(slots.size(), 4u);
    for (const auto& slot : slots) EXPECT_EQ(slot->creature, nullptr);
    // The refusal is absorbed by the row: no message box may appear for it.
    EXPECT_TRUE(MessageText().empty());
}

}  // namespace
