/*
 * Follows the player record on its way to a test server and back: uploads, delayed and automatic
 * saves, retries, the local copy and league entries. The tests switch the server's answers on and
 * off, let game time run and take a changed serverSaveDateTime as the sign of a successful upload.
 * What the server really holds is read through StoredPlayer, apart from the record in memory.
 */
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/QZMsgBox.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "player/QZLog.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "support/core/OnlineFixture.h"

using testing::IsEmpty;

namespace {

class SaveTest : public OnlineFixture {
protected:
    std::shared_ptr<Player> StoredPlayer() {
        LogIn();
        return DataManager::ConvertJsonToData<Player>(AccountManager::Instance()->account->saveData);
    }

    /// Whether an upload succeeds within that time.
    bool SavesWithin(double seconds) {
        const DateTime before = data().serverSaveDateTime;
        return RunUntil([&] { return data().serverSaveDateTime != before; }, seconds);
    }

    /// The dialog has one button, which the back key presses too.
    void RetryWhenAsked() {
        // Either sign shows that the game has stopped to ask. The server is set to answer first,
        // because the press sets off the retry.
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0 || Canvas::FindFrontmost(IPressedBackKey::kTag); }));
        server.SetAnswering(true);
        PressBack();
    }
};

TEST_F(SaveTest, WhatIsEarnedDuringAnUploadStaysInTheLog) {
    player().AddJewel(10, Jewel::Type::Diamond, "", "Quest");
    data().SaveWithServer(false, false);
    // Earned while the upload is under way, so its acknowledgement must not drop this entry.
    // Adding diamonds also schedules a save, which is why the 5 go up below without another
    // request.
    player().AddJewel(5, Jewel::Type::Diamond, "", "Quest");
    FinishSaves();
    ASSERT_EQ(player().logs.size(), 1u);
    EXPECT_EQ(player().logs[0]->value, 5);

    ASSERT_TRUE(SavesWithin(3));
    EXPECT_THAT(player().logs, IsEmpty());
    EXPECT_EQ(StoredPlayer()->diamond, 15);
}

TEST_F(SaveTest, AnAcknowledgedLogIdPastThirtyTwoBitsDropsOnlyWhatWasUploaded) {
    // Odd ids past 2^53 lose their last bit in a double, so a reading that rounds would keep or drop the wrong ones.
    for (const int64_t first : {int64_t{1} << 31, (int64_t{1} << 32) + 1, (int64_t{1} << 53) + 1}) {
        SCOPED_TRACE(first);
        // Gives Uploaded the id first and Newer first + 1. The Newer left from one round has a
        // lower id than the next round's, so that round's acknowledgement drops it too.
        Unit::lastCreatedId = first - 1;
        player().AddLog("Uploaded", 1, "", false);
        data().SaveWithServer(false, false);
        player().AddLog("Newer", 1, "", false);
        FinishSaves();
        ASSERT_EQ(player().logs.size(), 1u);
        EXPECT_EQ(player().logs[0]->id, first + 1);
        EXPECT_EQ(player().remoteCreatedId, first);
    }
}

TEST_F(SaveTest, TheDelayedSaveStartsOverAndWaitsOutATouchOrAPause) {
    data().SaveWithServerDelay(2);
    RunSeconds(1.5);
    // Restarts the wait at 1.5 seconds, so the save falls due at 3.5 and the check that ends at 3
    // sees none.
    data().SaveWithServerDelay(2);
    EXPECT_FALSE(SavesWithin(1.5));
    Press({1, 1});
    EXPECT_FALSE(SavesWithin(3));
    GameManager::TimePause();
    Release();
    EXPECT_FALSE(SavesWithin(3));
    GameManager::TimeResume();
    EXPECT_TRUE(SavesWithin(0.5));
}

