/*
 * Sets up a logged-in player in a new game without a server, on top of the running engine. The
 * order matters: the address and the login are in place and the tables are loaded before the
 * player is reset from them. The destructor takes this down again, since tables and managers are
 * shared by the whole process.
 */
#include "support/core/GameFixture.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "core/app/AccountManager.h"
#include "core/app/GameData.h"
#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "core/net/QZHttpManager.h"
#include "engine/base/Random.h"
#include "platform/files/Files.h"
#include "player/records/Account.h"

namespace {

/// A table that is not shipped is null, as in the server's reply.
JsonMap ReadTables(const std::filesystem::path& folder) {
    nlohmann::ordered_json tables;
    for (const std::string name :
         {"upgradeBases", "skillBases", "equipBases", "runeBases", "creatureBases", "rewardBases", "noticeBases",
          "nameBases", "tipBases", "kdTileBases", "kdStructureBases"}) {
        // A missing file yields the text "null", which parses to a JSON null instead of failing.
        tables[name] = nlohmann::ordered_json::parse(ReadWholeFile(folder / (name + ".json")).value_or("null"));
    }
    return JsonMap(std::move(tables));
}

void PretendLogin() {
    AccountManager& accounts = *AccountManager::Instance();
    accounts.isLogin = true;
    accounts.account->id = accounts.account->playerId = 1;
    accounts.account->name = "1";
    accounts.account->lastLoginTime = accounts.account->oldLastLoginTime = "first login";
}

}  // namespace

GameFixture::GameFixture() : platform({.dataFolder = scratch / "data", .language = "ko"}) {
    // Nothing listens there, so a game that runs on this machine is left alone.
    Settings::Get().UseServer("http://127.0.0.1:1");
    // With the largest int as the default timeout, no pending request fails in the middle of a
    // test.
    QZHttpManager::Instance()->defaultTimeout = std::numeric_limits<int>::max();
    GameManager::PrepareInstance();
    PretendLogin();

    // Being static, the files are read and parsed once per process; each test then loads its
    // definitions from the same parsed copy.
    static const JsonMap tables = ReadTables(ProjectFolder() / "content/tables");
    LoadGameData(tables);
    // The counter is static, so without this the ids would depend on the tests that ran before.
    Unit::lastCreatedId = 0;
    player().ResetDatas(Player::ResetBaseType::AllReplace);
    // Setup may have drawn numbers since the engine fixture seeded, so seeding again gives the
    // test body a fixed start.
    Random::Seed(1);
}

GameFixture::~GameFixture() {
    // The scene's objects use the platform until they are gone.
    engine.reset();
    DefinitionTables::ClearTables();
}

std::shared_ptr<Equip> GameFixture::GiveEquip(const std::string& code, int sockets) {
    // The code must be in the tables, as at() throws for an unknown one.
    auto equip = std::make_shared<Equip>(*DefinitionTables::equipBases.at(code), 0, Equip::kRoll, sockets, "", true);
    player().AddEquip(equip);
    return equip;
}

std::shared_ptr<Creature> GameFixture::GiveHero(const std::string& code, int grade, int level) {
    auto hero = std::make_shared<Creature>(code, Creature::Side::Left, Creature::Type::Rest, level, grade);
    player().BuyHero(hero);
    return hero;
}

// The whole span falls into a single frame: 3600 seconds here is one large step, while
// RunSeconds(3600) would go through it frame by frame.
void GameFixture::SkipSeconds(double seconds) {
    clock.Advance(seconds);
    engine->RunFrame();
}
