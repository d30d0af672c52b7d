/*
 * Pins the exact text and verdicts that the formatting, string, date and currency helpers give,
 * mostly through tables of input and expected output. The first tests call the helpers with no
 * fixture, since their results hang on the arguments alone. The later ones run on a client fixture
 * with localization prepared, because the current language and its translations are shared state:
 * a test picks a language first and formats afterwards. Restarting the client within a test shows
 * what outlives a session.
 */
#include "core/ClientFixture.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/StringExtension.h"
#include "core/net/ValueText.h"
#include "core/ui/Localization.h"
#include "engine/ui/Text.h"

namespace {

TEST(TextFormat, WritesNumbersByPattern) {
    // Rounding works on the decimal digits and takes halves away from zero: 2.675 gives 2.68
    // although the nearest double lies just below it, and -999.5 gives -1,000. A value that rounds
    // to zero loses its sign, and digits under # vanish when zero, so 1.999 becomes 2.
    const std::tuple<double, const char*, const char*> cases[] = {{1234567.5, "#,##0", "1,234,568"},
                                                                  {-999.5, "#,##0", "-1,000"},
                                                                  {0, "#,##0", "0"},
                                                                  {-0.4, "0", "0"},
                                                                  {2.675, "0.00", "2.68"},
                                                                  {1.5, "0.##", "1.5"},
                                                                  {1.999, "0.##", "2"},
                                                                  {0.004, "0.#", "0"},
                                                                  {0.05, "0.#", "0.1"},
                                                                  {0.1234, "0.0%", "12.3%"},
                                                                  {0.995, "0%", "100%"},
                                                                  {7, "000", "007"},
                                                                  {1234.5, "N2", "1,234.50"},
                                                                  {1e21, "0.", "1000000000000000000000"},
                                                                  {0.1 + 0.2, "", "0.3"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
    // Widened to double, 0.35f is about 0.34999999 and would round to 0.3, so a float has to be
    // rounded from its own short digits.
    EXPECT_EQ(FormatNumber(0.35f, "0.0"), "0.4");
    // The magnitude of INT64_MIN does not fit in int64_t, so plain negation would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, "#,##0"), "-9,223,372,036,854,775,808");
}

TEST(TextFormat, FillsPlaceholdersAndRejectsMalformedOnes) {
    // The outer doubled braces are literal ones around {2}, and D2 pads the digits without
    // counting the sign, hence -03.
    EXPECT_EQ(FormatText("{1:D2}:{0:D2} {{{2}}} {3:X2}", 5, -3, "a", 10), "-03:05 {a} 0A");
    // Width counts characters, not UTF-8 bytes: the one Hangul letter takes three bytes yet still
    // gets two spaces.
    EXPECT_EQ(FormatText("[{0,3}][{0,-3}]", "가"), "[  가][가  ]");
    const DateTime moment = AddSeconds(*ParseDate("2024-03-01T00:05:07Z"), 0.25);
    // Midnight is 0 under H but 12 under hh, and the added quarter second shows as 250 under fff.
    EXPECT_EQ(FormatText("{0:H:mm} {0:M/d ddd} {0:yyMMddhhmmssfff}", moment), "0:05 3/1 Fri 240301120507250");
    // There is one argument, a double, so index 1 is out of range and D2, a format for integers,
    // is refused too.
    for (const char* text : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0:D2}", "{0,99999999}"}) {
        EXPECT_THROW(FormatText(text, 1.5), std::invalid_argument) << text;
    }
}

TEST(TextHelpers, MeasureCheckAndClean) {
    // The Latin letter counts one and the other four characters two each: 1 + 4 * 2 = 9.
    EXPECT_EQ(StringExtension::LenghtToWide("가aあ中😀"), 9);
    EXPECT_TRUE(StringExtension::IsLangOrDigit("영웅é7\n"));
    EXPECT_FALSE(StringExtension::IsLangOrDigit("a b"));
    EXPECT_FALSE(StringExtension::IsDigit("1\n\n"));
    EXPECT_TRUE(StringExtension::IsLangOrSymbol("a b!。"));
    EXPECT_FALSE(StringExtension::IsLangOrSymbol("★"));
    // A tag must close on its own line, so "< 2\n3 >" stays, while "<<b>" goes as a whole and the
    // unclosed "<" at the end is kept.
    EXPECT_EQ(StringExtension::RemoveTags("<color=#FF0000>red</color> 1 < 2\n3 > <<b>2 <"), "red 1 < 2\n3 > 2 <");
    EXPECT_EQ(StringExtension::EscapeURL("a b+&가"), "a%20b%2b%26%ea%b0%80");
    // Channels are truncated, not rounded: 0.5 * 255 = 127.5 becomes 7F.
    EXPECT_EQ(ColorExtension::ConvertColorText("x", Color{1, 0.5f, 0}), "<color=#FF7F00>x</color>");

    // Weeks begin on Sunday: 1 June 2024 is a Saturday and fills week 1 alone, so the 2nd already
    // opens week 2.
    const std::pair<const char*, int> weeks[] = {
        {"2024-06-01", 1}, {"2024-06-02", 2}, {"2024-06-30", 6}, {"2024-12-31", 5}};
    for (const auto& [date, week] : weeks) EXPECT_EQ(DateTimeExtension::GetWeekOfMonth(*ParseDate(date)), week) << date;
}

class Language : public ClientFixture {
protected:
    Language() { Localization::PrepareInstance(); }
};

TEST_F(Language, ShortensNumbersItsOwnWay) {
    // Scaled values are floored, to one decimal below 100 and to none from there: 999.5 gives
    // 0.9A, and -1234 gives -1.3A because flooring moves away from zero. English steps by 1,000,
    // so 2.5e81 is at step 27 and takes "a" after the 26 capitals; Korean and Japanese step by
    // 10,000.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"en", 0, "0"},           {"en", 999, "999"},       {"en", 999.5, "0.9A"},      {"en", 1000, "1A"},
        {"en", 1234, "1.2A"},     {"en", 12345, "12.3A"},   {"en", 123456, "123A"},     {"en", 999999, "999A"},
        {"en", 1e6, "1B"},        {"en", -500, "-0.5A"},    {"en", -1234, "-1.3A"},     {"en", 1e15, "1E"},
        {"en", 1e24, "1H"},       {"en", 2.5e81, "2.5a"},   {"ko", 9999, "9999"},       {"ko", 10000, "1만"},
        {"ko", 123456, "12.3만"}, {"ko", 1234567, "123만"}, {"ko", 12345678, "1234만"}, {"ko", 123456789, "1.2억"},
        {"ko", 2.55e52, "2.5A"},  {"ja", 123456, "12.3万"}};
    for (const auto& [code, value, text] : cases) {
        Localization::InitLanguage(code);
        EXPECT_EQ(CurrencyConverter::ToExtensionCurrencyString(value), text);
    }
    // The loop ends in Japanese, where this amount reads 12.3万, and 12.3 * 10,000 is 123000.
    EXPECT_DOUBLE_EQ(CurrencyConverter::ToExtensionCurrency(123456, 4), 123000);
}

TEST_F(Language, PricesAStoreProductInWonInKoreanAndInTheMatchingDollarStepElsewhere) {
    // From 5500 up, the dollar rows match 1,100 won to the dollar less one cent: 5500 / 1100 = 5
    // gives $4.99.
    const std::tuple<const char*, double, const char*> cases[] = {{"ko", 5500, "5,500원"}, {"ko", 33000, "33,000원"},
                                                                  {"en", 1200, "$0.99"},   {"en", 5500, "$4.99"},
                                                                  {"en", 11000, "$9.99"},  {"en", 55000, "$49.99"}};
    for (const auto& [code, won, text] : cases) {
        Localization::InitLanguage(code);
        EXPECT_EQ(CurrencyConverter::ToStorePrice(won), text) << code << won;
    }
}

TEST_F(Language, AStoredCodeThatCouldNotBeSentGivesWayToTheDevices) {
    for (const std::string& stored : {std::string("en"), std::string(1 << 20, 'e'), std::string("en\r\nX: 1")}) {
        platform->preferences.SetString("localCode", stored);
        // Saved before the restart so that the next start finds the stored code.
        platform->preferences.Save();
        Restart();
        Localization::PrepareInstance();
        // Only ten characters are printed, as one of the codes is a megabyte long.
        EXPECT_EQ(Localization::localCode(), stored == "en" ? "en" : "ko") << stored.substr(0, 10);
    }
}

TEST_F(Language, FallsBackOnTheKoreanTextWhereATranslationIsMissingOrBroken) {
    Localization::InitLanguage("xx");
    EXPECT_EQ(Localization::Format("재시도"), "Retry");
    // The second entry asks for an argument that the calls below do not pass, and the last is no
    // valid format at all.
    Localization::SetLocalizations({{"{0}개", "{0} pieces"}, {"{0}명", "{1} people"}, {"빈", ""}, {"이름", "Name {"}});

    EXPECT_EQ(Localization::Format("{0}개", 3), "3 pieces");
    // A translation that cannot be filled yields the key itself, with its placeholder unfilled; a
    // key with no translation is filled as a format, giving 3번.
    EXPECT_EQ(Localization::Format("{0}명", 3), "{0}명");
    EXPECT_EQ(Localization::Format("{0}번", 3), "3번");
    // An empty translation counts as a translation and does not fall back on the key.
    EXPECT_EQ(Localization::Format("빈"), "");
    EXPECT_EQ(Localization::Get("재시도", "Again"), "Again");
    // A text element shows its translation without formatting it, so the stray brace does no harm.
    EXPECT_EQ(Build(R"(<Text text="이름"/>)")->Get<Text>()->GetText(), "Name {");
}

TEST_F(Language, IsRememberedButItsTableIsNot) {
    Localization::InitLanguage("ja");
    Localization::SetLocalizations({{"이름", "名前"}});
    Restart();
    Localization::PrepareInstance();
    EXPECT_EQ(Localization::systemLanguage(), SystemLanguage::Japanese);
    // With the table gone, the Korean key serves as the text even though the language is still
    // Japanese.
    EXPECT_EQ(Localization::Format("이름"), "이름");
}

}  // namespace
