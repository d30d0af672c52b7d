// The rules that the game shows and the server decides by, run on the same world through both: what the game works
// out from what it downloaded is set beside what the server answers.

#include <SQLiteCpp/SQLiteCpp.h>

#include <fmt/format.h>

#include "core/app/AccountManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/QZMsgBox.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KingdomMember.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "protocol/ArenaApi.h"
#include "protocol/GuildApi.h"
#include "protocol/KingdomApi.h"
#include "protocol/Names.h"
#include "screens/meta/NameInput.h"
#include "support/core/OnlineFixture.h"
#include "support/core/Widgets.h"

namespace {

/// In seconds of UTC: the year 9999 has begun.
constexpr int64_t kLastYear = 253370764800;

/// A member of a computer guild and a unit of another guild on the cell of the member's castle, in a world that
/// stands still: nothing has a goal, so nothing moves, turns or fights unless the test has it do so.
class SharedRules : public KingdomMember<OnlineFixture> {
protected:
    SharedRules() : database(scratch / "server" / "server.db", SQLite::OPEN_READWRITE, 2000) {
        mapData = Scene::Get().CreateNode("KdMapData")->Add<KdMapData>();
        Download([this] { mapData->LoadSeasonMap(0); });
        guild = mapData->myUserInfo->guildId;
        castle = mapData->GetMyCastle()->GetVector();
        rival = std::stoi(Sql(fmt::format("SELECT id FROM kingdom_units WHERE guild_id != {} ORDER BY id", guild)));
        rivalGuild = std::stoi(Sql(fmt::format("SELECT guild_id FROM kingdom_units WHERE id = {}", rival)));
        Sql(fmt::format(
            "INSERT OR REPLACE INTO entries (player_id, league, season, line_up, saved_at) VALUES ({}, 'Kingdom', {}, "
            R"('{{"heroes": "[{{\"id\": 1}}]", "equips": "[]", "offensivePoint": 100, "defencePoint": 90}}', ''))",
            AccountManager::Instance()->account->playerId, mapData->season));
        Still();
    }

    /// The first value of the first row, as text.
    std::string Sql(const std::string& sql) {
        SQLite::Statement row(database, sql);
        return row.executeStep() && row.getColumnCount() > 0 ? row.getColumn(0).getString() : "";
    }

    /// Every unit idle and without a goal, the castles' turns stopped, the player's unit and the rival on the castle
    /// and every other unit far away.
    void Still() {
        Sql("UPDATE kingdom_units SET status = 'Idle', goal = 0, start = 0, paths = '', target_id = 0, attacker = 0, "
            "chaotic = 0, fatigue = 0, sprint = 0, x = 0, y = 0");
        Sql("UPDATE kingdom_structures SET goal = 0");
        Sql(fmt::format("UPDATE kingdom_units SET x = {}, y = {} WHERE id IN ({}, {})", X(castle), Y(castle),
                        mapData->myUserInfo->id, rival));
    }

    void Download(const std::function<void()>& start) {
        int downloads = 0;
        const Subscription counting = mapData->UpdatedDataAction.Subscribe([&downloads] { ++downloads; });
        start();
        ASSERT_TRUE(RunUntil([&] { return downloads > 0; }));
    }
    void Download() {
        Download([this] { mapData->UpdateDatas(-1); });
    }

    /// The game's copy of the rival's unit.
    const KdUser& Rival() const {
        const auto found = std::ranges::find(mapData->userDatas, rival, &KdUser::id);
        EXPECT_NE(found, mapData->userDatas.end());
        return **found;
    }
    bool IsRivalSent() const {
        return std::ranges::find(mapData->userDatas, rival, &KdUser::id) != mapData->userDatas.end();
    }

    /// Sends one of the unit's actions and waits for its answer: the reply's items, or the refusal's code.
    NetworkData Act(const std::function<void(std::function<void(const NetworkData&)>)>& send) {
        std::optional<NetworkData> answer;
        send([&answer](const NetworkData& reply) { answer = reply; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value() || !MessageText().empty(); }));
        if (!answer) {
            answer.emplace();
            answer->errorCode = 1;
            AnswerMessage(true);
        }
        RunSeconds(1);
        return *answer;
    }