TEST_F(SaveTest, AutoSaveNeedsEnoughEntriesOrEnoughTime) {
    AccountManager::Instance()->serverAdminSettings["AutoSaveLogCount"] = "2";
    AccountManager::Instance()->serverAdminSettings["AutoSaveSeconds"] = "100";
    for (const bool isDue : {false, true}) {
        // The last argument keeps like entries apart; merged, two calls would count as one entry
        // and miss the limit of 2.
        player().AddLog("Pause", 1, "True", false);
        data().SaveIfNeed();
        EXPECT_EQ(SavesWithin(3), isDue);
    }
    for (const bool isDue : {false, true}) {
        // No entries are added here, so time alone decides: 60 seconds fall short of 100, 120 do
        // not.
        SkipSeconds(60);
        data().SaveIfNeed();
        EXPECT_EQ(SavesWithin(3), isDue);
    }
}

TEST_F(SaveTest, APaidOutcomeIsChargedOnceAndShownOnlyWhenStored) {
    int shown = 0;
    const auto pay = [&] {
        player().AddJewel(-30, Jewel::Type::Diamond, "", "Box");
        // Silences the server right after the charge, so the failure falls between paying and
        // storing: -30 is held, nothing is shown, and the retry must store it without charging
        // again.
        server.SetAnswering(false);
    };
    server.SetAnswering(false);
    data().SaveWithServerRetry(pay, [&] { ++shown; });
    RunSeconds(1);
    EXPECT_EQ(player().diamond, 0);

    RetryWhenAsked();
    RunSeconds(1);
    EXPECT_EQ(std::pair(player().diamond, shown), std::pair(-30., 0));
    EXPECT_EQ(Time::Scale(), 0);

    RetryWhenAsked();
    FinishSaves();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(StoredPlayer()->diamond, -30);
}

TEST_F(SaveTest, AFailedOrDroppedUploadDoesNotStopLaterOnesAndAResetEndsAWaitingOne) {
    server.SetAnswering(false);
    data().SaveWithServer(false, false, [] { ADD_FAILURE(); });
    FinishSaves();
    server.SetAnswering(true);

    data().SaveWithServer(true, false);
    // Drops the upload under way, which must not block later saves. Reset then ends the save still
    // waiting for its second.
    QZHttpManager::Instance()->CancelAll();
    data().SaveWithServerDelay(1);
    data().Reset();
    EXPECT_FALSE(SavesWithin(2));
    data().SaveWithServerDelay(1);
    EXPECT_TRUE(SavesWithin(2));
}

TEST_F(SaveTest, ProgressThatNeverReachedTheServerComesBackFromTheLocalCopy) {
    server.SetAnswering(false);
    RunSeconds(1);
    player().AddJewel(10, Jewel::Type::Diamond, "", "Quest");
    data().SaveWithServer(false, false);
    FinishSaves();
    server.SetAnswering(true);

    // The server's copy lacks the 10 diamonds, so a Load that preferred it would lose them.
    EXPECT_EQ(StoredPlayer()->diamond, 0);
    bool isLocal = false;
    ASSERT_TRUE(data().Load(isLocal));
    EXPECT_TRUE(isLocal);
    EXPECT_EQ(player().diamond, 10);
}

TEST_F(SaveTest, AnUploadedEntryComesBackWhileOtherLeaguesGetLocalOnes) {
    const auto await = [&](auto request) {
        // Stays empty if RunUntil gives up first, so a request without an answer fails the
        // comparison with 0.
        std::optional<int> code;
        request([&](int errorCode) { code = errorCode; });
        RunUntil([&] { return code.has_value(); });
        return code;
    };
    const auto download = [](auto done) { data().UpdateRankInfos(false, done); };
    ASSERT_EQ(await(download), 0);
    EXPECT_EQ(
        await([](auto done) { data().UploadRank(data().ranks.at(RankInfo::Type::Sky), "create", 0, false, done); }), 0);
    ASSERT_EQ(await(download), 0);

    EXPECT_EQ(data().ranks.size(), data().rankInfos.size());
    for (const auto& [league, entry] : data().ranks) {
        EXPECT_EQ(entry->isServerData, league == RankInfo::Type::Sky);
        EXPECT_EQ(entry->heroList.size(), league == RankInfo::Type::Kingdom ? 0u : 2u);
    }
}

}  // namespace
