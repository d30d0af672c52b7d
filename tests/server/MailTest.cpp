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
    EXPECT_THAT(Mailbox(alice, &ids), testing::ElementsAre("QuestEvent", "GradeBox"));
    EXPECT_THAT(ids, testing::ElementsAre(10000002, 10000001));
    EXPECT_THAT(Mailbox(bob), testing::ElementsAre("QuestEvent", "GradeBox"));

    MoveTo(wednesday + days{1});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("GradeBox"));
    MoveTo(wednesday + days{3} + hours{2});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("MaterialEvent", "GradeBox"));
    MoveTo(wednesday + days{3} + hours{3});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("GradeBox"));
    MoveTo(wednesday + days{4});
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("PotionEvent", "GradeBox"));
}

TEST_F(MailTest, AnAccountsOwnMailIsForItAloneAndNoIdIsGivenTwice) {
    Mailbox(alice);
    Sql("INSERT INTO mails (account_id, key, title, reward_type, reward_value, created_at, ends_at) "
        "SELECT id, 'gift', '선물', 'Diamond', 100, '2024-01-01T00:00:00Z', '2030-01-01T00:00:00Z' FROM accounts "
        "ORDER BY id LIMIT 1");
    EXPECT_THAT(Mailbox(alice), testing::ElementsAre("Diamond", "QuestEvent", "GradeBox"));
    EXPECT_THAT(Mailbox(bob), testing::ElementsAre("QuestEvent", "GradeBox"));

    Sql("DELETE FROM mails WHERE key = 'gift'");
    MoveTo(now.load() + days{3});
    std::vector<int64_t> ids;
    Mailbox(alice, &ids);
    EXPECT_EQ(ids.front(), 10000004);
}

}  // namespace
}  // namespace server