    void AddStructure(int guildId, const char* type, const char* status, int dx, int dy) {
        Sql(
            fmt::format("INSERT INTO kingdom_structures (season, guild_id, type, status, x, y) VALUES ({}, {}, '{}', "
                        "'{}', {}, {})",
                        mapData->season, guildId, type, status, X(castle) + dx, Y(castle) + dy));
    }
    void SetFood(int guildId, double food) {
        Sql(fmt::format("UPDATE guilds SET food = {} WHERE id = {}", food, guildId));
    }

    static int X(Vec2 cell) { return static_cast<int>(cell.x); }
    static int Y(Vec2 cell) { return static_cast<int>(cell.y); }

    SQLite::Database database;
    Handle<KdMapData> mapData;
    int guild = 0;
    Vec2 castle;
    int rival = 0;
    int rivalGuild = 0;
};

TEST_F(SharedRules, TheBonusThatTheGameShowsIsTheOneThatTheServerFightsWith) {
    // Around the castle: two running watch towers of the rival's guild and one being built, one beyond sight, and one
    // of the player's guild; a territory of the rival's guild under both units.
    AddStructure(rivalGuild, "WatchT", "Idle", 1, 1);
    AddStructure(rivalGuild, "WatchT", "Work", 0, -3);
    AddStructure(rivalGuild, "WatchT", "Build", 1, 0);
    AddStructure(rivalGuild, "WatchT", "Idle", 3, 1);
    AddStructure(rivalGuild, "Territory", "Idle", 0, 0);
    AddStructure(guild, "WatchT", "Idle", 2, 0);
    Sql(fmt::format("UPDATE kingdom_units SET fatigue = 37.5 WHERE id = {}", rival));
    const struct {
        const char* what;
        double playersFood;
        double rivalsFood;
    } cases[] = {
        {"both guilds keep their towers", 40, 40},
        {"the rival's guild has no food", 40, 0.5},
        {"the player's guild has no food", 0, 40},
    };
    for (const auto& [what, playersFood, rivalsFood] : cases) {
        SCOPED_TRACE(what);
        SetFood(guild, playersFood);
        SetFood(rivalGuild, rivalsFood);
        Download();
        ASSERT_TRUE(mapData->IsBonusOnGuildFood(Rival()));
        bool learned = false;
        mapData->RequestGuildStocks([&learned] { learned = true; });
        ASSERT_TRUE(RunUntil([&] { return learned; }));
        const float mine = mapData->GetBattleBonusSum(*mapData->myUserInfo);
        const float theirs = mapData->GetBattleBonusSum(Rival());

        const NetworkData reply =
            Act([&](auto answer) { mapData->RequestAttackAction("Attack", rival, mine, theirs, answer); });
        ASSERT_EQ(reply.errorCode, 0);
        EXPECT_EQ(reply.items.Get<std::shared_ptr<Rank>>(protocol::SetAttackAction::kMyRank)->battleBonus(), mine);
        EXPECT_EQ(reply.items.Get<std::shared_ptr<Rank>>(protocol::SetAttackAction::kEnemyRank)->battleBonus(), theirs);
        Still();
    }
}

TEST_F(SharedRules, AMoveTakesAsLongInTheGameAsOnTheServer) {
    for (const Vec2 offset : {Vec2{1, 0}, Vec2{0, -1}, Vec2{1, 1}, Vec2{-2, 1}, Vec2{3, -3}}) {
        SCOPED_TRACE(fmt::format("{},{}", offset.x, offset.y));
        Download();
        const std::vector<Vec2> path = mapData->FindPath(castle, castle + offset);
        if (path.size() < 2) continue;
        const int seconds = mapData->GetMoveSeconds(path);
        mapData->RequestUserAction("Move", castle, KdMapData::GetPathText(path));
        RunSeconds(2);
        ASSERT_EQ(Sql(fmt::format("SELECT status FROM kingdom_units WHERE id = {}", mapData->myUserInfo->id)), "Move");
        EXPECT_EQ(Sql(fmt::format("SELECT goal - start FROM kingdom_units WHERE id = {}", mapData->myUserInfo->id)),
                  std::to_string(std::max(1, seconds)));
        Still();
    }
}

TEST_F(SharedRules, AUnitThatTheGameShowsWornOutIsOneThatTheServerDoesNotLetMove) {
    Download();
    std::vector<Vec2> path;
    for (const Vec2 offset : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        if (path.size() < 2) path = mapData->FindPath(castle, castle + offset);
    }
    ASSERT_GE(path.size(), 2u);
    for (const double fatigue : {0.0, 99.5, 99.99, 100.0}) {
        SCOPED_TRACE(fatigue);
        Sql(fmt::format("UPDATE kingdom_units SET fatigue = {} WHERE id = {}", fatigue, mapData->myUserInfo->id));
        Download();
        const bool isWornOut = mapData->myUserInfo->IsWornOut();
        mapData->RequestUserAction("Move", castle, KdMapData::GetPathText(path));
        RunSeconds(2);
        if (!MessageText().empty()) AnswerMessage(true);
        EXPECT_EQ(Sql(fmt::format("SELECT status FROM kingdom_units WHERE id = {}", mapData->myUserInfo->id)) == "Move",
                  !isWornOut);
        Still();
    }
}

TEST_F(SharedRules, WhatTheGameSeesAndWhatExposesItAreTheServersSight) {
    // A castle portal takes the unit home only while no other guild sees it.
    Sql(fmt::format("UPDATE kingdom_structures SET x = x + 1 WHERE type = 'Castle' AND guild_id = {}", guild));
    // A chaotic unit is shown to everybody, so that the game knows of it also beyond its sight.
    const struct {
        int dx, dy;
        bool isChaotic;
    } cases[] = {{3, 0, false}, {0, -3, false}, {2, 1, false}, {1, -1, false},  {-1, 2, false},
                 {3, 1, false}, {4, 0, false},  {2, 2, false}, {-2, -2, false}, {-3, 1, false},
                 {1, 3, false}, {3, 1, true},   {4, 0, true},  {2, 2, true},    {-2, -2, true}};
    int compared = 0, exposedAs = 0;
    for (const auto [dx, dy, isChaotic] : cases) {
        SCOPED_TRACE(fmt::format("{},{}{}", dx, dy, isChaotic ? " chaotic" : ""));
        Sql(fmt::format("UPDATE kingdom_units SET x = {}, y = {}, chaotic = {} WHERE id = {}", X(castle) + dx,
                        Y(castle) + dy, isChaotic ? kLastYear : 0, rival));
        Download();
        const Vec2 there = castle + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
        // The game shows the cell of every resource and structure, whoever sees it.
        const bool isLandmark = mapData->GetResource(there) || !mapData->GetAllStructures(there).empty();
        if (!isChaotic && !isLandmark) {
            EXPECT_EQ(IsRivalSent(), mapData->IsVisible(X(there), Y(there)));
        }
        // What the server does not send, the game cannot know of; the two agree on the units that it sends.
        if (!IsRivalSent()) continue;
        ++compared;
        const bool isExposed = mapData->IsExposed();
        exposedAs += isExposed ? 1 : 0;
        std::optional<int> refusal;
        mapData->RequestItemAction("CastlePortal", castle, 0, [&refusal](int code) { refusal = code; });
        RunSeconds(2);
        if (!MessageText().empty()) AnswerMessage(true);
        EXPECT_EQ(refusal == protocol::Code::KingdomNotAllowed, isExposed);
        Still();
    }
    EXPECT_GT(exposedAs, 2);
    EXPECT_GT(compared - exposedAs, 1);
}

/// A player who has no nickname yet and too little progress to found a guild, so that a guild's name is only
/// judged.
class SharedNameRules : public OnlineFixture {};

TEST_F(SharedNameRules, ANameIsJudgedAlikeByTheGameAndTheServerForANicknameAndAGuild) {
    for (const std::string name : {"Lanterns", "12345", "ab", "Two words", "한글이름", "가나다라마바사아자", "Rook7"}) {
        SCOPED_TRACE(name);
        const bool isValid = NameInput::FaultOf(name, protocol::kWidestName) == nullptr;
        std::optional<NetworkData> guildReply, nicknameReply;
        Api::Send<protocol::CreateGuild>({.name = name}, [&](const NetworkData& reply) { guildReply = reply; });
        Api::Send<protocol::SetPlayerName>({.userName = name},
                                           [&](const NetworkData& reply) { nicknameReply = reply; });
        ASSERT_TRUE(RunUntil([&] { return guildReply && nicknameReply; }));
        // A guild's name that passes meets the stage that founding takes.
        EXPECT_EQ(guildReply->errorCode != protocol::Code::NotAvailable, isValid);
        if (!isValid) {
            EXPECT_EQ(guildReply->errorMessage, NameInput::FaultOf(name, protocol::kWidestName));
        }
        EXPECT_EQ(nicknameReply->errorCode == 0, isValid);
    }
}

}  // namespace
