/*
 * Logs devices in through the fixture and checks which account, save and debug flag each later
 * call reaches. LogIn gives a Client the token that Call then sends, so a copy of a Client taken
 * between logins stands for an older session. Accounts are numbered in the order of first logins,
 * from 1, and players from 150001, which the expected ids and the SQL here rely on. The last test
 * closes the server to read its database file as raw bytes.
 */
#include "platform/files/Files.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using AccountTest = ServerFixture;

TEST_F(AccountTest, ADeviceKeepsItsAccountAndStampFromLoginToLogin) {
    EXPECT_EQ(LogIn(alice), Json::parse(R"({"accountId":1, "debug":0, "mode":"", "saveData":null, "playerId":150001,
        "lastLoginTime":"2024-03-06T09:00:00Z", "oldLastLoginTime":"2024-03-06T09:00:00Z", "server":"Global1"})"));
    const Json first = LogIn(bob);
    EXPECT_EQ(first["playerId"], 150002);

    // Five hours on and after a restart the whole reply must still be equal, lastLoginTime
    // included, so the stamp has to come from the stored account and not from the clock.
    now = now.load() + 5h;
    Restart();
    EXPECT_EQ(LogIn(bob), first);
}

TEST_F(AccountTest, OnlyTheLatestTokenOpensTheAccount) {
    Client beforeLogin = alice;
    LogIn(alice);
    Client earlier = alice;
    LogIn(alice);
    // Alice's current token together with bob's device id: a token counts only with the device it
    // was given to.
    Client thief{bob.deviceId, alice.token};

    for (const char* endpoint : {"get_game_datas.php", "set_email.php", "set_push_notification.php",
                                 "save_player_v2.php", "reset_game.php", "get_mail_v2.php", "get_rankInfos_v4.php",
                                 "set_rank_v6.php", "get_world_boss_infos.php", "set_world_boss_info.php"}) {
        for (Client* client : {&beforeLogin, &earlier, &thief}) {
            EXPECT_EQ(Call(*client, endpoint)["errorCode"], 4) << endpoint;
        }
    }
    // Also when the body is larger than one without a login may be.
    const Json large = {{"saveData", Player({{"userName", std::string(100'000, 'x')}})},
                        {"lastLoginTime", earlier.stamp}};
    EXPECT_EQ(Call(earlier, "save_player_v2.php", large)["errorCode"], 4);
    // The refused calls above must not have ended alice's own session.
    EXPECT_EQ(Call(alice, "get_mail_v2.php")["errorCode"], 0);
}

TEST_F(AccountTest, NothingInTheBodyReachesAnotherPlayersSave) {
    const std::string playerId = LogIn(alice, "alice-social")["playerId"].dump();
    Save(alice, Player({{"gold", 5}}));

    EXPECT_EQ(LogIn(bob, "alice-social", playerId)["saveData"], nullptr);
    EXPECT_EQ(Call(bob, "login_v2.php", {{"account", {{"deviceId", alice.deviceId}}}})["errorCode"], 400);

    // Bob logged in second, so his account is 2. As a debug account he is given alice's save by
    // naming her player id, but what he then saves must not land in hers, which keeps its 5 gold.
    Sql("UPDATE accounts SET is_debug = 1 WHERE id = 2");
    EXPECT_EQ(LogIn(bob, "", playerId)["saveData"], Player({{"gold", 5}}));
    Save(bob, Player({{"gold", 6}}));
    EXPECT_EQ(LogIn(alice)["saveData"], Player({{"gold", 5}}));
}

TEST_F(AccountTest, OnlyTheOperatorMakesADebugAccountWhateverTheBodySays) {
    // The fixture's logins say "debug": 1 of themselves.
    EXPECT_EQ(LogIn(alice)["debug"], 0);
    server->MakeDeveloper(alice.deviceId);
    // Bob has not logged in yet at this point, unlike alice.
    server->MakeDeveloper(bob.deviceId);
    EXPECT_EQ(LogIn(alice)["debug"], 1);
    EXPECT_EQ(LogIn(bob)["debug"], 1) << "an account that did not exist yet is made";
    Client carol{"carol-device"};
    EXPECT_EQ(LogIn(carol)["debug"], 0);
}

TEST_F(AccountTest, AnotherSocialIdOnTheSameDeviceIsRefusedAndRevokesNothing) {
    LogIn(alice, "first");
    const Json account = {{"deviceId", alice.deviceId}, {"socialId", "second"}};
    EXPECT_EQ(Call(alice, "login_v2.php", {{"account", account}})["errorCode"], 101);
    // Alice still holds the token of her first login, so a refused login must not have replaced
    // it.
    EXPECT_EQ(Call(alice, "get_mail_v2.php")["errorCode"], 0);
}

TEST_F(AccountTest, TheFileHoldsTextsAsSentButNoCredential) {
    LogIn(alice);
    // The quote would end an SQL string if the text were pasted into a statement instead of bound.
    const std::string email = "a'); DROP TABLE accounts; --";
    Call(alice, "set_email.php", {{"email", email}});
    Call(alice, "set_push_notification.php", {{"notificationId", "user"}, {"notificationToken", nullptr}});
    // In SQL, || with a null gives null, so this one row also shows that both columns were filled.
    EXPECT_THAT(Sql("SELECT email || notification_id FROM accounts"), ElementsAre(email + "user"));

    server.reset();
    const std::string file = ReadWholeFile(options.dataFolder / "server.db").value();
    // Finding the email proves that plain text can be found in these bytes; without it the two
    // searches below would pass on an empty file too.
    EXPECT_NE(file.find(email), std::string::npos);
    EXPECT_EQ(file.find(alice.token), std::string::npos);
    EXPECT_EQ(file.find(alice.deviceId), std::string::npos);
}

}  // namespace
}  // namespace server
