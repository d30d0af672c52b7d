/*
 * Covers saving and loading a player: the round trip, the choice between server and local copy,
 * damaged saves, migrations, and records with unknown codes. Most tests take the text from Save,
 * alter it as JSON and pass it to the Load helper, which imitates a fresh start and names the copy
 * that was used. The account, its server settings and the unit id counter are shared state, which
 * the tests set directly.
 */
#include <nlohmann/json.hpp>

#include "core/app/AccountManager.h"
#include "model/RuneDice.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "player/QZLog.h"
#include "player/records/Account.h"
#include "player/stage/Dungeon.h"
#include "player/stage/StageLog.h"
#include "support/core/GameFixture.h"

using testing::HasSubstr;

namespace {

using Json = nlohmann::ordered_json;

class LoadTest : public GameFixture {
protected:
    // Local copies need the server's permission, so it is granted before each test.
    LoadTest() { AllowLocalCopy("true"); }

    static Account& account() { return *AccountManager::Instance()->account; }
    static void AllowLocalCopy(const char* setting) {
        AccountManager::Instance()->serverAdminSettings["EnableLocalData"] = setting;
    }

    /// As a new run of the game would; says which copy was taken.
    std::string Load(const std::string& serverSave, const std::string& localCopy = "") {
        data().player = std::make_shared<Player>();
        // A new process counts ids from zero. Without this, ids left over from the previous player
        // would hide a load that forgets to restore the counter.
        Unit::lastCreatedId = 0;
        account().saveData = serverSave;
        platform.preferences.SetString("ID1", localCopy);
        bool isLocal = false;
        // The flag is consulted only after Load has succeeded; otherwise there was nothing to
        // take.
        return !data().Load(isLocal) ? "none" : isLocal ? "local" : "server";
    }

