/*
 * Reads the mailbox at chosen times and checks which mails an account gets, in which order and
 * with which ids. Mailbox boils each reply down to reward types and ids, and the tests steer it by
 * moving the shared clock or by inserting rows into the server's tables. Alice logs in before Bob,
 * so the SQL that picks the first account means hers.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

using std::chrono::days;
using std::chrono::hours;

class MailTest : public ServerFixture {
protected:
    MailTest() {
        LogIn(alice);
        LogIn(bob);
    }

    /// The reward types of the mails in the mailbox, newest first, and their ids.
    std::vector<std::string> Mailbox(Client& client, std::vector<int64_t>* ids = nullptr) {
        // Both lists keep the order of the reply. The ids are appended, so a caller passes an
        // empty vector.
        std::vector<std::string> types;
        const Json reply = Call(client, "get_mail_v2.php");
        for (const Json& mail : reply["items"]["mailDatas"]) {
            types.push_back(mail["rewardType"]);
            if (ids) ids->push_back(mail["id"]);
        }
        return types;
    }

    void MoveTo(Time time) { now = time; }
};

TEST_F(MailTest, EveryoneHasTheWelcomeLetterAndTheDaysEventForItsHours) {
    const Time wednesday = now;
    std::vector<int64_t> ids;
    // The event stands first because its id, above nine billion, is higher than that of any stored
    // mail here.
    EXPECT_THAT(Mailbox(alice, &ids), testing::ElementsAre("QuestEvent", "GradeBox"));
    // An event's id is its day's, the same at every look.
    EXPECT_THAT(ids, testing::ElementsAre(testing::Gt(9'000'000'000), 10000001));
    std::vector<int64_t> again;
    Mailbox(bob, &again);
    EXPECT_EQ(again, ids);

    MoveTo(wednesday + days{1});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("GradeBox"));
    // Saturday's event is still there two hours after the fixture's time of day and gone after
    // three. Sunday has another one.
    MoveTo(wednesday + days{3} + hours{2});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("MaterialEvent", "GradeBox"));
    MoveTo(wednesday + days{3} + hours{3});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("GradeBox"));
    MoveTo(wednesday + days{4});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("PotionEvent", "GradeBox"));
}

TEST_F(MailTest, TheWelcomeLetterIsDatedWhenTheAccountBegan) {
    // Forty days lie between the two accounts, so one date shared by all the letters would fail
    // for one of them.
    MoveTo(now.load() + days{40});
    Client newcomer{"newcomer"};
    LogIn(newcomer);
    for (Client* client : {&alice, &newcomer}) {
        const Json mails = Call(*client, "get_mail_v2.php")["items"]["mailDatas"];
        // The welcome letter is the oldest mail and therefore the last in the list.
        EXPECT_EQ(mails.back()["createdTime"], client->stamp) << client->deviceId;
    }
}

TEST_F(MailTest, AnAccountsOwnMailIsForItAloneAndNoIdIsGivenTwice) {
    Mailbox(alice);
    Sql("INSERT INTO mails (account_id, key, title, reward_type, reward_value, created_at, ends_at) "
        "SELECT id, 'gift', '선물', 'Diamond', 100, '2024-01-01T00:00:00Z', '2030-01-01T00:00:00Z' FROM accounts "
        "ORDER BY id LIMIT 1");
    // The gift is dated before the welcome letter and is still listed above it: the order follows
    // the ids, not the dates.
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("QuestEvent", "Diamond", "GradeBox"));
    EXPECT_THAT(Mailbox(bob), testing::ElementsAre("QuestEvent", "GradeBox"));

    // The gift was the newest mail, and still its id is not given again.
    Sql("DELETE FROM mails WHERE key = 'gift'");
    // Without an account_id the mail is for everybody. The deleted gift had 10000002, so this one
    // must get 10000003.
    Sql("INSERT INTO mails (key, title, reward_type, created_at, ends_at) "
        "VALUES ('news', '소식', 'Notice', '2024-01-01T00:00:00Z', '2030-01-01T00:00:00Z')");
    std::vector<int64_t> ids;
    Mailbox(bob, &ids);
    EXPECT_THAT(ids, testing::ElementsAre(testing::_, 10000003, 10000001));
}

TEST_F(MailTest, ASeasonsRewardsAreSentOnceEach) {
    Sql("INSERT INTO season_results (player_id, league, season, rank, rank_rate, next_league, rewards) "
        "SELECT id + 150000, 'Sky', 3, 1, 0.01, '', '[{\"type\":\"Diamond\",\"value\":500},"
        "{\"type\":\"GradeBox\",\"value\":4}]' FROM accounts ORDER BY id LIMIT 1");
    // The first look sends the rewards and the second must add nothing. They are sent in the order
    // of the JSON, Diamond and then GradeBox, so newest first shows them reversed, above the
    // welcome letter's own GradeBox.
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT(Mailbox(alice), testing::ElementsAre("QuestEvent", "GradeBox", "Diamond", "GradeBox"));
    }
    EXPECT_THAT(Sql("SELECT title FROM mails WHERE reward_type = 'Diamond'"), testing::ElementsAre("하늘탑 시즌 보상"));
    EXPECT_THAT(Mailbox(bob), testing::ElementsAre("QuestEvent", "GradeBox"));
}

}  // namespace
}  // namespace server
