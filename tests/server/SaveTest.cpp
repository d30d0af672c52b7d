/*
 * Drives a running server through signed requests and checks what it replies as well as the rows
 * it leaves in its database file. The constructor logs alice in and uploads one save, so each test
 * starts with one account and one stored save. A test that changes the options has to restart the
 * server for them to count. Where a test alters the file, cuts it or reads what the server's own
 * code writes, it stops the server first.
 */
#include <future>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "platform/codec/Digest.h"
#include "platform/files/Files.h"
#include "server/HeldSyncs.h"
#include "server/ServerFixture.h"
#include "server/storage/Saves.h"
#include "support/platform/FullDisk.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public ServerFixture {
protected:
    // The base class has started the server by now. The login comes first because Save sends the
    // stamp that LogIn takes from the reply.
    SaveTest() {
        LogIn(alice);
        Save(alice, stored);
    }

    // Hangul, a fraction and the indentation of Player make it show if the server hands back
    // anything but the very text it was sent.
    const std::string stored = Player({{"userName", "용사"}, {"gold", 0.1}});
};

TEST_F(SaveTest, AcknowledgesTheNewestLogIdAndKeepsThePreviousSave) {
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992. It stands in the middle,
    // so taking the first or the last id would fail too.
    const Json logs = Json::parse(R"([{"id":7}, {"id":9007199254740993}, {"id":8}])");
    const std::string next = Player({{"logs", logs}, {"lastCreatedId", 3}});
    // The second pass sends the same save again: it gets the same answer, adds no journal rows and
    // does not push the previous save out.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(Save(alice, next)["items"].dump(), R"({"updatedLog":true,"lastCreatedId":9007199254740993})");
    }
    EXPECT_THAT(Sql("SELECT document FROM saves ORDER BY id"), ElementsAre(stored, next));
    EXPECT_THAT(Sql("SELECT count(*) FROM journal"), ElementsAre("3"));

    // Without logs there is nothing to acknowledge. This third save drops the oldest, so two
    // remain.
    const std::string third = Player({{"lastCreatedId", 4}});
    EXPECT_EQ(Save(alice, third)["items"]["updatedLog"], false);
    Restart();
    EXPECT_EQ(LogIn(alice)["saveData"], third);
    EXPECT_THAT(Sql("SELECT document FROM saves ORDER BY id"), ElementsAre(next, third));
}

TEST_F(SaveTest, ALateUploadDoesNotReplaceANewerOneOfTheSameLogin) {
    // Sends a save with the given progress under the current stamp and returns the error code.
    const auto upload = [&](int unitId, double seconds) {
        return Save(alice, Player({{"lastCreatedId", unitId}, {"realElapsedTime", seconds}}))["errorCode"];
    };
    EXPECT_EQ(upload(10, 60.5), 0);
    EXPECT_EQ(upload(10, 60.5), 0);
    // Falling behind in either value is enough: 60.25 is less than 60.5, and below 9 is less than
    // 10. Equal progress passes.
    EXPECT_EQ(upload(10, 60.25), 409);
    EXPECT_EQ(upload(9, 60.5), 409);
    EXPECT_THAT(TextOf(LogIn(alice), "saveData"), HasSubstr("\"lastCreatedId\": 10"));
    // Progress is compared within one login only. The login just above began a new one, so 1 and 0
    // are accepted after 10 and 60.5.
    EXPECT_EQ(upload(1, 0), 0);

    // An old upload that the game sends again, under a new number, is refused, also one that says nothing of its
    // progress.
    const std::string old = Json{{"saveData", stored}, {"lastLoginTime", alice.stamp}}.dump();
    EXPECT_EQ(upload(2, 1), 0);
    // SignedRequest draws a fresh number, so the refusal comes from the progress: 0 and 0 in the
    // old save against 2 and 1.
    EXPECT_EQ(Send(alice, SignedRequest(alice, "save_player_v2.php", old))["errorCode"], 409);
    // Built without Player, which would add both progress members.
    EXPECT_EQ(Save(alice, AsRecord("Datas.Player, Game", {{"gold", 1}}).dump())["errorCode"], 400);
    EXPECT_THAT(TextOf(LogIn(alice), "saveData"), HasSubstr("\"lastCreatedId\": 2"));
}

