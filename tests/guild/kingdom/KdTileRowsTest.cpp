#include "core/app/AccountManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdResourceListItem.h"
#include "guild/kingdom/KdStructureListItem.h"
#include "guild/kingdom/KdTileActionHooks.h"
#include "guild/kingdom/KdTileListItem.h"
#include "guild/kingdom/KdUserListItem.h"
#include "guild/kingdom/KingdomFixture.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "support/core/Widgets.h"

namespace {

using Type = KdStructure::Type;
using Status = KdStructure::Status;
using RankType = GuildMember::RankType;

/// A member of guild 7 on a 6 × 6 map of plains that yield 3 food and 1 artifact, with a full treasury.
class KdTileRows : public KingdomFixture {
protected:
    static constexpr int kGuild = 7;
    static constexpr int kRival = 9;

    KdTileRows() {
        MakeMap(6, 22);
        GuildManager& guilds = *GuildManager::Instance();
        guilds.guild->id = kGuild;
        guilds.myMemberInfo->guildId = kGuild;
        SetRank(RankType::Member);
        SetGuildStock(100000);
        mine = MakeUnit(1, kGuild, 0, 0);
        mine->playerId = static_cast<int>(AccountManager::Instance()->account->playerId);
        KdTileActionHooks::hide = [this] { ++hides; };
    }
    ~KdTileRows() override { KdTileActionHooks::hide = nullptr; }

    static void SetRank(RankType rank) { GuildManager::Instance()->myMemberInfo->rank = static_cast<int>(rank); }
    static void GiveParty(bool any) {
        auto entry = std::make_shared<Rank>();
        entry->type = RankInfo::Type::Kingdom;
        if (any) entry->heroList.push_back(GiveHero("Knight"));
        DataManager::Instance()->ranks[RankInfo::Type::Kingdom] = entry;
    }
    static std::shared_ptr<KdResource> MakeResource(KdResource::Type type, int x, int y, double bonus, double remain) {
        auto resource = std::make_shared<KdResource>();
        resource->type = type;
        resource->x = x;
        resource->y = y;
        resource->bonus = bonus;
        resource->remain = remain;
        return resource;
    }
    Handle<KdStructureListItem> StructureRow(std::shared_ptr<KdStructure> structure) {
        const auto row = Instantiate<KdStructureListItem>("Prefabs/Kingdom/KdStructureListItem");
        row->Init(std::move(structure), *mapData, [this](const std::string& name) { actions.push_back(name); });
        return row;
    }
    /// Touches the row's button and says yes to its question, if it asks one.
    std::string Press(KdActionButton& button) {
        actions.clear();
        button.Touch();
        if (!MessageText().empty()) AnswerMessage(true);
        return actions.empty() ? "" : actions.back();
    }

