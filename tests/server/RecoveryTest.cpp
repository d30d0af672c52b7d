/*
 * Covers what ties a player to an account: recommenders, recovery keys, loading an account on
 * another device, the survey and the reset. Accounts are found by the player's name, so the
 * constructor names Alice and Bob before any test runs. A typical path takes a key with KeyOf on
 * one device and enters it with Load on another, then logs both in again to see whose player each
 * one gets.
 */
#include "server/ServerFixture.h"
#include "server/storage/AccountKeys.h"

namespace server {
namespace {

class RecoveryTest : public ServerFixture {
protected:
    RecoveryTest() {
        LogIn(alice);
        LogIn(bob);
        Name(alice, "Alice");
        Name(bob, "Bob");
    }

    // A failed assertion ends only this helper and not the test that called it, though the test is
    // still marked as failed.
    void Name(Client& client, const std::string& name) {
        ASSERT_EQ(Call(client, "set_player_name.php", {{"userName", name}})["errorCode"], 0);
    }
    // Every call makes a new key. With regenerate 0 the earlier ones stay valid, with 1 they are
    // revoked.
    std::string KeyOf(Client& client, int regenerate = 0) {
        return Call(client, "get_account_key.php", {{"regenerate", regenerate}})["items"]["key"];
    }
    // The type "check" only tells whether name and key fit, while "process" moves the device to
    // the account.
    int Load(Client& client, const std::string& type, const std::string& name, const std::string& key) {
        return Call(client, "load_account.php", {{"type", type}, {"userName", name}, {"key", key}})["errorCode"];
    }
    Json Recommend(Client& client, const std::string& name) {
        return Call(client, "set_recommender.php", {{"userName", name}});
    }
};

TEST_F(RecoveryTest, ARecommenderIsEnteredOnceByNameInAnyLetterCase) {
    // A further login of the same device gives the same player, so this just reads the id.
    const int64_t alicePlayerId = LogIn(alice)["playerId"];
    EXPECT_EQ(Recommend(bob, "Bob")["errorCode"], 100);
    EXPECT_EQ(Recommend(bob, "Nobody")["errorCode"], 100);
    EXPECT_EQ(Recommend(bob, "ALICE")["items"]["recommender"], alicePlayerId);
    // Entering the same recommender again is answered like the first time and adds no row.
    const Json repeat = Recommend(bob, "alice");
    EXPECT_EQ(repeat["errorCode"], 0);
    EXPECT_EQ(repeat["items"]["recommender"], alicePlayerId);
    // An unknown name gave 100 above. Now that Bob has a recommender, a different name gives 400.
    EXPECT_EQ(Recommend(bob, "Carol")["errorCode"], 400);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM recommendations"), std::vector<std::string>{"1"});
}

TEST_F(RecoveryTest, ARecommenderIsRewardedForThirtyPlayersAtMost) {
    // The 31st player may still enter Alice, but brings her no reward.
    for (int n = 0; n < 31; ++n) {
        Client fan{"fan-" + std::to_string(n)};
        LogIn(fan);
        ASSERT_EQ(Recommend(fan, "Alice")["errorCode"], 0);
    }
    EXPECT_EQ(Sql("SELECT SUM(is_rewarded) FROM recommendations"), std::vector<std::string>{"30"});
    // Each is a mail of 50 diamonds to the recommender's account.
    EXPECT_EQ(Sql("SELECT COUNT(DISTINCT account_id) || ' ' || COUNT(*) || ' ' || SUM(reward_value) FROM mails "
                  "WHERE key LIKE 'recommended:%' AND reward_type = 'Diamond'"),
              std::vector<std::string>{"1 30 1500.0"});
}

TEST_F(RecoveryTest, KeysAreUnmistakableAndOnlyTheirDigestsAreKept) {
    Client nameless{"nameless"};
    LogIn(nameless);
    // A key is of use only together with a name, so a player without one gets none.
    EXPECT_EQ(Call(nameless, "get_account_key.php", {{"regenerate", 0}})["errorCode"], 100);

    const std::string first = KeyOf(alice);
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(first.find_first_not_of(AccountKeys::kAlphabet), std::string::npos) << first;
    const std::string second = KeyOf(alice);
    EXPECT_NE(first, second);
    // Looks for the key as plain text anywhere in the stored hashes.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM account_keys WHERE key_hash LIKE '%" + first + "%'"),
              std::vector<std::string>{"0"});
    // The first key still works although a second was made after it. Only the regenerated third
    // one ends it.
    EXPECT_EQ(Load(bob, "check", "Alice", first), 0);
    const std::string third = KeyOf(alice, 1);
    EXPECT_EQ(Load(bob, "check", "Alice", first), 102);
    EXPECT_EQ(Load(bob, "check", "alice", third), 0);
}

TEST_F(RecoveryTest, ALoadIsRefusedForAnUnknownOrOwnNameAWrongKeyAndTooManyTries) {
    std::string key = KeyOf(alice);
    std::string lower = key;
    // The cast matters because tolower is undefined for a negative char.
    for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    const struct {
        std::string name, key;
        int code;
    } cases[] = {{"Nobody", key, 101}, {"Bob", KeyOf(bob), 101}, {"Alice", "WRONGKEY", 102}, {"aLiCe", lower, 0}};
    for (const auto& [name, typed, code] : cases) EXPECT_EQ(Load(bob, "check", name, typed), code) << name;

    // Together with the wrong key among the cases these four make five failures. After them even
    // the right key is answered with 102, until 16 minutes have passed.
    for (int failure = 1; failure < 5; ++failure) EXPECT_EQ(Load(bob, "check", "Alice", "WRONGKEY"), 102);
    EXPECT_EQ(Load(bob, "check", "Alice", key), 102);
    now = now.load() + std::chrono::minutes(16);
    EXPECT_EQ(Load(bob, "check", "Alice", key), 0);
}

TEST_F(RecoveryTest, ALoadMovesTheDeviceAndEndsBothLogins) {
    const std::string key = KeyOf(alice);
    const int64_t alicePlayerId = LogIn(alice)["playerId"];
    const int64_t bobPlayerId = LogIn(bob)["playerId"];
    // The copy keeps the token of the login that the load is about to end.
    Client aliceAgain = alice;
    ASSERT_EQ(Load(bob, "process", "Alice", key), 0);

    // The farewell save of the old player is refused, and so is the loaded account's old device.
    EXPECT_EQ(Save(bob, Player({{"topClearStage", 5}}))["errorCode"], 4);
    EXPECT_EQ(Call(aliceAgain, "get_account_key.php", {{"regenerate", 0}})["errorCode"], 4);
    // Bob's device now plays Alice's account, while hers starts a new one that is neither of the
    // old two.
    EXPECT_EQ(LogIn(bob)["playerId"], alicePlayerId);
    const int64_t newPlayerId = LogIn(alice)["playerId"];
    EXPECT_NE(newPlayerId, alicePlayerId);
    EXPECT_NE(newPlayerId, bobPlayerId);
    EXPECT_EQ(
        Sql("SELECT COUNT(*) FROM accounts WHERE retired_at > 0 AND id = " + std::to_string(bobPlayerId - 150000)),
        std::vector<std::string>{"1"});
}

TEST_F(RecoveryTest, TheLoadedAccountsOldDeviceHearsOnceThatItMovedAndStartsANewGame) {
    const std::string moved =
        "이 기기에서 플레이하던 계정을 다른 기기에서 불러왔습니다. 이 기기에서는 새 게임을 시작합니다.\n(암호화 키를 "
        "이용하여 계정을 다시 불러올 수 있습니다)";
    // A device can learn of the move in two ways: by any request while it plays, or by the login
    // at its next start.
    for (const bool isPlaying : {true, false}) {
        SCOPED_TRACE(isPlaying ? "while it plays" : "at its next start");
        const std::string name = isPlaying ? "Player" : "Starter";
        Client device{name};
        const int64_t playerId = LogIn(device)["playerId"];
        Name(device, name);
        Client loader{"loader of " + name};
        LogIn(loader);
        ASSERT_EQ(Load(loader, "process", name, KeyOf(device)), 0);
        // A new start sends the device's id, which a login exchanges for a token.
        if (!isPlaying) device.token = device.deviceId;

        const Json account = {{"deviceId", device.deviceId}, {"socialId", ""}};
        // The login is sent by hand here because its refusal is what the test wants to read.
        const Json told = isPlaying ? Call(device, "get_mail_v2.php", Json::object())
                                    : Call(device, "login_v2.php", {{"account", account}, {"playerId", ""}});
        EXPECT_EQ(told["errorCode"], 4);
        EXPECT_EQ(told["errorMessage"], moved);
        // The message comes once. This login already starts the new game, and the one further down
        // must find the same player again.
        const int64_t newPlayerId = LogIn(device)["playerId"];
        EXPECT_NE(newPlayerId, playerId);
        EXPECT_EQ(Call(device, "get_mail_v2.php", Json::object())["errorCode"], 0);
        EXPECT_EQ(LogIn(device)["playerId"], newPlayerId);
        EXPECT_EQ(LogIn(loader)["playerId"], playerId);
    }
}

TEST_F(RecoveryTest, TheSurveyIsAnsweredOnceAndResetFreesTheNameAndRevokesTheKeys) {
    EXPECT_EQ(Call(alice, "set_answers.php", {{"answers", "1,3"}})["errorCode"], 0);
    // A second answer is accepted without an error, but the first one is what stays stored.
    EXPECT_EQ(Call(alice, "set_answers.php", {{"answers", "2,2"}})["errorCode"], 0);
    EXPECT_EQ(Sql("SELECT answers FROM survey_answers"), std::vector<std::string>{"1,3"});
    EXPECT_EQ(Call(alice, "set_answers.php", {{"answers", std::string(5000, '1')}})["errorCode"], 400);

    // Makes a key, so that the reset has one to revoke.
    KeyOf(alice);
    ASSERT_EQ(Call(alice, "reset_game.php", {{"lastLoginTime", alice.stamp}})["errorCode"], 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM account_keys"), std::vector<std::string>{"0"});
    // Name asserts success, which shows that the reset has freed Alice's name.
    Name(bob, "Alice");
}

}  // namespace
}  // namespace server
