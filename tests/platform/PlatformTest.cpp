/*
 * Checks what the platform layer keeps on disk and what it refuses, mostly by closing a Platform
 * and opening another on the same folder. One Platform at a time may hold a folder, so a test that
 * simulates a second run must destroy the first object before it constructs the next. The
 * remaining tests cover link filtering and locale names without a Platform.
 */
#include "platform/Platform.h"

#include <gmock/gmock.h>

#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/services/AnalyticsFile.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

class PlatformTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Nobody creates "new" or "data" beforehand, so opening a Platform has to make the nested
    // folders itself.
    const PlatformOptions options{folder.path() / "new" / "data"};
};

TEST_F(PlatformTest, TheDeviceAndItsProfileOutliveThePreferences) {
    std::optional<Platform> platform(options);
    const std::string deviceId = platform->device.uniqueId();
    const std::string profileId = platform->gameServices->playerId();
    platform.reset();
    // Removed only after the platform is closed. The ids read next must therefore come from
    // somewhere other than the preferences.
    std::filesystem::remove(options.dataFolder / "preferences.db");

    platform.emplace(options);
    EXPECT_EQ(platform->device.uniqueId(), deviceId);
    EXPECT_EQ(platform->gameServices->playerId(), profileId);
    // folder.path() lies above the data folder, so this device finds no stored id there and gets a
    // different one.
    EXPECT_NE(Device(folder.path(), "").uniqueId(), deviceId);
}

TEST_F(PlatformTest, ADamagedDeviceIdStopsTheGameRatherThanStartingANewAccount) {
    ReplaceFile(folder.path() / "device-id", "01ab");
    EXPECT_THAT([&] { Device(folder.path(), ""); }, ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")));
    // The damaged content stays as it was instead of being overwritten with a new id.
    EXPECT_EQ(ReadWholeFile(folder.path() / "device-id"), "01ab");
}

TEST_F(PlatformTest, ASecondGameOnTheSameFolderIsRefused) {
    const Platform first(options);
    EXPECT_THAT([&] { Platform second(options); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    // The refused constructor must not disturb the registered instance.
    EXPECT_EQ(&Platform::Get(), &first);
}

TEST_F(PlatformTest, TheProfileKeepsTheBestRecordsReportedWhileSignedIn) {
    {
        const Platform platform(options);
        GameServices& services = *platform.gameServices;
        services.ReportScore("top", 90, nullptr);
        // A lower score does not replace a higher one: 90 stays after 40. The 500 below is
        // rejected because it comes after SignOut.
        services.ReportScore("top", 40, nullptr);
        services.ReportProgress("heroes", 100, nullptr);
        services.SignOut();
        services.ReportScore("top", 500, [](bool succeeded) { EXPECT_FALSE(succeeded); });
    }
    const Platform platform(options);
    EXPECT_THAT(platform.gameServices->scores(), ElementsAre(Pair("top", 90)));
    EXPECT_THAT(platform.gameServices->achievements(), ElementsAre(Pair("heroes", 100)));
}

TEST_F(PlatformTest, AnalyticsStayWithinTheirCapAcrossRuns) {
    const auto file = folder.path() / "analytics.log";
    // Each pass opens the file anew, like a separate run. A line takes 28 or 29 bytes, so 100 of
    // them would need 2890; older ones have to go while the newest survives.
    for (int64_t run = 0; run < 100; ++run) AnalyticsFile(file, 500).LogEvent("Start", {{"Value", run}});
    EXPECT_LE(file_size(file), 500);
    EXPECT_THAT(ReadWholeFile(file).value(), testing::EndsWith("{\"event\":\"Start\",\"Value\":99}\n"));
}

TEST(LinkOpener, OpensOnlyWebAndMailLinks) {
    LinkOpener links(false);
    // The scheme matches in either case. A leading space, an embedded line break or an empty
    // string is enough for refusal.
    for (const char* link : {"https://a.example/?q=1", "HTTP://b.example", "mailto:c@d.example", "file:///etc/passwd",
                             "--help", "javascript:alert(1)", " https://a.example", "https://a.example/\nb", ""}) {
        links.Open(link);
    }
    // Stricter than Open: a mail link, accepted above, is refused here.
    links.OpenWebPage("mailto:e@f.example");
    EXPECT_THAT(links.openedLinks(), ElementsAre("https://a.example/?q=1", "HTTP://b.example", "mailto:c@d.example"));
}

TEST(Device, ReadsTheLanguageFromALocaleName) {
    // The region and encoding are dropped, except that Chinese uses the region to pick the script.
    // "C" names no language and gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "ko"}, {"de@euro", "de"}, {"zh_CN", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"C.UTF-8", ""}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language);
}

}  // namespace