    std::shared_ptr<KdUser> mine;
    std::vector<std::string> actions;
    int hides = 0;
};

TEST_F(KdTileRows, TheTileRowNamesTheTerrainItsYieldsAndItsCell) {
    const auto row = Instantiate<KdTileListItem>("Prefabs/Kingdom/KdTileListItem");
    row->Init(KdTileBase::GetBase(22), {3, 1});
    const Node* within = &row->node();
    EXPECT_EQ(TextOf("name", within), KdTileBase::GetTypeTitle(KdTileBase::Type::Plains));
    EXPECT_EQ(TextOf("foodText", within), "식량 3");
    EXPECT_EQ(TextOf("artifactText", within), "유물 1");
    EXPECT_EQ(TextOf("fatigueText", within), "피로 4");
    EXPECT_EQ(TextOf("windroseText", within), "3-1");
}

TEST_F(KdTileRows, EachStructureTellsWhatItMakesOrSpendsEachTurn) {
    mapData->map[5][0] = mapData->map[5][1] = 31;  // grass: 5 food, no artifact
    const auto castle = MakeStructure(Type::Castle, kGuild, 1, 1);
    const auto farm = MakeStructure(Type::Farm, kGuild, 3, 3);
    farm->stacked = 4;
    const auto mineOnRuin = MakeStructure(Type::Mine, kGuild, 2, 4);
    const auto tower = MakeStructure(Type::WatchT, kGuild, 4, 4);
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
    for (const auto& test : cases) {
        const auto row = StructureRow(test.structure);
        EXPECT_EQ(TextOf("description", &row->node()),
                  KdStructureBase::GetTypeDescription(test.structure->type) + "\n" + test.line);
    }
}

TEST_F(KdTileRows, TheStructureRowOffersWhatTheRulesAllowWithTheReasonWhenItCannot) {
    const auto territory = MakeStructure(Type::Territory, kGuild, 1, 1);
    const auto castle = MakeStructure(Type::Castle, kGuild, 2, 2);
    const auto preview = [](Type type, int x, int y) { return MakeStructure(type, kGuild, x, y, Status::None); };
    const auto built = [](Type type, Status status, int users) {
        auto structure = MakeStructure(type, kGuild, 3, 3, status);
        structure->id = 40;
        structure->userCount = users;
        return structure;
    };
    const auto working = [](KdUser& unit, KdUser::Status status, int target) {
        unit.status = status;
        unit.targetId = target;
    };
    struct Case {
        const char* what;
        std::shared_ptr<KdStructure> structure;
        RankType rank = RankType::Member;
        /// Where the player's unit stands, and how it is.
        Vec2 cell{0, 0};
        std::function<void(KdUser&)> state;
        bool withCastle = true;
        bool shown = true;
        std::string title;
        bool interactive = false;
        std::string sub;
        std::string sent;
    };
    const Case cases[] = {
        {"a rival's farm", MakeStructure(Type::Farm, kRival, 3, 3), RankType::Master, {3, 3}, {}, true, false},
        {"a request, to a sub-master far away",
         built(Type::Farm, Status::Confirm, 0),
         RankType::SubMaster,
         {0, 0},
         {},
         true,
         true,
         "건설승인",
         true,
         "800",
         "Confirm"},
        {"a request, to a member",
         built(Type::Farm, Status::Confirm, 0),
         RankType::Member,
         {3, 3},
         {},
         true,
         true,
         "승인대기",
         false,
         "800",
         ""},
        {"a territory offered off its cell",
         preview(Type::Territory, 1, 0),
         RankType::Member,
         {0, 0},
         {},
         true,
         true,
         "건설신청",
         false,
         "이동필요",
         ""},
        {"a territory offered on its cell",
         preview(Type::Territory, 1, 0),
         RankType::Member,
         {1, 0},
         {},
         true,
         true,
         "건설신청",
         true,
         "111",
         "RequestConfirm"},
        {"a territory offered by the master",
         preview(Type::Territory, 1, 0),
         RankType::Master,
         {1, 0},
         {},
         true,
         true,
         "건설",
         true,
         "111",
         "RequestConfirm"},
        {"a territory of a guild without a castle",
         preview(Type::Territory, 1, 0),
         RankType::Master,
         {1, 0},
         {},
         false,
         true,
         "건설",
         false,
         "0",
         ""},
        {"a build, to a tired unit",
         built(Type::Farm, Status::Build, 1),
         RankType::Member,
         {3, 3},
         [](KdUser& unit) { unit.fatigue = 100; },
         true,
         true,
         "건설",
         false,
         "휴식필요",
         ""},
        {"a build that the unit is on",
         built(Type::Farm, Status::Build, 1),
         RankType::Member,
         {3, 3},
         [&](KdUser& unit) { working(unit, KdUser::Status::Build, 40); },
         true,
         true,
         "중단",
         true,
         "1/3",
         "Cancel"},
        {"a build with room",
         built(Type::Farm, Status::Build, 2),
         RankType::Member,
         {3, 3},
         {},
         true,
         true,
         "건설",
         true,
         "2/3",
         "Build"},
        {"a full farm",
         built(Type::Farm, Status::Work, 3),
         RankType::Member,
         {3, 3},
         {},
         true,
         true,
         "재배",
         false,
         "3/3",
         ""},
        {"a mine, to a unit waiting to come back",
         built(Type::Mine, Status::Idle, 0),
         RankType::Member,
         {3, 3},
         [](KdUser& unit) { unit.status = KdUser::Status::Respawn; },
         true,
         true,
         "채광",
         false,
         "",
         ""},
        {"a mine worked by the unit",
         built(Type::Mine, Status::Work, 1),
         RankType::Member,
         {3, 3},
         [&](KdUser& unit) { working(unit, KdUser::Status::Work, 40); },
         true,
         true,
         "중단",
         true,
         "1/3",
         "Cancel"},
        {"a standing watchtower", built(Type::WatchT, Status::Idle, 0), RankType::Master, {3, 3}, {}, true, false},
    };
    for (const auto& test : cases) {
        SetRank(test.rank);
        *mine = *MakeUnit(1, kGuild, static_cast<int>(test.cell.x), static_cast<int>(test.cell.y));
        if (test.state) test.state(*mine);
        KdMapData::List<KdStructure> structures = {territory};
        if (test.withCastle) structures.push_back(castle);
        if (test.structure->status != Status::None) structures.push_back(test.structure);
        Install(mine, structures);
        const auto row = StructureRow(test.structure);
        KdActionButton& button = row->action();
        ASSERT_EQ(button.node().IsActiveSelf(), test.shown) << test.what;
        if (!test.shown) continue;
        EXPECT_EQ(button.title().GetText(), test.title) << test.what;
        EXPECT_EQ(button.IsInteractive(), test.interactive) << test.what;
        if (test.sub.empty()) {
            EXPECT_FALSE(button.sub().node().IsActiveSelf()) << test.what;
        } else {
            EXPECT_EQ(button.sub().GetText(), test.sub) << test.what;
        }
        EXPECT_EQ(Press(button), test.sent) << test.what;
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, AHintIsGreyAndAnUnaffordablePriceRed) {
    const auto preview = MakeStructure(Type::Territory, kGuild, 1, 0, Status::None);
    Install(mine, {MakeStructure(Type::Territory, kGuild, 1, 1), MakeStructure(Type::Castle, kGuild, 2, 2)});
    const auto away = StructureRow(preview);
    EXPECT_EQ(away->action().sub().GetColor(), KdActionButton::kHintColor);
    EXPECT_FALSE(away->action().subIcon()->node().IsActiveSelf()) << "no price icon beside a hint";

    mine->x = 1;
    SetGuildStock(110);
    const auto poor = StructureRow(preview);
    EXPECT_FALSE(poor->action().IsInteractive());
    EXPECT_EQ(poor->action().sub().GetText(), "111");
    EXPECT_EQ(poor->action().sub().GetColor(), Color::FromBytes(255, 0, 0, 255));
    EXPECT_TRUE(poor->action().subIcon()->node().IsActiveSelf());
}

TEST_F(KdTileRows, APreviewNamesWhatTheCellLacks) {
    mapData->map[5][5] = 31;  // grass: no artifact
    mapData->map[0][5] = 43;  // desert: no food
    const struct {
        std::shared_ptr<KdStructure> structure;
        KdMapData::List<KdResource> resources;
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
    for (const auto& test : cases) {
        Install(mine, {MakeStructure(Type::Castle, kGuild, 2, 2), MakeStructure(Type::Territory, kGuild, 2, 2)}, {},
                test.resources);
        const auto row = StructureRow(test.structure);
        EXPECT_EQ(row->action().node().IsActiveSelf(), test.reason.empty()) << test.reason;
        if (!test.reason.empty()) {
            EXPECT_EQ(TextOf("description", &row->node()), test.reason);
        }
        row->node().Destroy();
    }
}

TEST_F(KdTileRows, OnlyTheMasterDestroysAndTheCastleGoesLast) {
    const auto castle = MakeStructure(Type::Castle, kGuild, 2, 2);
    const auto farAway = MakeStructure(Type::Territory, kGuild, 4, 4);
    Install(mine, {MakeStructure(Type::Territory, kGuild, 2, 2), castle, farAway});
    SetRank(RankType::SubMaster);
    EXPECT_FALSE(StructureRow(castle)->IsDestroyShown());
    EXPECT_FALSE(StructureRow(MakeStructure(Type::Farm, kGuild, 3, 3, Status::None))->IsDestroyShown())
        << "not for a preview";

    SetRank(RankType::Master);
    const auto row = StructureRow(castle);
    ASSERT_TRUE(row->IsDestroyShown());
    Named("DestoryButton", &row->node()).Get<Button>()->Click();
    EXPECT_EQ(MessageText(), "건물과 영토를 모두 철거 후에 실행할 수 있습니다");
    AnswerMessage(true);
    EXPECT_TRUE(actions.empty());

    Install(mine, {MakeStructure(Type::Territory, kGuild, 2, 2), castle});
    Named("DestoryButton", &StructureRow(castle)->node()).Get<Button>()->Click();
    EXPECT_EQ(MessageText(), KdStructureBase::GetTypeName(Type::Castle) + " 건물을 즉시 철거하시겠습니까?");
    AnswerMessage(true);
    EXPECT_EQ(actions, std::vector<std::string>{"Destory"});
}

}  // namespace
