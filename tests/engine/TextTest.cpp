/*
 * Checks text from markup to pixels: reading rich-text tags into letters, cutting and wrapping
 * them, fitting labels into boxes and drawing glyphs prepared in advance. ReadRichText gives one
 * Letter per visible character with an optional colour and size, and most checks compare those
 * letters. The later tests build canvases, since fitting and drawing need laid-out boxes.
 */
#include "engine/ui/Text.h"

#include <chrono>

#include "engine/render/Photographer.h"
#include "support/engine/EngineFixture.h"

using testing::ElementsAreArray;

namespace {

using TextTest = EngineFixture;

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
    const auto letters = ReadRichText("<color=#ff0000>a<size=40><color=#00ff00>b</color>c</size></color>d");
    ASSERT_EQ(ToUtf8(letters), "abcd");
    const Color red{1, 0, 0, 1};
    EXPECT_TRUE(letters[0].color == red && !letters[0].size);
    EXPECT_TRUE(letters[1].color != red && letters[1].size == 40);
    // Closing the inner colour brings back the outer red, while the size that is still open stays
    // in force.
    EXPECT_TRUE(letters[2].color == red && letters[2].size == 40);
    EXPECT_TRUE(!letters[3].color && !letters[3].size);

    // Malformed or unknown tags are kept as visible characters, so the text reads back unchanged.
    for (const char* text :
         {"a < b > c", "<color=#12>x", "<size=-3>", "<size=nan>", "<color=#ff0000", "<>", "<전설>"}) {
        EXPECT_EQ(ToUtf8(ReadRichText(text)), text);
    }
    // A byte that is not valid UTF-8 becomes the replacement character U+FFFD instead of being
    // dropped.
    EXPECT_EQ(ToUtf8(ReadLiteralText("<size=9>\xff")), "<size=9>\ufffd");
}

TEST_F(TextTest, APlayersTextInsideARichTextShowsItsTagsButTakesTheColourAroundIt) {
    // The typed texts try to end the literal stretch themselves with a closing noparse tag, which
    // must show up as plain characters too.
    for (const char* typed : {"<size=500>big</size>", "a</noparse><color=#ff0000>b", "</noparse></noparse>", ""}) {
        const auto letters = ReadRichText("<color=#00ff00>" + LiteralInRichText(typed) + "</color>!");
        ASSERT_EQ(ToUtf8(letters), std::string(typed) + "!") << typed;
        const Color green{0, 1, 0, 1};
        // Leaves out the final "!", which stands after the closing colour tag. Writing at + 1 on
        // the left avoids an unsigned wrap when there are no letters.
        for (size_t at = 0; at + 1 < letters.size(); ++at) {
            EXPECT_TRUE(letters[at].color == green && !letters[at].size) << typed;
        }
        EXPECT_FALSE(letters.back().color);
    }
}

TEST_F(TextTest, ALineTypedOutIsCutBetweenCharactersAndOutsideTags) {
    // Each prefix must read back as the text's first letters, in their colours, however the text is built.
    for (const std::string text :
         {"<color=#ff0000>용사</color>님, <size=30>안녕</size>!", "가<noparse><color=#ff0000></noparse>나", "a < b",
          "\xff\xfe\xea\xb0", "<color=#ff0000><size=20>", ""}) {
        const std::vector<Letter> letters = ReadRichText(text);
        // Goes one past the letter count, where the prefix must simply be the whole text's
        // letters.
        for (size_t count = 0; count <= letters.size() + 1; ++count) {
            const std::string_view prefix = RichTextPrefix(text, count);
            const std::vector<Letter> shown = ReadRichText(prefix);
            ASSERT_EQ(shown.size(), std::min(count, letters.size())) << text << " " << count;
            for (size_t at = 0; at < shown.size(); ++at) {
                EXPECT_TRUE(shown[at].character == letters[at].character && shown[at].color == letters[at].color &&
                            shown[at].size == letters[at].size)
                    << text << " " << count;
            }
        }
    }
    EXPECT_EQ(RichTextPrefix("<color=#ff0000>용사</color>님", 1), "<color=#ff0000>용");
    // The cut comes straight after the last wanted letter, so the closing tag behind it is not
    // included.
    EXPECT_EQ(RichTextPrefix("<color=#ff0000>용사</color>님", 2), "<color=#ff0000>용사");
    // Inside noparse the tag's characters count as letters: the second letter after 가 is its "<".
    EXPECT_EQ(RichTextPrefix("가<noparse><b></noparse>", 2), "가<noparse><");
}

