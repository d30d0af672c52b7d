/*
 * Checks how the server loads its content folder: tables, translations and settings. A test writes
 * a file with WriteContent, calls Restart so that the server reads it, and then looks at the
 * replies or at the faults. Some faults are only reported and the server starts all the same;
 * others make Restart throw.
 */
#include "platform/files/Files.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ContentTest = ServerFixture;

TEST_F(ContentTest, TheShippedContentLoadsWithoutAFault) {
    ServerOptions shipped = ServerOptions::Shipped(folder.path() / "shipped");
    // A fault that is merely reported would let the server start, so each is turned into a test
    // failure here.
    shipped.reportFault = [](const std::string& fault) { ADD_FAILURE() << fault; };
    const GameServer started(shipped);
}

TEST_F(ContentTest, AllTablesArriveWithTypeHints) {
    LogIn(alice);
    const Json tables = Call(alice, "get_game_datas.php")["items"];
    EXPECT_EQ(tables.size(), 11);
    EXPECT_EQ(tables["skillBases"].dump(), R"([{"__type":"Datas.SkillBase, Game","code":"Strike","coolTime":0.1}])");
    // A table without rows arrives as an empty array and not as null.
    EXPECT_EQ(tables["kdTileBases"], Json::array());
}

TEST_F(ContentTest, EachDataVersionChangesOnlyWithItsOwnContent) {
    // Restarts before it asks, so that the versions are those of the files as they are now.
    const auto versions = [&] {
        Restart();
        const Json settings = Call(alice, "get_admin_settings.php")["items"];
        return std::pair(TextOf(settings, "gameDataVersion"), TextOf(settings, "localDataVersion"));
    };
    const auto original = versions();
    // A table row may move the first version alone, and the translation written next the second
    // alone.
    WriteContent("tables/tipBases.json", R"([{"tip":"팁"}])");
    const auto withTip = versions();
    WriteContent("translations/en/b.json", R"({"팁":"Tip"})");
    const auto translated = versions();

    EXPECT_NE(withTip.first, original.first);
    EXPECT_EQ(withTip.second, original.second);
    EXPECT_EQ(translated.first, withTip.first);
    EXPECT_NE(translated.second, withTip.second);
}

TEST_F(ContentTest, TranslationsAreMergedAndTheFirstOfTwoTextsWins) {
    // The fixture's own content already translates "확인" as "OK". The second text is reported as a
    // fault but does not stop the server, and "취소" from the same file is still taken.
    WriteContent("translations/en/b.json", R"({"확인":"Fine", "취소":"Cancel"})");
    Restart();
    EXPECT_THAT(faults, ElementsAre(HasSubstr("b.json: \"확인\"")));

    const auto fetch = [&](const std::string& language) {
        return Call(alice, "get_localization.php?game_ver=3&local=" + language + "&ver=1")["items"];
    };
    EXPECT_EQ(fetch("en")["localizations"].dump(), R"([{"code":"취소","text":"Cancel"},{"code":"확인","text":"OK"}])");
    // Korean needs no file for these rows: the code is itself the Korean text.
    EXPECT_EQ(fetch("ko")["localizations"].dump(), R"([{"code":"취소","text":"취소"},{"code":"확인","text":"확인"}])");
    // An unknown language gets the English reply, and one that looks like a path is treated no
    // differently.
    EXPECT_EQ(fetch("../xx"), fetch("en"));
    EXPECT_EQ(fetch("en")["supportLocalCodes"].dump(), R"(["ko","en"])");
}

TEST_F(ContentTest, ACodeOfItsOwnHasItsKoreanRowWhereOneTextMeansTwoThings) {
    // "휴식" is a code and its own Korean text, while "Rest" is a code whose Korean text is given in
    // the ko file. Both read "휴식" in Korean but differ in English.
    WriteContent("translations/en/b.json", R"({"휴식":"Resting", "Rest":"Rest"})");
    WriteContent("translations/ko/b.json", R"({"Rest":"휴식"})");
    Restart();
    const auto row = [&](const std::string& language, const std::string& code) {
        const Json rows = Call(alice, "get_localization.php?game_ver=3&local=" + language + "&ver=1")["items"];
        for (const Json& each : rows["localizations"]) {
            if (each["code"] == code) return each["text"].get<std::string>();
        }
        // A missing row gives a text that no expectation holds, so the failure shows what is
        // wrong.
        return std::string("(none)");
    };
    EXPECT_EQ(row("ko", "Rest"), "휴식");
    EXPECT_EQ(row("ko", "휴식"), "휴식");
    EXPECT_EQ(row("en", "Rest"), "Rest");
    EXPECT_EQ(row("en", "휴식"), "Resting");
}

TEST_F(ContentTest, AFaultIsNamedWithItsFileAndRow) {
    // Each text breaks one rule. Rows are counted from 1: in the third case the 5 is the second
    // element and is named as row 2.
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"tables/runeBases.json", "[\n{\"code\":\"a\"},\n{code}\n]", "parse error at line 3"},
        {"tables/runeBases.json", "{}", "the file must hold one array"},
        {"tables/runeBases.json", R"([{"code":"a"}, 5])", "row 2: a row must be an object"},
        {"tables/runeBases.json", R"([{"name":"a"}])", "row 1: \"code\" is missing"},
        {"tables/runeBases.json", R"([{"code":"a","level":1}, {"code":"b","level":"2"}])", "row 2: \"level\" is a"},
        {"tables/nameBases.json", R"([{"code":1,"gen":"M"}, {"code":1,"gen":"F"}, {"code":1,"gen":"M"}])",
         "row 3: the key 1 \"M\" is already that of row 1"},
        {"tables/creatureBases.json", R"([{"code":"a","normalSkillCode":"Strike","buffSkillCode":"Strik"}])",
         "row 1: there is no skill \"Strik\""},
        {"translations/en/a.json", R"({"확인":1})", "the row \"확인\" must be a text"},
        {"admin_settings.json", R"({"needVerifyBody":"yes"})", "\"needVerifyBody\" must be true or false"},
    };
    for (const auto& [file, text, fault] : cases) {
        // The file must already be in the fixture's content, or value() throws. Its text is put
        // back after the case, so that the next one meets its own fault and not this one.
        const std::string sound = ReadWholeFile(options.contentFolder / file).value();
        WriteContent(file, text);
        // The message must have the path within the content folder directly before the fault.
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file + ": " + fault)));
        WriteContent(file, sound);
    }
}

}  // namespace
}  // namespace server
