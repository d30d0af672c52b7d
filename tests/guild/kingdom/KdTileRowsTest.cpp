/*
 * Checks the rows that a map cell lists: terrain, structures and resources. Each case installs a
 * map around the player's unit, creates the row from its prefab and compares its description, its
 * button and the hint or price beneath. What a button offers depends on rank, cell, fatigue,
 * party, price and neighbouring land, so the case tables vary these one or a few at a time. The
 * map and the unit are in place before a row is created, and the last test changes the unit
 * afterwards to see the row follow.
 */
#include "core/framework/CurrencyConverter.h"
#include "core/net/QZHttpManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdResourceListItem.h"
#include "guild/kingdom/KdTileListItem.h"
#include "guild/kingdom/KdTileRowsFixture.h"

namespace {

TEST_F(KdTileRows, TheTileRowNamesTheTerrainItsYieldsAndItsCell) {
    const auto row = Instantiate<KdTileListItem>("Prefabs/Kingdom/KdTileListItem");
    // Tile code 22 is the plains of the fixture, and the cell is written with x first.
    row->Init(KdTileBase::GetBase(22), {3, 1});
    const Node* within = &row->node();
    EXPECT_EQ(TextOf("name", within), KdTileBase::GetTypeTitle(KdTileBase::Type::Plains));
    EXPECT_EQ(TextOf("foodText", within), "식량 3");
    EXPECT_EQ(TextOf("artifactText", within), "유물 1");
    EXPECT_EQ(TextOf("fatigueText", within), "피로 4");
    EXPECT_EQ(TextOf("windroseText", within), "3-1");
}

TEST_F(KdTileRows, EachStructureTellsWhatItMakesOrSpendsEachTurn) {
    // The map is indexed by x, then y: these are cells (5,0) and (5,1), where two of the rival's
    // territories stand below.
    mapData->map[5][0] = mapData->map[5][1] = 31;  // grass: 5 food, no artifact
    const auto castle = MakeStructure(Type::Castle, kGuild, 1, 1);
    const auto farm = MakeStructure(Type::Farm, kGuild, 3, 3);
    // The stacked amount appears in brackets and is not added to the yield: 3 from the plains and
    // 10 from the oasis make 13.
    farm->stacked = 4;
    // The mine counts artifacts alone: 1 from the plains and 6 from the ruin make 7.
    const auto mineOnRuin = MakeStructure(Type::Mine, kGuild, 2, 4);
    const auto tower = MakeStructure(Type::WatchT, kGuild, 4, 4);
    // Two running grass territories give 5 each, and 5 more food come on top: 15. The plains under
    // the castle and the territory still being built add nothing, or artifacts would not be 0.
    const auto rivalCastle = MakeStructure(Type::Castle, kRival, 4, 1);
    const KdMapData::List<KdResource> resources = {
        MakeResource(KdResource::Type::Oasis, 3, 3, 10, 0),  // used up, and still a bonus
        MakeResource(KdResource::Type::AncientRuin, 2, 4, 6, 20),
    };
    const struct {
        std::shared_ptr<KdStructure> structure;
        std::string line;
    } cases[] = {
        // No running territory: its own tile and 5 food.
        {castle, "턴당 +8식량 +1유물 생산"},
        {farm, "턴당 13생산(누적4)"},
        {mineOnRuin, "턴당 7생산(누적0)"},
        {tower, "턴당 1식량 소모"},
        // Two grass territories, one of them being built still.
        {rivalCastle, "턴당 +15식량 +0유물 생산"},
    };
    Install(mine,
            {MakeStructure(Type::Territory, kRival, 5, 0), MakeStructure(Type::Territory, kRival, 5, 1),
             MakeStructure(Type::Territory, kRival, 4, 0, Status::Build), castle, rivalCastle, farm, mineOnRuin, tower},
            {}, resources);
    // The rows are created after the whole map is installed, because a castle's line depends on
    // the territories around it.
    for (const auto& test : cases) {
        const auto row = StructureRow(test.structure);
        EXPECT_EQ(TextOf("description", &row->node()),
                  KdStructureBase::GetTypeDescription(test.structure->type) + "\n" + test.line);
    }
}

TEST_F(KdTileRows, TheStructureRowOffersWhatTheRulesAllowWithTheReasonWhenItCannot) {
    using Unit = KdUser::Status;
    // The unit stands either far from everything, on the structure's cell or on the cell of the
    // offered territory; the hint to move depends on this.
    const Vec2 home{0, 0};
    const Vec2 onIt{3, 3};
    const Vec2 onOffer{1, 0};
    // It touches the cell (1,0), which gives the offered territory the neighbouring land that it
    // needs.
    const auto territory = MakeStructure(Type::Territory, kGuild, 1, 1);
    const auto castle = MakeStructure(Type::Castle, kGuild, 2, 2);
    // Status None marks a preview, something that could be built here but does not stand on the
    // map yet.
    const auto offered = MakeStructure(Type::Territory, kGuild, 1, 0, Status::None);
    const auto built = [](Type type, Status status, int users) {
        auto structure = MakeStructure(type, kGuild, 3, 3, status);
        // The cases compare this id with the unit's target: 40 means that the unit works on this
        // very structure, 12 that it is busy elsewhere.
        structure->id = 40;
        structure->userCount = users;
        return structure;
    };
    struct Case {
        const char* what;
        std::shared_ptr<KdStructure> structure;
        RankType rank;
        /// Where the player's unit stands, and what it does.
        Vec2 cell;
        // The defaults describe a rested, idle unit without a target, in a guild that has its
        // castle.
        Unit status = Unit::Idle;
        int targetId = 0;
        float fatigue = 0;
        bool withCastle = true;
        // When false, the button must be hidden and the fields below are not compared.
        bool shown = true;
        std::string title;
        bool interactive = false;
        // The small text under the title: a price, a head count or the reason for a refusal, and
        // empty when it is hidden.
        std::string sub;
        // The action name that a press must report, empty if the press must do nothing.
        std::string sent;
    };
    // Three examples of how the values combine. A request shows 800 to both ranks, but the
    // sub-master may confirm it from afar while the member waits. One worker whose target is 40 is
    // offered to stop, with 1/3 beneath. Two workers and a unit with target 12 leave a place free,
    // so building is offered at 2/3.
    const Case cases[] = {
        {"a rival's farm", MakeStructure(Type::Farm, kRival, 3, 3), RankType::Master, onIt, Unit::Idle, 0, 0, true,
         false},
        {"a request, to a sub-master far away", built(Type::Farm, Status::Confirm, 0), RankType::SubMaster, home,
         Unit::Idle, 0, 0, true, true, "건설승인", true, "800", "Confirm"},
        {"a request, to a member", built(Type::Farm, Status::Confirm, 0), RankType::Member, onIt, Unit::Idle, 0, 0,
         true, true, "승인대기", false, "800", ""},
        {"a territory offered off its cell", offered, RankType::Member, home, Unit::Idle, 0, 0, true, true, "건설신청",
         false, "이동필요", ""},
        {"a territory offered on its cell", offered, RankType::Member, onOffer, Unit::Idle, 0, 0, true, true,
         "건설신청", true, "111", "RequestConfirm"},
        {"a territory offered to the master", offered, RankType::Master, onOffer, Unit::Idle, 0, 0, true, true, "건설",
         true, "111", "RequestConfirm"},
        {"a territory of a guild without a castle", offered, RankType::Master, onOffer, Unit::Idle, 0, 0, false, true,
         "건설", false, "0", ""},
        {"a build, to a tired unit", built(Type::Farm, Status::Build, 1), RankType::Member, onIt, Unit::Idle, 0, 100,
         true, true, "건설", false, "휴식필요", ""},
        {"a build that the unit is on", built(Type::Farm, Status::Build, 1), RankType::Member, onIt, Unit::Build, 40, 0,
         true, true, "중단", true, "1/3", "Cancel"},
        {"a build with room", built(Type::Farm, Status::Build, 2), RankType::Member, onIt, Unit::Build, 12, 0, true,
         true, "건설", true, "2/3", "Build"},
        {"a full farm", built(Type::Farm, Status::Work, 3), RankType::Member, onIt, Unit::Idle, 0, 0, true, true,
         "재배", false, "3/3", ""},
        {"a mine, to a unit waiting to come back", built(Type::Mine, Status::Idle, 0), RankType::Member, onIt,
         Unit::Respawn, 0, 0, true, true, "채광", false, "", ""},
        {"a mine worked by the unit", built(Type::Mine, Status::Work, 1), RankType::Member, onIt, Unit::Work, 40, 0,
         true, true, "중단", true, "1/3", "Cancel"},
        {"a standing watchtower", built(Type::WatchT, Status::Idle, 0), RankType::Master, onIt, Unit::Idle, 0, 0, true,
         false},
    };
    for (const auto& test : cases) {
        SetRank(test.rank);
        *mine = *MakeUnit(1, kGuild, static_cast<int>(test.cell.x), static_cast<int>(test.cell.y));
        // The unit has just been overwritten in place, so nothing of the previous case remains in
        // it and the fixture's pointer still leads to the same object.
        mine->status = test.status;
        mine->targetId = test.targetId;
        mine->fatigue = test.fatigue;
        KdMapData::List<KdStructure> structures = {territory};
        if (test.withCastle) structures.push_back(castle);
        // A preview is given to the row alone; on the map it would count as already standing.
        if (test.structure->status != Status::None) structures.push_back(test.structure);
        Install(mine, structures);
        // Created last, after rank, unit and map have the values of the case.
        const auto row = StructureRow(test.structure);
        KdActionButton& button = row->action();
        ASSERT_EQ(button.node().IsActiveSelf(), test.shown) << test.what;
        if (test.shown) {
            EXPECT_EQ(button.title().GetText(), test.title) << test.what;
            EXPECT_EQ(button.IsInteractive(), test.interactive) << test.what;
            EXPECT_EQ(button.sub().node().IsActiveSelf() ? button.sub().GetText() : "", test.sub) << test.what;
            // Pressing also the disabled buttons shows that they report nothing, not merely that
            // they look disabled.
            EXPECT_EQ(PressAndAgree(button), test.sent) << test.what;
        }
        // Removed so that the rows of earlier cases do not pile up in the scene.
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, AHintIsGreyAndAnUnaffordablePriceRed) {
    const auto preview = MakeStructure(Type::Territory, kGuild, 1, 0, Status::None);
    Install(mine, {MakeStructure(Type::Territory, kGuild, 1, 1), MakeStructure(Type::Castle, kGuild, 2, 2)});
    // The unit is still at (0,0) and the offer at (1,0), so the row asks it to move and keeps the
    // price back.
    const auto away = StructureRow(preview);
    EXPECT_EQ(away->action().sub().GetColor(), KdActionButton::kHintColor);
    EXPECT_FALSE(away->action().subIcon()->node().IsActiveSelf()) << "no price icon beside a hint";

    // On the offered cell the reason to move is gone and the price takes its place.
    mine->x = 1;
    // One short of the price of 111, the smallest gap that must disable the button.
    SetGuildStock(110);
    const auto poor = StructureRow(preview);
    EXPECT_FALSE(poor->action().IsInteractive());
    EXPECT_EQ(poor->action().sub().GetText(), "111");
    EXPECT_EQ(poor->action().sub().GetColor(), Color::FromBytes(255, 0, 0, 255));
    EXPECT_TRUE(poor->action().subIcon()->node().IsActiveSelf());
}

TEST_F(KdTileRows, APreviewNamesWhatTheCellLacks) {
    // Again x comes first: the mine is offered at (5,5) and the farm at (0,5), each on a tile
    // without the yield it needs.
    mapData->map[5][5] = 31;  // grass: no artifact
    mapData->map[0][5] = 43;  // desert: no food
    const struct {
        std::shared_ptr<KdStructure> structure;
        KdMapData::List<KdResource> resources;
        // Empty if the cell lacks nothing and the button is offered.
        std::string reason;
    } cases[] = {
        {MakeStructure(Type::Mine, kGuild, 5, 5, Status::None), {}, "지역에 유물 자원이 있어야 합니다"},
        {MakeStructure(Type::Mine, kGuild, 5, 5, Status::None),
         {MakeResource(KdResource::Type::AncientRuin, 5, 5, 5, 30)},
         ""},
        {MakeStructure(Type::Farm, kGuild, 0, 5, Status::None), {}, "지역에 식량 자원이 있어야 합니다"},
        {MakeStructure(Type::Farm, kGuild, 0, 5, Status::None),
         {MakeResource(KdResource::Type::Oasis, 0, 5, 5, 0)},
         "지역에 식량 자원이 있어야 합니다"},
        {MakeStructure(Type::Territory, kGuild, 4, 4, Status::None),
         {},
         "주위 맞닿은 지역에 길드성이나 영토가 있어야 합니다"},
    };
    // The ruin with 30 left makes up for the missing artifacts, but the oasis with nothing left
    // does not make up for the missing food, although its bonus is 5. The territory at (4,4) fails
    // because the guild's land at (2,2) does not touch it.
    for (const auto& test : cases) {
        Install(mine, {MakeStructure(Type::Castle, kGuild, 2, 2), MakeStructure(Type::Territory, kGuild, 2, 2)}, {},
                test.resources);
        const auto row = StructureRow(test.structure);
        // Button and reason exclude each other: if something is lacking, the button goes and the
        // description gives the reason instead.
        EXPECT_EQ(row->action().node().IsActiveSelf(), test.reason.empty()) << test.reason;
        if (!test.reason.empty()) {
            EXPECT_EQ(TextOf("description", &row->node()), test.reason);
        }
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, OnlyTheMasterDestroysAndTheCastleGoesLast) {
    const auto castle = MakeStructure(Type::Castle, kGuild, 2, 2);
    // This second territory is what keeps the castle from being destroyed in the first half.
    const auto farAway = MakeStructure(Type::Territory, kGuild, 4, 4);
    Install(mine, {MakeStructure(Type::Territory, kGuild, 2, 2), castle, farAway});
    SetRank(RankType::SubMaster);
    // A sub-master may confirm requests, yet the destroy button stays hidden from that rank.
    EXPECT_FALSE(StructureRow(castle)->IsDestroyShown());
    EXPECT_FALSE(StructureRow(MakeStructure(Type::Farm, kGuild, 3, 3, Status::None))->IsDestroyShown())
        << "not for a preview";

    SetRank(RankType::Master);
    const auto row = StructureRow(castle);
    // The master sees the button even while the castle cannot go yet; the refusal comes as a
    // message on the click.
    ASSERT_TRUE(row->IsDestroyShown());
    Named("DestoryButton", &row->node()).Get<Button>()->Click();
    EXPECT_EQ(MessageText(), "건물과 영토를 모두 철거 후에 실행할 수 있습니다");
    AnswerMessage(true);
    // Closing the refusal must not report the action.
    EXPECT_TRUE(actions.empty());

    // The territory under the castle remains and does not stand in the way; only the distant one
    // is gone.
    Install(mine, {MakeStructure(Type::Territory, kGuild, 2, 2), castle});
    Named("DestoryButton", &StructureRow(castle)->node()).Get<Button>()->Click();
    EXPECT_EQ(MessageText(), KdStructureBase::GetTypeName(Type::Castle) + " 건물을 즉시 철거하시겠습니까?");
    AnswerMessage(true);
    // Exactly one entry: the refused click before left nothing, and the agreed one reported once.
    EXPECT_EQ(actions, std::vector<std::string>{"Destory"});
}

TEST_F(KdTileRows, TheResourceRowLootsOnlyFromItsCellWithAPartyAndARestedUnit) {
    // A positive number of seconds sets a goal that far ahead; with 0 the goal stays as the record
    // was made.
    const auto oasis = [](KdResource::Status status, double seconds, double remain = 50) {
        auto resource = MakeResource(KdResource::Type::Oasis, 3, 3, 10, remain);
        resource->status = status;
        // Counted from the server's time rather than the local clock.
        if (seconds > 0) resource->goal = AddSeconds(QZHttpManager::ServerNow(), seconds);
        return resource;
    };
    struct Case {
        const char* what;
        std::shared_ptr<KdResource> resource;
        // Zero means that nobody owns the cell, and no territory is installed.
        int territoryOwner = 0;
        bool party = true;
        Vec2 cell{3, 3};
        float fatigue = 0;
        bool shown = true;
        bool interactive = false;
        std::string hint;
    };
    // The player's own land hides the button, a rival's does not. A wait of 250 seconds reads as 5
    // minutes, rounded up. Fatigue of 99.5 still passes and 100 does not. Without a party the
    // button stays usable and asks for one, even though the unit stands at (0,0): the party is
    // judged before the cell.
    const Case cases[] = {
        {"on the guild's own land", oasis(KdResource::Status::Idle, 0), kGuild, true, {3, 3}, 0, false},
        {"being looted", oasis(KdResource::Status::Loot, 0), 0, true, {3, 3}, 0, true, false, ""},
        {"cooling down", oasis(KdResource::Status::Idle, 250), kRival, true, {3, 3}, 0, true, false, "5분"},
        {"without a party", oasis(KdResource::Status::Idle, 0), 0, false, {0, 0}, 0, true, true, "편성필요"},
        {"to a tired unit", oasis(KdResource::Status::Idle, 0), 0, true, {3, 3}, 100, true, false, "휴식필요"},
        {"to a unit on it", oasis(KdResource::Status::Idle, 0), kRival, true, {3, 3}, 99.5f, true, true, ""},
        {"to a unit elsewhere", oasis(KdResource::Status::Idle, 0), 0, true, {2, 3}, 0, true, false, "이동필요"},
        {"used up", oasis(KdResource::Status::Idle, 0, 0), 0, true, {3, 3}, 0, true, false, "자원고갈"},
    };
    for (const auto& test : cases) {
        // Set for each case, since the entry of the previous one would otherwise still count.
        GiveParty(test.party);
        *mine = *MakeUnit(1, kGuild, static_cast<int>(test.cell.x), static_cast<int>(test.cell.y));
        mine->fatigue = test.fatigue;
        KdMapData::List<KdStructure> land;
        if (test.territoryOwner != 0) land.push_back(MakeStructure(Type::Territory, test.territoryOwner, 3, 3));
        Install(mine, land, {}, {test.resource});
        const auto row = Instantiate<KdResourceListItem>("Prefabs/Kingdom/KdResourceListItem");
        // No callback for hiding is needed, as this test does not press the button.
        row->Init(test.resource, {});
        const KdActionButton& button = row->node().GetInChildren<KdActionButton>().operator*();
        // The description is compared in hidden and refused cases too, because the bonus and the
        // remaining amount are shown regardless of the button.
        EXPECT_EQ(TextOf("description", &row->node()), test.resource->GetDescription() +
                                                           "\n식량보너스 +10 / 남은자원 " +
                                                           CurrencyConverter::ToCurrency(test.resource->remain))
            << test.what;
        ASSERT_EQ(button.node().IsActiveSelf(), test.shown) << test.what;
        if (test.shown) {
            EXPECT_EQ(button.IsInteractive(), test.interactive) << test.what;
            EXPECT_EQ(button.sub().node().IsActiveSelf() ? button.sub().GetText() : "", test.hint) << test.what;
        }
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, TheLootButtonFollowsTheUnitAndLootingARivalsLandWarnsOfThePenalty) {
    GiveParty(true);
    const auto ruin = MakeResource(KdResource::Type::AncientRuin, 3, 3, 4, 50);
    // Placed on the ruin's cell beforehand, so that fatigue is the one condition that changes
    // below.
    mine->x = mine->y = 3;
    Install(mine, {MakeStructure(Type::Territory, kRival, 3, 3)}, {}, {ruin});
    const auto row = Instantiate<KdResourceListItem>("Prefabs/Kingdom/KdResourceListItem");
    // Counts how often the row asks for the panel to be hidden.
    row->Init(ruin, [this] { ++hides; });
    auto& button = *row->node().GetInChildren<KdActionButton>();
    RunFrames();
    mine->fatigue = 120;
    // The row is not initialised again, so the change can reach the button only through its own
    // polling; the extra tenth of a second carries the clock past one interval.
    RunSeconds(KdResourceListItem::kPollSeconds + 0.1);
    EXPECT_FALSE(button.IsInteractive());
    EXPECT_EQ(button.sub().GetText(), "휴식필요");

    // The way back matters as well: the button must wake up and the old hint must vanish.
    mine->fatigue = 0;
    RunSeconds(KdResourceListItem::kPollSeconds + 0.1);
    ASSERT_TRUE(button.IsInteractive());
    EXPECT_FALSE(button.sub().node().IsActiveSelf()) << "the hint goes with the reason";
    button.Touch();
    // The last bracket warns of the fatigue penalty, and it is there because the cell belongs to
    // the rival.
    EXPECT_EQ(MessageText(),
              "자원을 약탈하시겠습니까? 약탈한 자원은 소속된 길드의 영토로 운반해야 합니다.\n(획득되는 "
              "자원의 수는 무작위이며 일부는 손실됩니다)\n(이 행동을 하면 일정 시간 동안 피로 페널티를 "
              "받게 됩니다.)");
    AnswerMessage(true);
    EXPECT_EQ(hides, 1) << "the panel goes once the loot is asked for";
}

}  // namespace