TEST_F(TextTest, LinesBreakAsEachLanguageExpects) {
    // A line holds four and a half full-width characters.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"영웅을 고용 하세요", {"영웅을", "고용", "하세요"}},
        {"英雄を育てましょう", {"英雄を育", "てましょ", "う"}},
        {"英雄を育。「次」", {"英雄を", "育。", "「次」"}},
        {"to the  dungeon", {"to the", "dungeon"}},
        {"가나다라마바", {"가나다라", "마바"}},
        {"a\n\nb\n", {"a", "", "b", ""}},
    };
    for (const auto& [text, expected] : cases) {
        const std::vector<Letter> letters = ReadRichText(text);
        const TextLayout layout(letters, {.fontSize = 20, .width = 90});
        std::vector<std::string> lines;
        // Each line is a half-open range of indexes into the letters, so `letters` must outlive
        // this loop.
        for (const auto& line : layout.lines)
            lines.push_back(ToUtf8({letters.begin() + line.begin, letters.begin() + line.end}));
        EXPECT_THAT(lines, ElementsAreArray(expected));
    }
}

TEST_F(TextTest, LabelsGrowWithTheirTextOrShrinkIntoTheirBox) {
    const Handle<Node> canvas = Build(R"(<Canvas>
        <Column width="200" height="fit"><Text name="Story" wrap="true" fontSize="20"/></Column>
        <Text name="Price" anchor="bottom-left" width="100" height="40" fontSize="30" minFontSize="15"/>
      </Canvas>)");
    const Handle<Text> story = canvas->Find("Story")->Get<Text>();
    story->SetText("one line");
    // One line at size 20 is 25 high, and the second line doubles it.
    EXPECT_EQ(story->box().Size().y, 25);
    story->SetText("now it is long enough for a second");
    EXPECT_EQ(story->box().Size().y, 50);
    story->SetText("");

    const Handle<Text> price = canvas->Find("Price")->Get<Text>();
    price->SetText("123,456,789");
    // At size 30 the text is over 150 wide in a box of 100, so it has to shrink below size 20. The
    // floor of 15 halves the width at most, which is why the longer number further down overflows.
    ASSERT_GT(price->PreferredWidth(), 150);
    EXPECT_FALSE(price->Overflows());
    Photographer photographer;
    EXPECT_NEAR(photographer.Compose().Vertices().back().position.x, 87, 6) << "the left edge of the last digit";
    price->SetText("123,456,789,012,345");
    EXPECT_TRUE(price->Overflows());
}

TEST_F(TextTest, InAWindowForeseenGlyphsAreMadeAheadAndDrawAsTheyWouldAtOnce) {
    const Handle<Node> canvas = Build(R"(<Canvas>
        <Text name="Name" anchor="top-left" pos="13.4 -20" width="150" height="30" fontSize="18" outline="3"
              literal="true"/>
        <Text name="Number" anchor="center" fontSize="26" outline="2"/>
      </Canvas>)");
    const Handle<Text> name = canvas->Find("Name")->Get<Text>();
    const Handle<Text> number = canvas->Find("Number")->Get<Text>();
    number->node().SetLocalScale({1.6f, 1.6f});
    Photographer window(TileCache::Pace::Smooth);
    window.Compose();
    // The label is literal, so the characters of the tags are foreseen as glyphs as well.
    name->Foresee("<b>용사</b> 7");
    number->Foresee("12.5만", SteppedZooms(0.8f, 1.6f));
    window.Compose();
    // Waits until the prepared pictures are ready, giving up after 20 seconds. Shooting earlier
    // would make the counts below depend on timing.
    window.AwaitPictures(std::chrono::steady_clock::now() + std::chrono::seconds(20));

    // Digits on whole pixels at any of their places within one, and the scaled number at the zoom it is drawn at.
    const std::pair<const char*, int> cases[] = {{"<b>용사</b> 77", 0}, {"7<b>사용", 0}, {"<b>용사</b>가", 2}};
    for (const auto& [shown, madeAtOnce] : cases) {
        for (float x : {13.f, 13.4f, 13.7f}) {
            name->box().SetAnchoredPosition({x, -20});
            name->SetText(shown);
            number->SetText("5.2만");
            const int before = window.Tiles().GlyphsMadeByFrames();
            const Bitmap smooth = window.Shoot();
            // The counter is cumulative, hence the difference. x = 13 comes first for each text,
            // and the other two positions must reuse what it made.
            EXPECT_EQ(window.Tiles().GlyphsMadeByFrames() - before, x == 13 ? madeAtOnce : 0) << shown << " " << x;
            // A fresh photographer with the default pace gives the reference picture, which must
            // match pixel for pixel.
            EXPECT_TRUE(smooth == Photographer().Shoot()) << shown << " " << x;
        }
    }
}

TEST_F(TextTest, OnlyTemplateTextsAreTranslatedWithTheirLineBreaksInPlace) {
    // In the raw string of the template, \n is a backslash and an n. Here it is a real newline, so
    // the escape must be resolved before the translator is asked.
    Text::SetTranslator([](const std::string& text) { return text == "가\n나" ? "translated" : "wrong"; });
    const Handle<Text> label = Build(R"(<Canvas><Text text="가\n나"/></Canvas>)")->GetInChildren<Text>();
    EXPECT_EQ(label->GetText(), "translated");
    label->SetText("as it is");
    EXPECT_EQ(label->GetText(), "as it is");
    // The translator is set for the class, not for one label, so leaving it would change the texts
    // of later tests.
    Text::SetTranslator(nullptr);
}

}  // namespace