    static std::string Patched(const std::string& document, const Json& changes) {
        Json json = Json::parse(document);
        // A merge patch changes only the named members, but replaces arrays whole and would remove
        // a member set to null.
        json.merge_patch(changes);
        return json.dump();
    }
};

TEST_F(LoadTest, ARichPlayerComesBackUnchangedAndDressed) {
    // A huge value with no short decimal form, which comes back unchanged only if it is written
    // with full precision.
    player().ResetJewel(1e200 / 3);
    player().AddJewel(7, Jewel::Type::PetPiece, "Fox", "Test");
    player().ClearStage(1234);
    player().GetStage(1234);
    player().GetRandSeed("Sky", 1);
    player().AddRune(std::make_shared<RuneDice>(3, 3, 1.f, "Test"));
    player().AddStageLog(std::make_shared<StageLog>(
        *player().GetStage(50), true, 1, 2, 3, std::vector{BattleLog(*player().heroes[0])}, std::vector<BattleLog>{}));
    player().weekDungeonRewards = {DayOfWeek::Friday};
    // 2^60 + 1 does not fit a double exactly, so a key that passed through one would come back
    // changed.
    player().VerifyAction([] { player().mailRewardedKeys = {(int64_t{1} << 60) + 1}; });
    const auto knight = GiveHero("Knight", 6, 300);
    const auto sword = GiveEquip("Wpn_LongSwd_Saber_G6", 2);
    player().UseRune(false, "Rune20");
    sword->InsertRune("Rune20");
    knight->EquipChange(sword, EquipBase::Type::Wpn);
    knight->EquipChange(GiveEquip("Pet_All_Fox_G4"), EquipBase::Type::Pet);
    player().SaveEquipState();
    const std::string document = data().Save();
    // Stages fetched through GetStage are not part of the save.
    EXPECT_FALSE(Json::parse(document).contains("stages"));
    EXPECT_TRUE(DataManager::ConvertJsonToData<Player>(document)->VerifyProperties());

    ASSERT_EQ(Load(document), "server");
    // Comparing the written text covers every saved field at once.
    EXPECT_EQ(DataManager::ConvertDataToJson(player()), document);
    // A successful load uses up the account's copy of the save.
    EXPECT_EQ(account().saveData, "");
    const auto loaded = *std::ranges::find(player().heroes, knight->id, [](const auto& hero) { return hero->id; });
    // The hero must wear the very object in the player's list, not a copy, or later changes to one
    // would miss the other.
    EXPECT_EQ(loaded->equipDictionarys[EquipBase::Type::Wpn], player().equips[0]);
    EXPECT_EQ(loaded->calAbility.attack, knight->calAbility.attack);
}

TEST_F(LoadTest, TheLateGameSaveReadsBackByteForByte) {
    const auto path = FindProgramFolder("resources").parent_path() / "tests/journeys/saves/late-game.json";
    // The file is laid out for people to read; the game writes its own layout, and then the same one every time.
    const auto readThenWrite = [](const std::string& text) {
        return DataManager::ConvertDataToJson(DataManager::ConvertJsonToData<Player>(text));
    };
    const std::string document = readThenWrite(ReadWholeFile(path).value());
    // Guards against an almost empty player, which would also read back identically.
    EXPECT_GT(document.size(), 200'000u);
    EXPECT_EQ(readThenWrite(document), document);
}

TEST_F(LoadTest, TheLocalCopyWinsOnlyWhenItIsWholeAndAheadInEveryWay) {
    const std::string server = Patched(data().Save(), {{"lastCreatedId", 1000}, {"realElapsedTime", 50}});
    // Exactly one ahead in both counters. The cases below take away one advantage at a time.
    const std::string local = Patched(server, {{"lastCreatedId", 1001}, {"realElapsedTime", 51}});
    EXPECT_EQ(Load(server, local), "local");
    // With an empty or unreadable server save, the sound local copy is used.
    EXPECT_EQ(Load("", local), "local");
    EXPECT_EQ(Load("{broken", local), "local");
    // The overwrite mark makes the server's save win even over a local copy that is ahead.
    EXPECT_EQ(Load(Patched(server, {{"overwrite", 1}}), local), "server");
    EXPECT_EQ(Load(server, local.substr(0, local.size() / 2)), "server");
    // One flaw each is enough to refuse the copy. An equal id counter is not ahead, and 0.00005
    // more elapsed time is too little to count. The others change the diamonds, the login time or
    // the version in the text alone.
    for (const Json& flaw : {Json{{"lastCreatedId", 1000}}, Json{{"realElapsedTime", 50.00005}}, Json{{"diamond", 999}},
                             Json{{"lastLoginTime", "other login"}}, Json{{"dataVersion", ""}}}) {
        EXPECT_EQ(Load(server, Patched(local, flaw)), "server") << flaw;
    }

    // The setting is compared exactly, so "True" does not enable local copies.
    AllowLocalCopy("True");
    EXPECT_EQ(Load(server, local), "server");
    AllowLocalCopy("true");
    account().oldLastLoginTime = "login on another device";
    EXPECT_EQ(Load(server, local), "server");
}

TEST_F(LoadTest, ADamagedSaveIsNotTakenForAMissingOne) {
    const std::string document = data().Save();
    EXPECT_EQ(Load(""), "none");
    // Only an empty save counts as missing. A truncated one throws, so the caller cannot confuse
    // the two.
    EXPECT_THROW(Load(document.substr(0, document.size() / 2)), UnreadableSave);
    // Valid JSON with a wrong type inside counts as damaged too.
    EXPECT_THROW(Load(Patched(document, {{"heroes", 5}})), UnreadableSave);
    EXPECT_NE(player().lastLoginTime, account().lastLoginTime);
}

TEST_F(LoadTest, UnitsMadeByAMigrationGetUnusedIds) {
    player().AddLog("Diamond", 1, "Test", true);
    // The old version makes migrations create units during the load. The helper has set the
    // counter to 0, so it must be raised to the saved 5000 before they run, or the new units would
    // take ids already in use.
    ASSERT_EQ(Load(Patched(data().Save(), {{"lastCreatedId", 5000}, {"dataVersion", "1.8.0"}})), "server");
    for (const auto& pet : player().petsInStore) EXPECT_GT(pet->id, 5000);
    EXPECT_GE(Unit::lastCreatedId, player().skinsInStore.back()->id);

    player().AddLog("Diamond", 1, "Test", true);
    EXPECT_EQ(player().logs.size(), 2u) << "The server already has the first entry";

    // Units made earlier in this run keep their ids too.
    const std::string document = data().Save();
    // The Load helper would reset the counter, so DataManager is called directly. The save's lower
    // counter must not pull 9000 down.
    Unit::lastCreatedId = 9000;
    account().saveData = document;
    bool isLocal = false;
    ASSERT_TRUE(data().Load(isLocal));
    EXPECT_GE(Unit::lastCreatedId, 9000);
}

TEST_F(LoadTest, AnUnknownItemLeavesItsHeroWithoutTouchingWhatElseHeWears) {
    const auto hero = player().heroes[0];
    const auto ring = GiveEquip("Acc_All_Ring_G3");
    hero->EquipChange(ring, EquipBase::Type::Acc);
    const auto broken = GiveEquip("Acc_All_Belt_G3"), kept = GiveEquip("Acc_All_Belt_G3");
    for (const auto& crown : {broken, kept}) {
        // Neither crown goes through EquipChange: both carry the hero's id while his accessory
        // slot still holds the ring.
        crown->code = "Acc_All_Crown_G9";
        crown->Init();
        crown->ChangeHeroId(hero->id);
    }

    player().DisassemblyEquip(broken, 1);
    // Removing a crown that names this hero must not clear the slot, since something else is in
    // it.
    EXPECT_EQ(hero->equipDictionarys[EquipBase::Type::Acc], ring);
    player().SellHero(hero);
    // Selling the hero has to release items by their hero id, not just those found in his slots.
    EXPECT_EQ(kept->equipHeroId, 0);
    EXPECT_THAT(TakeFaults(), testing::Each(HasSubstr("Not Found Code")));
}

TEST_F(LoadTest, RecordsThatThisBuildDoesNotKnowArePlayedAroundAndKept) {
    GiveEquip("Acc_All_Ring_G3");
    GiveEquip("Acc_All_Belt_G3");
    Json save = Json::parse(data().Save());
    save["heroes"][1]["creatureCode"] = "Necromancer";
    save["equips"][0]["code"] = "Acc_All_Crown_G9";
    save["equips"][0]["equipHeroId"] = save["heroes"][0]["id"];
    // This belt has no ability values and names a hero who does not exist. Loading must survive
    // the first and clear the second to 0.
    save["equips"][1]["abilityValues"] = Json::array();
    save["equips"][1]["equipHeroId"] = 987654;
    // The state's key is not a number, and index 9 points past the single entry.
    save["equipStates"] = Json::array({{{"no id", "1"}}});
    save["equipStateIndex"] = 9;
    save["equipsInStore"][0]["code"] = "Acc_All_Tiara_G9";

    ASSERT_EQ(Load(save.dump()), "server");
    EXPECT_EQ(player().equips[1]->equipHeroId, 0);
    // These calls walk over the unknown records, which must neither stop them nor be lost before
    // the next save.
    player().SaveEquipState();
    player().MoveHero(player().heroes[1], Creature::Type::Rest);
    player().RefreshHeroStore();
    // Unknown things that the player owns keep their codes in the save, while an unknown shop
    // offer is dropped.
    EXPECT_THAT(data().Save(), testing::AllOf(HasSubstr("Necromancer"), HasSubstr("Acc_All_Crown_G9")));
    EXPECT_THAT(data().Save(), testing::Not(HasSubstr("Acc_All_Tiara_G9"))) << "a shop still sells it";
    EXPECT_THAT(TakeFaults(), testing::Each(HasSubstr("Not Found Code")));
}

}  // namespace
