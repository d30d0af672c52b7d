/*
 * Opens the mailbox over a mail list that is either still being downloaded or put in place by the
 * test. Deliver stands for a finished download by writing the list and its time stamp together,
 * after which the panel can be shown, read and clicked without a server. The tests follow a mail
 * from its row, named after its id, to its detail view with the reward and link buttons.
 */
#include "core/ui/LoadingPanel.h"
#include "core/ui/UIOver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "player/records/MailData.h"
#include "screens/meta/mail/MailBoxPanel.h"
#include "screens/meta/mail/MailListDetail.h"
#include "support/screens/ScreenFixture.h"

namespace {

class Mailbox : public ScreenFixture {
protected:
    static void Show() { MailBoxPanel::Instance()->Show(UIOver::Instance()->popupContainer); }
    static bool EmptyNoticeShown() { return MailBoxPanel::Instance()->node().Find("emptyNotice")->IsActive(); }

    /// A mail of the server's, as the last download left it.
    static std::shared_ptr<MailData> Deliver(std::string rewardType, std::string link = "") {
        auto mail = std::make_shared<MailData>();
        mail->id = 42;
        mail->title = "소식";
        mail->rewardType = std::move(rewardType);
        mail->rewardValue = 100;
        mail->link = std::move(link);
        mail->endTime = kEndOfTime;
        // Replaces the whole list, so the box holds just this mail, and its id of 42 gives the row
        // the name Mail42 that the tests click.
        data().mailDatas = {mail};
        // The fresh stamp belongs to the list: it makes the data count as just downloaded, so the
        // panel shows it as it is.
        data().mailUpdateDateTime = Clock::Get().UtcNow();
        return mail;
    }
};

TEST_F(Mailbox, ClosingItDuringTheDownloadEndsTheBusyOverlay) {
    Show();
    EXPECT_TRUE(LoadingPanel::Instance()->IsVisible());
    // The panel goes away while its download still runs, so hiding it has to end the overlay;
    // nobody else would be left to do so.
    MailBoxPanel::Instance()->Hide();
    RunFrames(3);
    EXPECT_FALSE(LoadingPanel::Instance()->IsVisible());
    EXPECT_FALSE(MailBoxPanel::IsInstanced());
}

TEST_F(Mailbox, AnEmptyListSaysSoAndAMailTakesItsPlace) {
    data().mailDatas.clear();
    data().mailUpdateDateTime = Clock::Get().UtcNow();
    Show();
    RunFrames();
    EXPECT_TRUE(EmptyNoticeShown());
    MailBoxPanel::Instance()->Hide();
    Deliver("Notice");
    Show();
    RunFrames();
    EXPECT_FALSE(EmptyNoticeShown());
    EXPECT_TRUE(Find("Mail42"));
}

TEST_F(Mailbox, AMailWithoutAnItemShowsNoIconAndIsStillClaimed) {
    Deliver("Letter");
    Show();
    RunFrames();
    // An unknown reward type is reported once as a fault, yet it must not stop the mail from being
    // listed.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Unknown Treasure:Letter")));
    EXPECT_FALSE(Find("iconImage", &*Find("Mail42"))->Get<Image>()->GetSprite());

    Click("Mail42");
    EXPECT_EQ(TextOf("rewardText"), "");
    Click("rewardButton");
    EXPECT_THAT(player().mailRewardedKeys, testing::ElementsAre(42));
    // Opening the mail again reads its state from the claimed keys, where 42 now stands, so the
    // button is spent.
    Click("Mail42");
    EXPECT_EQ(TextOf("rewardButtonText"), "수령완료");
    EXPECT_FALSE(IsUsable("rewardButton"));
}

TEST_F(Mailbox, OnlyAWebLinkIsOpened) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "https://wendrel.example/news"}) {
        Deliver("Notice", link);
        Show();
        RunFrames();
        Click("Mail42");
        Click("linkButton");
        // Closing the box and running frames lets the next round show a new panel for its own
        // mail, which has the same id and row name.
        MailBoxPanel::Instance()->Hide();
        RunFrames();
    }
    EXPECT_THAT(Platform::Get().links.openedLinks(), testing::ElementsAre("https://wendrel.example/news"));
}

}  // namespace
