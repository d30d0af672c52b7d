/*
 * Lays out canvases from XML and plays pointer, wheel, key and text input against them. Most tests
 * call Show first, which stores the canvas in `root`, and then look controls up by name.
 * Rectangles are in canvas units with y pointing up, on a canvas of 720 by 1280. Watch turns a
 * control's pointer events into a string of letters, so the order of events can be compared as
 * text. Input is posted to a queue and takes effect when a frame runs.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/engine/EngineFixture.h"

// Googletest finds this through argument-dependent lookup when it prints a failed comparison, so
// it has to stand outside the unnamed namespace below.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << " " << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

class UiTest : public EngineFixture {
protected:
    void Show(const std::string& xml) { root = Build("<Canvas>" + xml + "</Canvas>"); }
    template <class T>
    Handle<T> Find(std::string_view name) {
        return root->Find(name)->Get<T>();
    }
    Rect RectOf(std::string_view name) { return Find<Box>(name)->CanvasRect(); }
    // Gives an empty string where nothing is hit, so a miss reads as a plain mismatch in the
    // expectation.
    std::string NameAt(Vec2 point) {
        const auto hit = Canvas::HitTest(point);
        return hit ? hit->name : "";
    }
    /// Writes the control's events into `heard`: press, exit, release, click.
    void Watch(std::string_view name) {
        const auto area = Find<PointerArea>(name);
        area->Listen(area->Pressed, [this] { heard += "p"; });
        area->Listen(area->Exited, [this] { heard += "x"; });
        area->Listen(area->Released, [this] { heard += "r"; });
        area->Listen(area->Clicked, [this] { heard += "c"; });
    }
    // Runs one frame per event, so each is fully handled before the next is posted.
    void Post(InputEvent event) {
        Input::Get().Post(std::move(event));
        RunFrames();
    }

    Handle<Node> root;
    std::string heard;
};

TEST_F(UiTest, AnchorsPlaceAndStretch) {
    Show(R"(<Panel name="bar" anchor="top-edge" height="100" margin="10">
              <Panel name="corner" anchor="bottom-right" width="40" height="20" pos="-5 5"/>
              <Panel name="band" height="50"/>
            </Panel>)");
    // The margin is taken from both sides, 720 - 20 = 700, and from the top, 1280 - 10 - 100 =
    // 1170.
    EXPECT_EQ(RectOf("bar"), (Rect{10, 1170, 700, 100}));
    // The bar's lower right corner is at 710, 1170. The box fits into it and then moves by -5, 5:
    // 710 - 40 - 5 = 665.
    EXPECT_EQ(RectOf("corner"), (Rect{665, 1175, 40, 20}));
    Find<Box>("bar")->SetHeight(200);
    // The bar now spans 1070 to 1270, and the band stays centred on 1170 at the full width.
    EXPECT_EQ(RectOf("band"), (Rect{10, 1145, 700, 50}));
}

TEST_F(UiTest, GroupsShareRoomSkipInactiveChildrenAndFitTheirContent) {
    Show(R"(<Column name="column" anchor="bottom-left" width="400" padding="10" spacing="10">
              <Row height="50" spacing="10">
                <Panel name="fixed" width="60" height="30"/><Panel name="one" grow="1"/><Panel name="two" grow="2"/>
              </Row>
              <Grid name="grid" columns="2" cellHeight="40" spacing="20"><Panel/><Panel/><Panel name="third"/></Grid>
            </Column>)");
    // Three panels in two columns make two rows, 40 + 20 + 40 = 100. With the row, spacing and
    // padding that is 10 + 50 + 10 + 100 + 10 = 180.
    EXPECT_EQ(RectOf("column"), (Rect{0, 0, 400, 180}));
    EXPECT_EQ(RectOf("fixed"), (Rect{10, 130, 60, 30}));
    // Of the inner 380, the fixed panel takes 60 and the two gaps 20. The remaining 300 is shared
    // 1 to 2, so this panel gets 200.
    EXPECT_EQ(RectOf("two"), (Rect{190, 120, 200, 50}));
    EXPECT_EQ(RectOf("third"), (Rect{10, 10, 180, 40}));

    root->Find("one")->SetActive(false);
    root->Find("third")->Destroy();
    // An inactive child gives up its gap as well as its share: 380 - 60 - 10 = 310.
    EXPECT_EQ(RectOf("two"), (Rect{80, 60, 310, 50}));
    EXPECT_EQ(RectOf("column").height, 120);
}

TEST_F(UiTest, AGridTakesNewColumnsAndJustificationAfterLoading) {
    Show(R"(<Grid name="grid" anchor="top-left" width="400" cellWidth="100" cellHeight="40">
              <Panel name="first"/><Panel name="second"/><Panel name="third"/>
            </Grid>)");
    // Without a column count the cells stand in a single column, so the second is below the first.
    EXPECT_EQ(RectOf("second"), (Rect{0, 1200, 100, 40}));

    auto grid = Find<Grid>("grid");
    grid->SetColumns(2);
    grid->SetJustify(LayoutGroup::Align::Center);
    EXPECT_EQ(RectOf("first"), (Rect{100, 1240, 100, 40}));
    // Each row is centred by itself: the lone third cell starts at (400 - 100) / 2 = 150, the full
    // row at 100.
    EXPECT_EQ(RectOf("third"), (Rect{150, 1200, 100, 40}));
    EXPECT_EQ(RectOf("grid").height, 80);
}

TEST_F(UiTest, ALongerTextPushesWhatFollowsIt) {
    Show(
        R"(<Column anchor="top" width="200"><Panel><Text name="text" style="body" text="a"/></Panel><Panel name="next" height="10"/></Column>)");
    const float line = RectOf("text").height;
    Find<Text>("text")->SetText("several words that need a few lines here");
    EXPECT_GT(RectOf("text").height, 2 * line);
    // The next panel's top edge must meet the bottom of the grown text.
    EXPECT_FLOAT_EQ(RectOf("next").Max().y, RectOf("text").y);
}

TEST_F(UiTest, HitTestingRespectsCoversClipsShapesAndCanvasOrder) {
    Show(R"(<Canvas order="5"><Panel name="front" anchor="bottom-left" width="50" height="50" blocks="true"/></Canvas>
            <TapArea name="back"/>
            <Panel anchor="bottom-left" width="200" height="200" clips="true"><TapArea name="clipped" width="800" height="800"/></Panel>
            <Panel name="cover" component="CanvasGroup" anchor="top-edge" height="100" blocks="true"/>
            <Image anchor="fill" solid="true"/>)");
    // The front canvas is written first, under its siblings, and wins by its order of 5.
    EXPECT_EQ(NameAt({20, 20}), "front");
    EXPECT_EQ(NameAt({190, 100}), "clipped");
    // The tap area is 800 wide, but its parent clips it at x = 200, so hits beyond that go through
    // to the back. The image that fills the canvas on top takes no hits, being solid but not
    // blocking.
    EXPECT_EQ(NameAt({210, 100}), "back");
    EXPECT_EQ(NameAt({300, 1250}), "cover");

    // Switching off the group's input lets the point fall through, even though the panel is still
    // marked as blocking.
    Find<CanvasGroup>("cover")->takesInput = false;
    Find<Box>("clipped")->hitShape = [](Vec2 local) { return local.Length() < 50; };
    EXPECT_EQ(NameAt({300, 1250}), "back");
    // This point is 90 from the shape's centre at 100, 100 and so outside the radius of 50. The
    // next one is 20 away.
    EXPECT_EQ(NameAt({190, 100}), "back");
    EXPECT_EQ(NameAt({120, 100}), "clipped");
}

TEST_F(UiTest, OnlyAnUndisturbedPressOfAUsableButtonClicks) {
    Show(R"(<Button name="button" width="200"/><Panel name="cover" blocks="true" active="false"/>)");
    Watch("button");
    const Vec2 center = RectOf("button").Center();
    Tap(center);
    EXPECT_EQ(std::exchange(heard, ""), "prc");

    Press(center);
    MovePointer({0, 0});
    MovePointer(center);
    Release();
    // Leaving the button forfeits the click for good, even if the pointer comes back before the
    // release.
    EXPECT_EQ(std::exchange(heard, ""), "pxr");

    Press(center);
    root->Find("cover")->SetActive(true);
    Release();
    root->Find("cover")->SetActive(false);
    Find<Button>("button")->SetInteractable(false);
    Tap(center);
    // Neither a cover that appears during the press nor a disabled button stops press and release
    // from being reported. Just the click is withheld.
    EXPECT_EQ(heard, "prpr");
}

TEST_F(UiTest, APressTellsWhetherItLandedOnAControlRatherThanABlockingBox) {
    Show(R"(<Button name="button" anchor="bottom-left" width="100" height="100"/>
            <Panel name="blocker" anchor="top-left" width="100" height="100" blocks="true"/>
            <Button name="dimmed" anchor="top-right" width="100" height="100"/>)");
    Find<Button>("dimmed")->SetInteractable(false);
    for (const auto& [point, onUi, onControl] :
         {std::tuple{Vec2{50, 50}, true, true}, std::tuple{Vec2{50, 1230}, true, false},
          std::tuple{Vec2{670, 1230}, true, true}, std::tuple{Vec2{360, 640}, false, false}}) {
        Press(point);
        EXPECT_TRUE(Input::Get().WasPointerPressed());
        EXPECT_EQ(Input::Get().WasPressOnUi(), onUi) << point.x << " " << point.y;
        EXPECT_EQ(Input::Get().WasPressOnControl(), onControl) << point.x << " " << point.y;
        Release();
    }
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndGlidesToTheEnd) {
    Show(R"(<ScrollView name="view" height="400"><Column><TapArea name="row" height="900"/></Column></ScrollView>)");
    Watch("row");
    const auto view = Find<ScrollView>("view");
    Press({360, 500});
    MovePointer({360, 600});
    // The content follows the pointer one to one: 100 up moves the offset by 100.
    EXPECT_EQ(view->Offset(), (Vec2{0, 100}));
    MovePointer({360, 700});
    Release();
    RunSeconds(2);
    // Once the drag scrolls, the row hears an exit and a release but no click.
    EXPECT_EQ(heard, "pxr");
    // A normalised y of 0 is the end of the content, at offset 900 - 400 = 500.
    EXPECT_EQ(view->NormalizedPosition().y, 0);

    Post({.kind = InputEvent::Kind::Wheel, .position = {360, 640}, .wheel = {0, 1}});
    // One notch goes back towards the start by 80, from 500 to 420.
    EXPECT_EQ(view->Offset().y, 420);
    Find<Box>("row")->SetHeight(100);
    RunFrames();
    // Content shorter than the view cannot stay scrolled, so the row's top returns to the view's
    // top.
    EXPECT_EQ(RectOf("row").Max().y, RectOf("view").Max().y);
}

// Offsets count down from the top of the content: a spans 0 to 300, b 300 to 500 and c 500 to
// 1100, in a view 400 high. Bringing b up from offset 0 therefore needs 500 - 400 = 100.
TEST_F(UiTest, AScrollIntoViewMovesOnlyAsFarAsTheBoxNeeds) {
    Show(R"(<ScrollView name="view" anchor="bottom-left" width="300" height="400">
              <Column><Panel name="a" height="300"/><Panel name="b" height="200"/><Panel name="c" height="600"/>
              </Column>
            </ScrollView>)");
    const auto view = Find<ScrollView>("view");
    const struct {
        const char* box;
        float from;
        float to;
    } cases[] = {
        {"a", 0, 0},      // already in view
        {"b", 0, 100},    // below: its bottom comes to the view's bottom
        {"a", 250, 0},    // above: its top comes to the view's top
        {"c", 0, 500},    // taller than the view: its top
        {"c", 700, 500},  // taller, seen from within: its top again
        {"b", 700, 300},
    };
    for (const auto& test : cases) {
        view->SetOffset({0, test.from});
        view->ScrollIntoView(*Find<Box>(test.box));
        EXPECT_EQ(view->Offset().y, test.to) << test.box << " from " << test.from;
    }
}

TEST_F(UiTest, TabsShowOnePageAtATime) {
    Show(
        R"(<Tabs><Tab name="a" page="pageA" isOn="true"/><Tab name="b" page="pageB"/></Tabs><Node name="pageA"/><Node name="pageB"/>)");
    EXPECT_FALSE(root->Find("pageB")->IsActive());
    Tap(*Find<Toggle>("b"));
    // A second tap on the open tab must not switch it off, or no page would be left showing.
    Tap(*Find<Toggle>("b"));
    EXPECT_TRUE(root->Find("pageB")->IsActive());
    EXPECT_FALSE(root->Find("pageA")->IsActive() || Find<Toggle>("a")->IsOn());
}

TEST_F(UiTest, AnInputFieldChecksLimitsAndEditsWholeCharacters) {
    using Kind = InputEvent::Kind;
    using Key = InputEvent::Key;
    Show(R"(<InputField name="field" characterLimit="5"/>)");
    const auto field = Find<InputField>("field");
    field->accepts = [](const std::string&, const std::string& character) { return character != "!"; };
    // No field has the focus yet, so this text must go nowhere.
    Post({.kind = Kind::Text, .text = "ignored"});
    Tap(*field);
    Post({.kind = Kind::Text, .text = "가!\n\xff나"});
    Post({.kind = Kind::Key, .key = Key::Left});
    Post({.kind = Kind::Key, .key = Key::Backspace});
    // The filter refuses "!", and the newline and the broken byte are dropped, leaving 가나. Left
    // puts the caret between the two, and Backspace removes 가 as a whole.
    EXPECT_EQ(field->GetText(), "나");

    Input::Get().writeClipboard("😀ab😀");
    Post({.kind = Kind::Key, .key = Key::Paste});
    // The paste goes in at the caret, before 나, and keeps the part that fits. The second emoji is
    // left out with four characters standing, so the limit of 5 does not count an emoji as one.
    EXPECT_EQ(field->GetText(), "😀ab나");

    field->SetText("");
    Post({.kind = Kind::Composition, .text = "한"});
    // Text still being composed is not part of the value. Tapping elsewhere ends the focus and
    // commits it.
    EXPECT_EQ(field->GetText(), "");
    Tap({10, 10});
    EXPECT_EQ(field->GetText(), "한");
}

TEST_F(UiTest, ASpaceIsAKeyOnlyWhileNoFieldHasTheFocus) {
    using Kind = InputEvent::Kind;
    Show(R"(<InputField name="field" width="400" anchor="top"/>)");
    const auto field = Find<InputField>("field");
    const auto pressSpace = [&] {
        // A keyboard sends both, as a window does.
        Input::Get().Post({.kind = Kind::Key, .key = InputEvent::Key::Space});
        // The text event is sent just for a focused field. The focus is read before the frame
        // runs, so it is the state at the time of the key press.
        if (UiSystem::Get().Focused()) Input::Get().Post({.kind = Kind::Text, .text = " "});
        RunFrames();
        return Input::Get().WasSpacePressed();
    };
    EXPECT_TRUE(pressSpace());
    RunFrames();
    EXPECT_FALSE(Input::Get().WasSpacePressed()) << "it lasts one frame only";

    Tap(*field);
    Post({.kind = Kind::Text, .text = "a"});
    // With the focus in the field, the space goes into the text and is not reported as a key. The
    // "a b" below shows that it arrived once.
    EXPECT_FALSE(pressSpace());
    Post({.kind = Kind::Text, .text = "b"});
    EXPECT_EQ(field->GetText(), "a b");

    Tap({360, 100});
    EXPECT_TRUE(pressSpace());
    EXPECT_EQ(field->GetText(), "a b");
}

}  // namespace