TEST_F(SaveTest, TheJournalKeepsOnlyItsNewestEntriesAndRefusesHugeOnes) {
    const auto logsFrom = [](int first, int count, size_t bytes) {
        Json logs = Json::array();
        for (int id = first; id < first + count; ++id) logs.push_back({{"id", id}, {"desc", std::string(bytes, 'x')}});
        return logs;
    };
    // Ids 1 to 900, then 901 to 1800. Of these 1800 entries the newest 1000 stay, hence 801.
    for (const int first : {1, 901}) Save(alice, Player({{"logs", logsFrom(first, 900, 1)}}));
    EXPECT_THAT(Sql("SELECT min(id) || '-' || max(id) FROM journal"), ElementsAre("801-1800"));

    // Entries of 15 KiB: about 270 fit the account's share.
    EXPECT_EQ(Save(alice, Player({{"lastCreatedId", 1}, {"logs", logsFrom(2001, 400, 15'000)}}))["errorCode"], 0);
    // 2122 to 2400 are 279 entries with 4,185,000 bytes of text, so here the size ends the journal
    // long before the count of 1000 does.
    EXPECT_THAT(Sql("SELECT min(id) || '-' || max(id) FROM journal WHERE kind = 'transaction'"),
                ElementsAre("2122-2400"));

    // A single entry of 20,000 bytes is refused, though 400 of 15,000 were taken. The whole upload
    // fails and leaves no row behind.
    const std::string huge = Player({{"lastCreatedId", 2}, {"stageLogs", logsFrom(3001, 1, 20'000)}});
    EXPECT_EQ(Save(alice, huge)["errorCode"], 413);
    EXPECT_THAT(Sql("SELECT count(*) FROM journal WHERE kind = 'stage'"), ElementsAre("0"));
}

TEST_F(SaveTest, ASaveIsStoredPackedAndOneThatAnOlderServerStoredAsTextIsStillRead) {
    EXPECT_THAT(Sql("SELECT typeof(document) FROM saves"), ElementsAre("blob"));
    // The server has to let go of the file before the row is changed, and the block closes this
    // connection before the restart.
    server.reset();
    {
        SQLite::Database database(options.dataFolder / "server.db", SQLite::OPEN_READWRITE);
        SQLite::Statement asText(database, "UPDATE saves SET document = ?");
        asText.bind(1, stored);
        asText.exec();
    }
    Restart();
    EXPECT_EQ(LogIn(alice)["saveData"], stored);
    // Sent again, it is still the current save and pushes nothing out.
    EXPECT_EQ(Save(alice, stored)["errorCode"], 0);
    EXPECT_THAT(Sql("SELECT count(*) FROM saves"), ElementsAre("1"));

    // Of two saves in one body, the one that was read is stored.
    const std::string next = Player({{"lastCreatedId", 1}});
    // Written as text because a Json object holds one value per name. The doubled braces are fmt's
    // escape: the first saveData is "{}", which alone would be refused.
    const std::string twice =
        fmt::format(R"({{"saveData":"{{}}","saveData":{},"lastLoginTime":"{}"}})", Json(next).dump(), alice.stamp);
    EXPECT_EQ(Send(alice, SignedRequest(alice, "save_player_v2.php", twice))["errorCode"], 0);
    EXPECT_EQ(LogIn(alice)["saveData"], next);

    // A packed save that no longer unpacks.
    Sql("UPDATE saves SET document = substr(document, 1, length(document) - 4) WHERE typeof(document) = 'blob'");
    EXPECT_EQ(LogIn(alice)["saveData"], Saves::kDamaged);
}

TEST_F(SaveTest, NoSaveIsAcknowledgedBeforeTheDiskHasItAndThoseThatCameMeanwhileShareOneSync) {
    HeldSyncs syncs;
    options.beforeLogSync = syncs.Hook();
    Restart();
    Client carol{"carol-device"};
    for (Client* client : {&alice, &bob, &carol}) LogIn(*client);
    // Held only after the restart and the logins, so that just the uploads below wait.
    syncs.Hold();

    // Save blocks until its reply comes, so each upload needs a thread of its own. The futures are
    // kept, since dropping one would wait for its upload.
    const auto upload = [&](Client& client) {
        return std::async(std::launch::async, [&] { return Save(client, Player({{"lastCreatedId", 1}})); });
    };
    std::vector<std::future<Json>> replies;
    replies.push_back(upload(alice));
    ASSERT_TRUE(syncs.AwaitSyncs(1));
    // While the first sync is held, the others are committed.
    replies.push_back(upload(bob));
    replies.push_back(upload(carol));
    // Four rows are the stored save and the three uploads. The wait ends after about ten seconds
    // at the latest.
    for (int tries = 0; tries < 1000 && Sql("SELECT count(*) FROM saves") != std::vector<std::string>{"4"}; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_THAT(Sql("SELECT count(*) FROM saves"), ElementsAre("4"));
    // The rows can already be read, yet no client has been answered.
    for (auto& reply : replies) EXPECT_EQ(reply.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);

    syncs.Release();
    for (auto& reply : replies) EXPECT_EQ(reply.get()["errorCode"], 0);
    // Stops the server while syncs still exists, because a local goes before the fixture's
    // members. The two syncs are alice's and the one that bob and carol share.
    server.reset();
    EXPECT_EQ(syncs.Count(), 2);
}

TEST_F(SaveTest, ShortOfDiskItTakesSavesButNoNewAccountsOrJournalEntries) {
    // No disk has this much room, so the server counts as short of it from the start.
    options.diskReserveBytes = std::numeric_limits<uint64_t>::max();
    Restart();
    // Call rather than LogIn, which throws when the reply has no stamp. Alice, whose account
    // exists, can still log in.
    EXPECT_EQ(Call(bob, "login_v2.php", {{"account", {{"deviceId", bob.deviceId}}}})["errorCode"], 3);
    LogIn(alice);
    const std::string next = Player({{"lastCreatedId", 1}, {"logs", {{{"id", 5}}}}});
    // The log id is acknowledged although its entry is not kept.
    EXPECT_EQ(Save(alice, next)["items"]["lastCreatedId"], 5);
    EXPECT_EQ(LogIn(alice)["saveData"], next);
    EXPECT_THAT(Sql("SELECT count(*) FROM accounts"), ElementsAre("1"));
    EXPECT_THAT(Sql("SELECT count(*) FROM journal"), ElementsAre("0"));
}

TEST_F(SaveTest, WhatIsNotAPlayerIsRefused) {
    // Besides empty and cut text, these are JSON of the wrong shape, a record of another type, and
    // players with one member of the wrong type.
    const std::string documents[] = {"",
                                     "{}",
                                     "[]",
                                     stored.substr(0, stored.size() - 1),
                                     R"({"__type":"Datas.Rank, Game"})",
                                     Player({{"heroes", 3}}),
                                     Player({{"logs", {{{"id", "x"}}}}})};
    for (const std::string& document : documents) EXPECT_EQ(Save(alice, document)["errorCode"], 400) << document;
    EXPECT_EQ(LogIn(alice)["saveData"], stored);
}

TEST_F(SaveTest, AResetOutdatesTheLocalCopyAndLateUploadsEvenWithinTheSameSecond) {
    const std::string oldStamp = alice.stamp;
    // A body signed for another endpoint, or a reset sent again, resets nothing.
    HttpRequest mail = SignedRequest(alice, "get_mail_v2.php", "{}");
    // The signature covers the file name get_mail_v2.php, so it does not fit the new address.
    mail.url = server->url() + "/wendrel/json/reset_game.php";
    EXPECT_EQ(Send(alice, mail)["errorCode"], -1002);
    const std::string reset = Json{{"lastLoginTime", alice.stamp}}.dump();
    EXPECT_EQ(Send(alice, SignedRequest(alice, "reset_game.php", reset))["errorCode"], 0);
    // Signed anew under its own number, it is refused for its stamp, which the first reset made
    // stale. The upload below fails in the same way.
    EXPECT_EQ(Send(alice, SignedRequest(alice, "reset_game.php", reset))["errorCode"], 4);
    EXPECT_EQ(Save(alice, stored)["errorCode"], 4);

    const Json login = LogIn(alice);
    EXPECT_EQ(login["saveData"], nullptr);
    EXPECT_EQ(login["oldLastLoginTime"], oldStamp);
    // The fixture's clock stands still, so a stamp made from the time alone would come out the
    // same.
    EXPECT_NE(alice.stamp, oldStamp);
    EXPECT_EQ(LogIn(alice)["oldLastLoginTime"], login["lastLoginTime"]);
    // The reset leaves the earlier save in the table. The condition passes over rows without a
    // document.
    EXPECT_THAT(Sql("SELECT document FROM saves WHERE document NOT NULL"), ElementsAre(stored));
}

TEST_F(SaveTest, AnImportedSaveOutdatesTheLocalCopy) {
    const std::string oldStamp = alice.stamp, imported = Player({{"gold", 9}});
    server->ImportSave(alice.deviceId, imported);
    // A refused import leaves the one before it in place, as the login below shows.
    EXPECT_THROW(server->ImportSave(alice.deviceId, "{}"), std::runtime_error);
    EXPECT_EQ(LogIn(alice)["saveData"], imported);
    EXPECT_NE(alice.stamp, oldStamp);
}

TEST_F(SaveTest, AFullDiskIsReportedAndLosesNothing) {
    // Random, so that packing leaves it larger than the room on the disk.
    std::string noise;
    while (noise.size() < (1 << 20)) noise += RandomToken();
    const std::string large = Player({{"userName", noise}});
    {
        // The disk is full only within this block, so the same save goes through afterwards.
        const FullDisk full(300'000);
        EXPECT_EQ(Save(alice, large)["errorCode"], 3);
    }
    EXPECT_EQ(LogIn(alice)["saveData"], stored);
    EXPECT_EQ(Save(alice, large)["errorCode"], 0);
    // The server's own code appends to faults, so it is stopped before the list is read.
    server.reset();
    EXPECT_THAT(faults, ElementsAre(HasSubstr("save_player_v2.php")));
}

TEST_F(SaveTest, ADamagedFileStopsTheServerAndIsLeftAlone) {
    server.reset();
    const auto file = options.dataFolder / "server.db";
    const std::string sound = ReadWholeFile(file).value();

    // An empty file, one that is no database, one cut in half, and one whose start is whole but
    // whose bytes 4096 to 12287 are overwritten.
    for (const std::string& damaged : {std::string(), std::string(9000, '?'), sound.substr(0, sound.size() / 2),
                                       std::string(sound).replace(4096, 8192, 8192, '\xff')}) {
        ReplaceFile(file, damaged);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file.string())));
        // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
        EXPECT_TRUE(ReadWholeFile(file) == damaged);
    }
}

}  // namespace
}  // namespace server
