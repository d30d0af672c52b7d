/*
 * Checks how GameManager deals with ads, analytics and outgoing reports, with recording fakes in
 * place of the platform's services. The fakes are installed into the platform first, and the
 * manager is fetched after them. Tests then call the manager and read what arrived at the fakes or
 * at the platform's links.
 */
#include "core/app/GameManager.h"

#include "core/ClientFixture.h"
#include "core/app/AccountManager.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "player/records/Account.h"

namespace {

struct ReadyAds : Ads {
    InterstitialEvents events;
    int shownCount = 0;

    // Keeps the callbacks so that a test can play the ad's opening and closing itself.
    void LoadInterstitial(const std::string&, InterstitialEvents given) override { events = std::move(given); }
    bool isInterstitialLoaded() const override { return true; }
    void ShowInterstitial() override { ++shownCount; }
};

struct ListedAnalytics : Analytics {
    std::vector<std::string> names;

    void StartAttribution(const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>&) override { names.push_back(name); }
};

class Services : public ClientFixture {
protected:
    template <class Fake, class Service>
    static Fake& Replace(std::unique_ptr<Service>& service) {
        // The platform owns the fake, and the returned reference is valid only as long as that
        // platform. A test that uses it must not call Restart.
        service = std::make_unique<Fake>();
        return static_cast<Fake&>(*service);
    }

    ReadyAds& ads = Replace<ReadyAds>(platform->ads);
    ListedAnalytics& analytics = Replace<ListedAnalytics>(platform->analytics);
    // Members are initialized in the order of declaration, so this has to stay below the fakes for
    // the manager to meet them from its first call on.
    const Handle<GameManager> game = GameManager::Instance();
};

TEST_F(Services, EverySecondCallShowsAnAdUnlessThePlayerHasPaid) {
    game->ShowFreeInterstitialAd(2);
    Player::main().money = 1;
    game->ShowFreeInterstitialAd(2);
    game->ShowFreeInterstitialAd(-1);
    // Nothing so far shows an ad: the first call is only one of two, and the others come from a
    // player who has paid.
    EXPECT_EQ(ads.shownCount, 0);
    Player::main().money = 0;
    game->ShowFreeInterstitialAd(2);
    game->ShowFreeInterstitialAd(0);
    EXPECT_EQ(ads.shownCount, 1);

    // Empties the fake's callbacks, so that finding some at the end proves that closing the ad
    // loaded the next one.
    const Ads::InterstitialEvents events = std::exchange(ads.events, {});
    events.opened();
    EXPECT_EQ(Time::Scale(), 0);
    events.closed();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ads.events.opened) << "The next ad was not asked for";
}

TEST_F(Services, AnalyticsHearsOfEveryonesFaultsButOnlyOfRealPlayersEvents) {
    Account& account = *AccountManager::Instance()->account;
    // The highest id that still counts as a tester; 150000 below is the first real player.
    account.playerId = 149999;
    GameManager::LogEvent("Tester", "");
    GameManager::HandleLog("Unreadable reply", "", Log::Kind::Exception);
    Log::Error("Unlogged");
    // Clears the logged errors, which would otherwise fail the test.
    TakeFaults();
    account.playerId = 150000;
    GameManager::LogEvent("Player", "");
    GameManager::SetDebug(true);
    GameManager::LogEvent("Developer", "");
    Log::Warning("Mild");
    Log::Error("Grave");
    TakeFaults();
    // The tester's exception is reported but not the tester's event. After SetDebug(true) events
    // are held back even for a real player, while an error still gets through and a warning does
    // not.
    EXPECT_THAT(analytics.names, testing::ElementsAre("Exception", "Player", "Error"));
}

TEST_F(Services, ReportsNameTheDeviceWithoutGivingItsIdAway) {
    GameManager::ShowTestWebPage();
    GameManager::SendEmailReport("");
    using testing::HasSubstr;
    // The links must hold the fingerprint but never the raw id. AllOf and Not need no prefix, as
    // they are found through the type of their arguments.
    const auto isSafe = AllOf(HasSubstr(GameManager::DeviceFingerprint()), Not(HasSubstr(platform->device.uniqueId())));
    EXPECT_THAT(platform->links.openedLinks(), testing::ElementsAre(isSafe, isSafe));
}

}  // namespace
