/*
 * Checks the drawing code from whole scenes down to the packing of single tiles. Scene tests build
 * nodes from markup and let a Photographer compose or paint them; lower tests fill a DrawList by
 * hand and submit it to a software renderer that records its draw calls. Many paint the same thing
 * twice, with and without a shortcut, and compare the bitmaps, so that an optimisation has to
 * prove both that it was taken and that it changes nothing visible. The atlas and skyline tests
 * work on texels and rectangles directly, without a scene.
 */
#include <chrono>
#include <map>
#include <ranges>
#include <string>
#include <thread>

#include "engine/assets/PictureLibrary.h"
#include "engine/base/Random.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Photographer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileCache.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineFixture.h"

namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class DrawingTest : public EngineFixture {
protected:
    DrawingTest() {
        // The name pattern makes each symbol a picture of its own, found by folder and symbol id,
        // such as Images/Square, whatever the file is called. Mat has a clear rim of 20 around its
        // ink, and Frame has a red rim of 8 inside slices of 10; the numbers in the tests below
        // are worked out from these.
        AddResource("Images/Probe.svg", R"(<svg data-name="{symbol}" fill="#fff">
            <symbol id="Square" viewBox="-50 -50 100 100"><rect x="-50" y="-50" width="100" height="100"/></symbol>
            <symbol id="Wall" viewBox="0 0 900 900"><rect width="900" height="900"/></symbol>
            <symbol id="Mat" viewBox="0 0 300 300"><rect x="20" y="20" width="260" height="260"/></symbol>
            <symbol id="Frame" viewBox="0 0 30 30" data-slice="10">
              <rect width="30" height="30" fill="#f00"/><rect x="8" y="8" width="14" height="14" fill="#00f"/>
            </symbol></svg>)");
    }

    void Shoot() { shot = photographer.Shoot(); }
    /// By its offset from the middle of the canvas, y up.
    Pixel At(int x, int y) const { return shot.At(360 + x, 639 - y); }
    // Two triangles of three vertices make a quad. It composes afresh, so it counts the scene as
    // it stands now and not what the last shot showed.
    size_t QuadCount() { return photographer.Compose().Vertices().size() / 6; }

    Photographer photographer;
    Bitmap shot;
};

TEST_F(DrawingTest, FieldSortsByLayerThenGroupThenOrderAndRimsGoBehindTheWholeFigure) {
    Build(R"(<Node>
        <Sprite sprite="Images/Square" color="#00ff00" pos="-0.8 0" layer="Front" order="-99"/>
        <SortingGroup order="20">
          <Sprite sprite="Images/Square" order="2" pos="0.4 0" outline="#00ff00"/>
          <Sprite sprite="Images/Square" order="1" color="#ff0000"/>
        </SortingGroup>
        <Sprite sprite="Images/Square" order="10" color="#0000ff" pos="0.8 0.8"/>
      </Node>)");
    Shoot();
    // Green lies over red here although its order is -99, because the layer is compared before the
    // order.
    EXPECT_EQ(At(-40, 0), kGreen);
    // The white square starts at -10, so its green rim would show at -12 if it were drawn just
    // before its own sprite. Red, which has a lower order in the same group, still covers it.
    EXPECT_EQ(At(-12, 0), kRed);
    // White, red and blue meet here. The group's order of 20 beats blue's 10, though the orders
    // inside the group are 1 and 2.
    EXPECT_EQ(At(40, 40), kWhite);
    EXPECT_EQ(At(91, 0), kGreen);
    EXPECT_EQ(At(100, 100), kBlue);
}

TEST_F(DrawingTest, CameraMovesThePictureAndWhatIsOutOfViewCostsNothing) {
    Build(
        R"(<Node><Camera pos="50 0"/><Sprite sprite="Images/Square"/><Sprite sprite="Images/Square" pos="51 1"/></Node>)");
    Shoot();
    EXPECT_EQ(At(100, 100), kWhite);
    // The sprite at the world's origin is 50 units from the camera, and so adds no quad at all.
    EXPECT_EQ(QuadCount(), 1u);

    const Vec2 still = Camera::View().origin;
    Camera::Main()->Shake(0.2f, 0.5f);
    RunFrames();
    EXPECT_NE(Camera::View().origin, still);
    // Converting a point leaves the shake out, so it still gives the place from before. The 0.6
    // seconds that follow outlast the shake's 0.5, after which the view must be back exactly and
    // not just nearly.
    EXPECT_EQ(Camera::Main()->WorldToCanvas({}), still);
    RunSeconds(0.6);
    EXPECT_EQ(Camera::View().origin, still);
}

TEST_F(DrawingTest, TranslucentNeighboursShowNoSeamAtAnyAngleAndLightAdds) {
    Build(R"(<Node rotation="31" pos="0.003 0.007">
        <Sprite sprite="Images/Square" pos="-0.5 0" color="#ffffff80"/>
        <Sprite sprite="Images/Square" pos="0.5 0" color="#ffffff80"/>
      </Node>)");
    Build(R"(<Node pos="0 3"><Sprite sprite="Images/Square" color="#ffff00"/>
        <Sprite sprite="Images/Square" color="#80ffff" additive="true"/></Node>)");
    Shoot();
    // Over black, one layer of white at alpha 0x80 gives 128. Where the two squares met, a pixel
    // painted by both would come out brighter and one painted by neither would be black, so one
    // value throughout proves that each pixel was painted once.
    for (int y = -30; y < 30; ++y) {
        for (int x = -30; x < 30; ++x) ASSERT_EQ(At(x, y).r, 128) << x << " " << y;
    }
    // Yellow plus 80ffff is capped at white. Had the second sprite simply covered the first, red
    // would be 128.
    EXPECT_EQ(At(0, 300), kWhite);
}

TEST_F(DrawingTest, ImagesSliceFillAndAreClippedInFewDrawCalls) {
    Build(R"(<Canvas>
        <Image sprite="Images/Frame" width="400" height="100" pos="0 400"/>
        <Image solid="true" width="400" height="20" pos="0 200" fill="right" fillAmount="0.25"/>
        <Image sprite="Images/Square" width="100" height="100" fill="radial" fillAmount="0.375"/>
        <Panel width="100" height="100" pos="0 -300" clips="true">
          <Image solid="true" width="300" height="300" rotation="20"/>
        </Panel>
        <Text text="abc" anchor="bottom" outline="2"/>
      </Canvas>)");
    Shoot();
    // The frame spans -200 to 200, and its red rim stays 8 pixels wide however far the middle
    // stretches, so -193 is the last red column and -192 the first blue one. A quarter filled from
    // the right starts at 200 - 100 = 100. The radial fill of 0.375 is 135 degrees clockwise from
    // the top: 40, -20 lies at about 117 degrees and is filled, 20, -40 at about 153 is not. The
    // panel cuts its turned child at 50 and at -250.
    const std::tuple<int, int, Pixel> expected[] = {
        {-193, 400, kRed},  {-192, 400, kBlue}, {0, 442, kRed},    {0, 441, kBlue},   {99, 200, kBlack},
        {100, 200, kWhite}, {40, 40, kWhite},   {40, -20, kWhite}, {20, -40, kBlack}, {-20, 20, kBlack},
        {49, -251, kWhite}, {50, -300, kBlack}, {0, -250, kBlack},
    };
    for (const auto& [x, y, pixel] : expected) EXPECT_EQ(At(x, y), pixel) << x << " " << y;
    // The frame's even middle is opaque and large enough to be painted without the filter or the blending, in a call
    // of its own between the others.
    EXPECT_EQ(photographer.Compose().DrawCallCount(), 3);
}

/// How each draw call asks to be sampled, and of how many triangles; and whether it is textured and blended.
class SamplingRecorder : public SoftwareRenderer {
public:
    std::vector<std::pair<Sampling, size_t>> calls;
    std::vector<std::pair<bool, Cover>> covers;
    // When false, reading back gives an empty bitmap, as from a renderer that cannot do it, and
    // the tiles have to be recovered some other way.
    bool canReadBack = true;

    Bitmap ReadTexture(int texture, int x, int y, int width, int height) override {
        return canReadBack ? SoftwareRenderer::ReadTexture(texture, x, y, width, height) : Bitmap();
    }

    // Records the call and then really paints it, so a test can check the calls and the picture
    // from one submission. Texture 0 counts as untextured.
    void Draw(int texture, std::span<const Vertex> vertices, Sampling sampling, Cover cover) override {
        calls.emplace_back(sampling, vertices.size() / 3);
        covers.emplace_back(texture != 0, cover);
        SoftwareRenderer::Draw(texture, vertices, sampling, cover);
    }
};

/// A draw list over a recording renderer, which makes every picture at once.
struct RecordedDrawing {
    SamplingRecorder renderer;
    TileCache tiles{renderer, TileCache::Pace::Complete};
    DrawList list{tiles};
};

TEST_F(DrawingTest, OnlyLargeQuadsOfOpaqueTexelsSkipTheBlendingAndOnlyLargeWhiteOnesTheTextureForTheSamePicture) {
    using enum Cover;
    using Covers = std::vector<std::pair<bool, Cover>>;
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    const Tile& mat = *tiles.OfPicture(*PictureLibrary::Find("Images/Mat"), 1);
    const Tile& solid = tiles.Solid();
    struct Case {
        const char* what;
        const Tile& tile;
        Rect rect;
        Color color;
        Rect part;
        Covers expected;
    };
    const Color translucent = Color::White().WithAlpha(0.5f);
    // Mat's middle part runs from texel 30 to 270, well inside the ink that spans 20 to 280, so it
    // is opaque at any stretch. The whole mat is opaque only when drawn at its own size, where the
    // clear rim can be cut off exactly; at 400 the filter mixes rim and ink along the edge, which
    // needs blending. The small white quad would qualify by its texels but not by its size.
    const Case cases[] = {
        {"a large white quad", solid, {0, 0, 300, 300}, Color(), {0, 0, 1, 1}, {{false, Opaque}}},
        {"a large translucent white quad", solid, {0, 0, 300, 300}, translucent, {0, 0, 1, 1}, {{false, Blend}}},
        {"a small white quad", solid, {0, 0, 100, 100}, Color(), {0, 0, 1, 1}, {{true, Blend}}},
        {"the opaque middle of a mat", mat, {20, 20, 260, 260}, Color(), {0.1f, 0.1f, 0.8f, 0.8f}, {{true, Opaque}}},
        {"the middle, translucent", mat, {20, 20, 260, 260}, translucent, {0.1f, 0.1f, 0.8f, 0.8f}, {{true, Blend}}},
        {"the mat, whose clear rim is cut away", mat, {0, 0, 300, 300}, Color(), {0, 0, 1, 1}, {{true, Opaque}}},
        {"the mat, scaled with its rim", mat, {0, 0, 400, 400}, Color(), {0, 0, 1, 1}, {{true, Blend}}},
        {"the middle, stretched", mat, {0, 0, 400, 400}, Color(), {0.1f, 0.1f, 0.8f, 0.8f}, {{true, Opaque}}},
    };
    for (const Case& test : cases) {
        // Each paints what it paints without the shortcuts, over a background that a gap would show.
        const auto paint = [&](bool takesShortcuts) {
            // Cleared for each painting, so that what is compared below comes from the one with
            // shortcuts, which runs last.
            renderer.covers.clear();
            renderer.target = Bitmap(720, 1280, Pixel{40, 80, 120, 255});
            list.TakeShortcuts(takesShortcuts);
            list.Begin({0, 0, 720, 1280}, 1);
            list.AddQuad(test.tile, list.ToPixels(), test.rect, test.color, test.part);
            list.Submit(renderer);
            return renderer.target;
        };
        const Bitmap reference = paint(false);
        EXPECT_TRUE(paint(true) == reference) << test.what;
        EXPECT_EQ(renderer.covers, test.expected) << test.what;
    }
    list.TakeShortcuts(true);
    // An exact quad is cut to the texels that are not clear: the mat's clear rim of 20 is left out.
    list.Begin({0, 0, 720, 1280}, 1);
    list.AddQuad(mat, list.ToPixels(), {0, 0, 300, 300}, Color());
    const auto [left, right] = std::ranges::minmax(
        list.Vertices() | std::views::transform([](const Vertex& vertex) { return vertex.position.x; }));
    EXPECT_EQ(left, 20);
    EXPECT_EQ(right, 280);
    // Quads on either side of one that takes a call of its own do not share one.
    renderer.covers.clear();
    list.Begin({0, 0, 720, 1280}, 1);
    // The two small quads could share a call if order did not matter, but the large one lies
    // between them and has to be painted between them.
    for (float side : {10, 300, 10}) list.AddQuad(solid, list.ToPixels(), {0, 0, side, side}, Color());
    list.Submit(renderer);
    EXPECT_EQ(renderer.covers, (Covers{{true, Blend}, {false, Opaque}, {true, Blend}}));
}

TEST_F(DrawingTest, ALayerIsShownFromItsTextureWhileItStaysAlikeAndOnlyWhereThatGivesTheSamePicture) {
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    const Tile& mat = *tiles.OfPicture(*PictureLibrary::Find("Images/Mat"), 1);
    // Its address identifies the layer from frame to frame; the value is not used.
    const int key = 0;
    struct Case {
        const char* what;
        Rect cover;
        Color color;
        Rect content;
        int kept;
        int repainted;
    };
    const Rect cover{0, 200, 720, 500};
    const Color slate = Color::FromBytes(50, 60, 70);
    // Scaled and off whole pixels, so that it is filtered.
    const Rect inside{100.5f, 300, 333, 333};
    const Rect moved{101.5f, 300, 333, 333};
    const Rect pokingOut{0, 100, 300, 300};
    // The last two numbers count the layers shown from a texture and those painted into it in that
    // frame. A layer must be drawn alike twice before it is kept, so one that changes all the time
    // costs no extra painting: the second frame gives 1 and 1, the third 1 and 0. A translucent
    // first quad rules it out because what moves behind would show through. The last case finds
    // the texture of the fifth again, since the uncached frames between did not replace it.
    const Case frames[] = {
        {"first drawn", cover, slate, inside, 0, 0},
        {"drawn alike: painted into its texture", cover, slate, inside, 1, 1},
        {"drawn alike again", cover, slate, inside, 1, 0},
        {"changed", cover, slate, moved, 0, 0},
        {"alike after the change", cover, slate, moved, 1, 1},
        {"over a translucent first quad", cover, slate.WithAlpha(0.9f), moved, 0, 0},
        {"the same again", cover, slate.WithAlpha(0.9f), moved, 0, 0},
        {"reaching out of the first quad", cover, slate, pokingOut, 0, 0},
        {"the same again", cover, slate, pokingOut, 0, 0},
        {"with a first quad off whole pixels", {0, 200.5f, 720, 500}, slate, inside, 0, 0},
        {"the same again", {0, 200.5f, 720, 500}, slate, inside, 0, 0},
        {"as it was kept, after all that", cover, slate, moved, 1, 0},
    };
    float step = 0;
    for (const Case& frame : frames) {
        // What lies behind the layer and in front of it moves in every frame.
        step += 7;
        const auto paint = [&](bool takesShortcuts) {
            renderer.target = Bitmap(720, 1280, Pixel{40, 80, 120, 255});
            list.TakeShortcuts(takesShortcuts);
            list.Begin({0, 0, 720, 1280}, 1);
            list.AddQuad(mat, list.ToPixels(), {step, 0, 400, 400}, Color());
            list.BeginLayer(&key);
            list.AddQuad(tiles.Solid(), list.ToPixels(), frame.cover, frame.color);
            list.AddQuad(mat, list.ToPixels(), frame.content, Color::White().WithAlpha(0.7f));
            list.EndLayer();
            list.AddQuad(mat, list.ToPixels(), {step, 600, 100, 100}, Color::FromBytes(255, 0, 0));
            list.Submit(renderer);
            return renderer.target;
        };
        const Bitmap reference = paint(false);
        EXPECT_TRUE(paint(true) == reference) << frame.what;
        EXPECT_EQ(list.KeptLayerCount(), frame.kept) << frame.what;
        EXPECT_EQ(list.RepaintedLayerCount(), frame.repainted) << frame.what;
    }
}

TEST_F(DrawingTest, AFrameCoversItsTargetOnlyWhereOpaqueUprightQuadsOnWholePixelsPaintEveryPixel) {
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    const Tile& mat = *tiles.OfPicture(*PictureLibrary::Find("Images/Mat"), 1);
    const Tile& solid = tiles.Solid();
    struct Quad {
        const Tile& tile;
        Rect rect;
        Color color;
        Rect part;
    };
    const Color slate = Color::FromBytes(50, 60, 70);
    const Color translucent = slate.WithAlpha(0.5f);
    const Rect whole{0, 0, 1, 1};
    const Rect middle{0.1f, 0.1f, 0.8f, 0.8f};
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        bool covers;
    };
    // The halves show that neither one quad nor a certain order is required. Starting the upper
    // one at 641 leaves the row at 640 bare, which is enough to fail.
    const Case cases[] = {
        {"one quad", {{solid, {0, 0, 720, 1280}, slate, whole}}, true},
        {"two halves, the lower drawn last",
         {{solid, {0, 640, 720, 640}, slate, whole}, {solid, {0, 0, 720, 640}, slate, whole}},
         true},
        {"two halves a row apart",
         {{solid, {0, 641, 720, 639}, slate, whole}, {solid, {0, 0, 720, 640}, slate, whole}},
         false},
        {"one quad beyond the view, cut to it", {{solid, {-100, -50, 920, 1400}, slate, whole}}, true},
        {"under a translucent quad",
         {{solid, {0, 0, 720, 1280}, slate, whole}, {mat, {10, 10, 300, 300}, translucent, whole}},
         true},
        {"a translucent quad alone", {{solid, {0, 0, 720, 1280}, translucent, whole}}, false},
        {"the opaque middle of a mat, stretched", {{mat, {0, 0, 720, 1280}, Color(), middle}}, true},
        {"the whole mat with its clear rim", {{mat, {0, 0, 720, 1280}, Color(), whole}}, false},
        {"off whole pixels by half a pixel", {{solid, {0, 0.5f, 720, 1280}, slate, whole}}, false},
    };
    for (const Case& test : cases) {
        const auto paint = [&](Pixel background) {
            renderer.target = Bitmap(720, 1280, background);
            list.Begin({0, 0, 720, 1280}, 1);
            for (const Quad& quad : test.quads)
                list.AddQuad(quad.tile, list.ToPixels(), quad.rect, quad.color, quad.part);
            list.Submit(renderer);
            return renderer.target;
        };
        // Painting over two backgrounds tests the claim independently: the results are equal only
        // if no pixel lets the background through. As equality must match the flag in both
        // directions, a list that claimed too little would fail as well as one that claimed too
        // much.
        const Bitmap overBlue = paint(kBlue);
        EXPECT_EQ(list.Covers({720, 1280}), test.covers) << test.what;
        EXPECT_EQ(paint(kRed) == overBlue, test.covers) << test.what;
        // A target one row taller than what was painted has a row that nothing covers.
        EXPECT_FALSE(list.Covers({720, 1281})) << test.what;
    }
}

TEST_F(DrawingTest, AQuadIsCutToWhatTheFilterTakesFromTheTexelsThatAreNotClearAndShowsAsBefore) {
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    // Its clear rim is 20 texels wide.
    const Tile& mat = *tiles.OfPicture(*PictureLibrary::Find("Images/Mat"), 1);
    const Rect whole{0, 0, 300, 300};
    struct Case {
        const char* what;
        Matrix place;
        /// Of the quad as it is cut, in pixels.
        std::optional<float> left;
    };
    // The filter takes from a texel beyond the ink, which at four pixels to three texels is 25 1/3 pixels in.
    const Case cases[] = {
        {"scaled", Matrix::From({100.25f, 300.5f}, 0, {4 / 3.f, 4 / 3.f}), 100.25f + 19 * 4 / 3.f},
        {"turned", Matrix::From({300.5f, 300}, 20, {1, 1}), {}},
        {"scaled in one way", Matrix::From({10, 10}, 0, {2.5f, 1}), 10 + 19 * 2.5f},
    };
    for (const Case& test : cases) {
        const Matrix place = list.ToPixels() * test.place;
        const auto paint = [&](bool isCut) {
            renderer.target = Bitmap(720, 1280, Pixel{40, 80, 120, 255});
            list.Begin({0, 0, 720, 1280}, 1);
            if (isCut) {
                list.AddQuad(mat, place, whole, Color());
            } else {
                // A polygon takes its corners as given, which makes it the uncut reference. The
                // texture runs downwards and the quad upwards, so the corner at height 300 gets
                // texture coordinate 0.
                const std::array<DrawList::Corner, 4> corners{{{place * Vec2{0, 300}, {0, 0}},
                                                               {place * Vec2{300, 300}, {1, 0}},
                                                               {place * Vec2{300, 0}, {1, 1}},
                                                               {place * Vec2{0, 0}, {0, 1}}}};
                list.AddPolygon(mat, corners, Color());
            }
            list.Submit(renderer);
            return renderer.target;
        };
        // The cut painting has to come last, because the vertices read further down are those left
        // in the list by it.
        const Bitmap uncut = paint(false);
        const Bitmap cut = paint(true);
        // New corners change the rounding of the texture coordinates between them, and nothing more: the cut leaves no
        // pixel unpainted.
        int largest = 0;
        for (int y = 0; y < cut.Height(); ++y) {
            for (int x = 0; x < cut.Width(); ++x) {
                const Pixel a = cut.At(x, y);
                const Pixel b = uncut.At(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(largest, 1) << test.what;
        const float left = std::ranges::min(
            list.Vertices() | std::views::transform([](const Vertex& vertex) { return vertex.position.x; }));
        // Without an expected edge the value is compared with itself and passes; the next check
        // still demands that at least 10 pixels were cut off.
        EXPECT_NEAR(left, test.left.value_or(left), 1e-3) << test.what;
        EXPECT_GT(left, place.Bounds(whole).x + 10) << test.what;
    }
}

TEST_F(DrawingTest, OnlyQuadsThatShowEachTexelOnOneWholePixelSkipTheFilter) {
    using enum Sampling;
    using Calls = std::vector<std::pair<Sampling, size_t>>;
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    // At a third of its size, the picture of 900 becomes a tile of 300 by 300, so a quad of that
    // size on whole pixels shows one texel per pixel.
    const Tile& wall = *tiles.OfPicture(*PictureLibrary::Find("Images/Wall"), 1 / 3.f);
    const auto sampled = [&](std::initializer_list<Rect> rects, const Tile& tile) {
        renderer.calls.clear();
        list.Begin({0, 0, 720, 1280}, 1);
        for (const Rect& rect : rects) list.AddQuad(tile, list.ToPixels(), rect, Color());
        list.Submit(renderer);
        return renderer.calls;
    };
    ASSERT_EQ(wall.size, Vec2(300, 300));
    EXPECT_EQ(sampled({{0, 0, 300, 300}}, wall), (Calls{{Nearest, 2}}));
    EXPECT_EQ(sampled({{0.5f, 0, 300, 300}}, wall), (Calls{{Linear, 2}}));
    EXPECT_EQ(sampled({{0, 0, 300, 299}}, wall), (Calls{{Linear, 2}}));
    // A long run of exact quads gets a call of its own; a short one is filtered with the rest.
    EXPECT_EQ(sampled({{0, 0, 300, 300}, {0, 0, 301, 300}}, wall), (Calls{{Nearest, 2}, {Linear, 2}}));
    EXPECT_EQ(sampled({{0, 0, 301, 300}, {0, 0, 300, 300}, {0, 0, 301, 300}}, wall),
              (Calls{{Linear, 2}, {Nearest, 2}, {Linear, 2}}));
    const Tile& small = *tiles.OfPicture(*PictureLibrary::Find("Images/Square"), 0.5f);
    // The first and last quads match their texels exactly, yet all three go out as one filtered
    // call of six triangles, because splitting off such small quads would cost more calls.
    EXPECT_EQ(sampled({{0, 0, 50, 50}, {0, 0, 51, 50}, {0, 0, 50, 50}}, small), (Calls{{Linear, 6}}));
    // The middle of a sliced frame is one colour, and so is each row of its top edge along the stretch; a part that
    // reaches from the red rim into the blue middle is not.
    const Tile& frame = *tiles.OfPicture(*PictureLibrary::Find("Images/Frame"), 1);
    list.Begin({0, 0, 720, 1280}, 1);
    // In texels of the 30 wide frame, the first part spans 12 to 18 both ways, all blue. The
    // second takes the rows 0 to 6 of the red rim, drawn 6 pixels high, so it is stretched along
    // one colour only. The third spans 6 to 12 and crosses from red to blue at 8, where stretching
    // without the filter would show.
    for (const Rect& part : {Rect{0.4f, 0.4f, 0.2f, 0.2f}, Rect{0.4f, 0, 0.2f, 0.2f}, Rect{0.2f, 0.4f, 0.2f, 0.2f}}) {
        renderer.calls.clear();
        list.Begin({0, 0, 720, 1280}, 1);
        list.AddQuad(frame, list.ToPixels(), {0, 0, 200, 6}, Color(), part);
        list.Submit(renderer);
        EXPECT_EQ(renderer.calls, (Calls{{part.x < 0.3f ? Linear : Nearest, 2}})) << part.x << " " << part.y;
    }
    // One white pixel looks the same however it is stretched.
    EXPECT_EQ(sampled({{0, 0, 300.5f, 7}}, tiles.Solid()), (Calls{{Nearest, 2}}));
}

TEST_F(DrawingTest, APictureSetOnWholePixelsLiesThereOnlyWhereItIsNeitherTurnedNorScaled) {
    const auto isOnWholePixels = [&](const std::string& attributes) {
        const Handle<Node> node =
            Build(R"(<Node><Camera/><Sprite sprite="Images/Wall" pos="0.0037 0.0061" )" + attributes + "/></Node>");
        // Starting from whether there are vertices at all keeps an empty picture from passing as
        // one on whole pixels. At 100 pixels to a unit the sprite lies 0.37 and 0.61 pixels off,
        // so without the attribute the check has to fail.
        bool isWhole = !photographer.Compose().Vertices().empty();
        for (const Vertex& vertex : photographer.Compose().Vertices()) {
            const Vec2 off = vertex.position - Vec2{std::round(vertex.position.x), std::round(vertex.position.y)};
            isWhole &= std::abs(off.x) < 1e-3f && std::abs(off.y) < 1e-3f;
        }
        // The frame run after the destruction clears the node away before the next one is built;
        // otherwise two cameras and sprites would be composed together.
        node->Destroy();
        RunFrames();
        return isWhole;
    };
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {R"(onPixels="true")", true},
        {R"(rotation="10" onPixels="true")", false},
        {R"(scale="1.01 1" onPixels="true")", false},
    };
    for (const auto& [attributes, isWhole] : cases) EXPECT_EQ(isOnWholePixels(attributes), isWhole) << attributes;

    // Where the picture lies on whole pixels already, nothing changes.
    const auto shotOf = [&](const std::string& attributes) {
        // This position is 1 pixel right and 2 down, and the scaled frame is 120 pixels wide, so
        // its edges fall on whole pixels without any help.
        const Handle<Node> node = Build(
            R"(<Node><Camera/><Sprite sprite="Images/Frame" pos="0.01 -0.02" scale="4 4" )" + attributes + "/></Node>");
        Bitmap taken = photographer.Shoot();
        node->Destroy();
        RunFrames();
        return taken;
    };
    EXPECT_EQ(shotOf(R"(onPixels="true")"), shotOf(""));
}

TEST_F(DrawingTest, AtlasThatOverflowsStaysRightAndShrinksBackToOnePage) {
    const Picture& frame = *PictureLibrary::Find("Images/Frame");
    const auto drawSizes = [&](std::initializer_list<int> from, int count) {
        // The sizes are copied into a vector because the array behind an initializer list is gone
        // by the time the returned function runs.
        return [from = std::vector(from), count, &frame](DrawList& list) {
            for (int first : from) {
                for (int side = first; side < first + count; ++side) {
                    list.AddQuad(*list.Tiles().OfPicture(frame, side / 30.f), list.ToPixels(), {0, 0, 30, 30}, Color());
                }
            }
        };
    };
    const Rect view{0, 0, 30, 30};
    photographer.Compose(view, 1, drawSizes({30}, 1));
    // Sides from 200 to 299 need about 6.3 million texels, while a page of 2048 by 2048 holds 4.2
    // million. Tiles on different pages cannot share a draw call, so the count shows how many
    // pages are in use. The next line draws two of the sizes again and expects them together on
    // one page.
    EXPECT_GT(photographer.Compose(view, 1, drawSizes({200}, 100)).DrawCallCount(), 1);
    EXPECT_EQ(photographer.Compose(view, 1, drawSizes({30, 299}, 1)).DrawCallCount(), 1);
    const Bitmap& picture = photographer.Shoot(view, 1, Color::Black(), drawSizes({30, 299}, 1));
    EXPECT_EQ(picture.At(2, 2), kRed);
    EXPECT_EQ(picture.At(15, 15), kBlue);
}

TEST_F(DrawingTest, ATileInUseLetsItsCopyGoWithinASecondAndPackingAfreshMovesItFromWhatThePageShows) {
    RecordedDrawing drawing;
    auto& [renderer, tiles, list] = drawing;
    const Picture& mat = *PictureLibrary::Find("Images/Mat");
    const Picture& frame = *PictureLibrary::Find("Images/Frame");
    // Sides of the frame that fill more than a page between them.
    const auto paint = [&](std::vector<int> frameSides) {
        renderer.target = Bitmap(720, 1280, kBlack);
        list.Begin({0, 0, 720, 1280}, 1);
        list.AddQuad(tiles.Solid(), list.ToPixels(), {0, 0, 10, 10}, Color());
        for (int side : frameSides) {
            list.AddQuad(*tiles.OfPicture(frame, side / 30.f), list.ToPixels(), {0, 0, 30, 30}, Color());
        }
        // Half a pixel off, so that the filter also takes from the texels around the mat's edge. A
        // tile moved without its border would then look different.
        list.AddQuad(*tiles.OfPicture(mat, 1), list.ToPixels(), {100.5f, 100, 300, 300}, Color());
        list.Submit(renderer);
        // Where the mat lies, y down.
        return renderer.target.Cut(96, 876, 310, 310);
    };
    const Bitmap before = paint({});
    const Tile& tile = *tiles.OfPicture(mat, 1);
    EXPECT_NE(tile.texels, nullptr) << "just made";
    for (int frame = 1; frame < 40; ++frame) paint({});
    EXPECT_EQ(tile.texels, nullptr) << "made 40 frames ago, though drawn in every one";

    std::vector<int> sides;
    for (int side = 200; side < 300; ++side) sides.push_back(side);
    paint(sides);
    // Both values are taken after the overflowing frame, so the next one accounts for exactly one
    // packing. As the tile's own copy of its texels is gone by then, the unchanged picture shows
    // that the mat was recovered from the page.
    const Rect placed = tile.uv;
    const int64_t packings = tiles.Packings();
    EXPECT_TRUE(paint({250}) == before);
    EXPECT_EQ(tiles.Packings(), packings + 1);
    const Rect moved = tiles.OfPicture(mat, 1)->uv;
    EXPECT_NE(std::pair(moved.x, moved.y), std::pair(placed.x, placed.y));

    // What the page cannot give back is made again when next drawn.
    renderer.canReadBack = false;
    paint(sides);
    EXPECT_TRUE(paint({250}) == before);
    EXPECT_EQ(tiles.Packings(), packings + 2);
}

TEST(SkylineTest, PacksMixedSizesTightlyAndWithoutOverlap) {
    constexpr int kSide = 512;
    Skyline room(kSide);
    std::vector<bool> taken(kSide * kSide);
    // Runs until a rectangle finds no room. Widths vary from 5 to 64 and heights from 5 to 74 in a
    // fixed sequence: the third, with count 2, is 19 by 51. The fill is therefore the same in
    // every run and can be held to a limit.
    for (int count = 0;; ++count) {
        const int width = 5 + count * 37 % 60;
        const int height = 5 + count * 23 % 70;
        const auto place = room.Take(width, height);
        if (!place) break;
        ASSERT_LE(std::max(place->x + width, place->y + height), kSide);
        for (int pixel = 0; pixel < width * height; ++pixel) {
            // Walks the rectangle row by row and marks its cells in the grid, so an overlap is
            // caught at the first cell taken twice.
            const int index = (place->y + pixel / width) * kSide + place->x + pixel % width;
            ASSERT_FALSE(taken[index]);
            taken[index] = true;
        }
    }
    EXPECT_GT(std::ranges::count(taken, true), kSide * kSide * 0.6);
}

TEST(AtlasTest, PackingAfreshMovesTheTilesInUseOnTheirPageWithEveryTexelKept) {
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    constexpr int kPageSide = 2048;
    // Texels that tell each tile and each place in it from every other.
    const auto texelsOf = [](int number) {
        // Sides range from 20 to 189, so a place fits in one byte for each direction, which leaves
        // two bytes for the number.
        const int side = 20 + number * 37 % 170;
        Bitmap bitmap(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                bitmap.At(x, y) = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                                   static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
            }
        }
        return bitmap;
    };
    const int source = 0;
    const auto keyOf = [&](int number) { return Atlas::Key{&source, static_cast<uint64_t>(number)}; };
    std::map<int, Rect> placed;
    int made = 0;
    atlas.BeginFrame(1);
    const int64_t packings = atlas.Packings();
    // New tiles come in every frame; the odd ones are drawn in each, the even ones only when made.
    for (int frame = 0; atlas.Packings() == packings; ++frame) {
        // Ends the test if no packing ever comes, since the loop has no other limit.
        ASSERT_LT(frame, 1000);
        // Looking a tile up is what counts as drawing it. The place is noted again in each frame,
        // so at the end it is the one held just before the packing.
        for (int odd = 1; odd < made; odd += 2) placed[odd] = atlas.Find(keyOf(odd))->uv;
        for (int count = 0; count < 5; ++count, ++made) placed[made] = atlas.Add(keyOf(made), texelsOf(made)).uv;
        atlas.BeginFrame(1);
    }
    int moved = 0;
    int kept = 0;
    for (int number = 0; number < made; ++number) {
        const Tile* tile = atlas.Find(keyOf(number));
        if (!tile) {
            EXPECT_EQ(number % 2, 0) << number << " is drawn in every frame";
            continue;
        }
        ++kept;
        moved += tile->uv != placed[number];
        // The coordinates leave out the border of one texel, so stepping back by one finds the
        // corner of the extruded bitmap. The page side is a power of two, so the multiplication
        // gives whole texels without rounding trouble.
        const int x = static_cast<int>(tile->uv.x * kPageSide) - 1;
        const int y = static_cast<int>(tile->uv.y * kPageSide) - 1;
        const Bitmap texels = texelsOf(number).Extruded();
        ASSERT_TRUE(renderer.ReadTexture(tile->texture, x, y, texels.Width(), texels.Height()) == texels) << number;
    }
    // The odd tiles alone come to made / 2, rounded down, so this also requires that some even
    // tile survived, such as one added in the last frame.
    EXPECT_GT(kept, made / 2);
    EXPECT_GT(moved, kept / 2);
}

TEST(AtlasTest, ALargeTileGetsATextureOfItsTexelsWithTheirBorder) {
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame(1);
    const int source = 0;
    // One row or column tall too.
    for (const auto& [width, height] : {std::pair{400, 300}, std::pair{1100, 1}, std::pair{1, 1100}}) {
        Bitmap texels(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Sides go up to 1100, more than a byte holds, so each coordinate is split over
                // two channels.
                texels.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(y),
                                   static_cast<uint8_t>(y >> 8)};
            }
        }
        const Tile& large = atlas.Add({&source, static_cast<uint64_t>(width)}, texels);
        ASSERT_TRUE(atlas.IsLarge(width, height));
        const Bitmap extruded = texels.Extruded();
        EXPECT_TRUE(renderer.ReadTexture(large.texture, 0, 0, width + 2, height + 2) == extruded) << width;
        // The coordinates leave the border out: a tile 400 wide gets a texture 402 wide, starting
        // at 1 / 402 and spanning 400 / 402 of it.
        EXPECT_EQ(large.uv,
                  (Rect{1.f / (width + 2), 1.f / (height + 2), width / (width + 2.f), height / (height + 2.f)}));
    }
}

TEST_F(DrawingTest, InAWindowASketchStandsInWhileALargePictureIsMade) {
    SoftwareRenderer renderer;
    TileCache tiles(renderer, TileCache::Pace::Smooth);
    const auto nextWidth = [&] {
        tiles.BeginFrame(1);
        return tiles.OfPicture(*PictureLibrary::Find("Images/Wall"), 1)->size.x;
    };
    // The full picture is 900 wide, so a width below 200 can only be the sketch.
    EXPECT_LT(nextWidth(), 200);
    // Polls for up to ten seconds, a frame per try, and stops as soon as the sketch is replaced.
    for (int tries = 0; tries < 2000 && nextWidth() < 200; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(nextWidth(), 900);
}

TEST_F(DrawingTest, AFrameThatDrewASketchLacksThePictureEvenWhenItCameLaterInThatFrame) {
    SoftwareRenderer renderer;
    TileCache tiles(renderer, TileCache::Pace::Smooth);
    const Picture& wall = *PictureLibrary::Find("Images/Wall");
    tiles.BeginFrame(1);
    EXPECT_FALSE(tiles.IsLackingPictures());
    EXPECT_LT(tiles.OfPicture(wall, 1)->size.x, 200);
    // Waits within the frame, so the same frame first gets the sketch and then the full picture.
    // The flag must outlast that change and fall only in a new frame that drew no sketch; a caller
    // that trusted it earlier would take a frame with a sketch in it for a finished one.
    tiles.AwaitPictures(std::chrono::steady_clock::now() + std::chrono::seconds(20));
    EXPECT_EQ(tiles.OfPicture(wall, 1)->size.x, 900);
    EXPECT_TRUE(tiles.IsLackingPictures()) << "what the frame drew before the picture came still shows the sketch";
    tiles.BeginFrame(1);
    EXPECT_EQ(tiles.OfPicture(wall, 1)->size.x, 900);
    EXPECT_FALSE(tiles.IsLackingPictures());
}

TEST_F(DrawingTest, InAWindowAPictureNearTheViewOrForetoldIsMadeAheadAndComesInWhole) {
    std::string stripes;
    // Stripes 3 wide are too fine for a small sketch to reproduce, so a sketch cannot pass for the
    // picture when the shots are compared.
    for (int x = 0; x < 300; x += 6) stripes += "<rect x=\"" + std::to_string(x) + "\" width=\"3\" height=\"300\"/>";
    std::string svg = R"(<svg data-name="{symbol}" fill="#fff">)";
    for (const char* name : {"Near", "Told", "Far"}) {
        svg += "<symbol id=\"" + std::string(name) + "\" viewBox=\"0 0 300 300\">" + stripes + "</symbol>";
    }
    AddResource("Images/Stripes.svg", svg + "</svg>");
    // Half the canvas is 360 wide. Near begins at 570 - 150 = 420, just 60 pixels outside, while
    // Told and Far are both 390 pixels away, so Foresee is the one thing that sets those two
    // apart.
    const Handle<Node> canvas = Build(R"(<Canvas>
        <Image name="Near" sprite="Images/Near" anchor="center" width="300" height="300" pos="570 200"/>
        <Image name="Told" sprite="Images/Told" anchor="center" width="300" height="300" pos="900 200"/>
        <Image name="Far" sprite="Images/Far" anchor="center" width="300" height="300" pos="-900 -200"/>
      </Canvas>)");
    Photographer window(TileCache::Pace::Smooth);
    Box::LayoutNow();
    canvas->Find("Told")->Get<Image>()->Foresee();
    window.Compose();
    window.AwaitPictures(std::chrono::steady_clock::now() + std::chrono::seconds(20));

    canvas->Find("Near")->Get<Box>()->SetAnchoredPosition({100, 200});
    canvas->Find("Told")->Get<Box>()->SetAnchoredPosition({-100, 200});
    // The second photographer is new and uses the default pace, which makes its pictures whole at
    // once, so its shot serves as the reference. Far is still outside the view at this point and
    // cannot affect the result.
    EXPECT_TRUE(window.Shoot() == Photographer().Shoot()) << "made ahead, so no sketch stands in";
    canvas->Find("Far")->Get<Box>()->SetAnchoredPosition({-100, -200});
    EXPECT_FALSE(window.Shoot() == Photographer().Shoot()) << "too far to be made ahead";
}

TEST_F(DrawingTest, ParticlesLiveTheirTimeWithoutTouchingTheSharedDice) {
    const auto sparks = Build(R"(<Particles sprite="Images/Square" burst="5" lifetime="0.5" fadeOut="0" speed="0 1">
        <Particles name="Smoke" sprite="Images/Square" rate="10" loop="true" lifetime="1" fadeOut="0"/>
      </Particles>)")
                            ->Get<ParticleSystem>();
    const Random::State dice = Random::GetState();
    RunFrames(7);
    // Seven frames of a thirtieth of a second last 0.23 seconds: the burst of 5 is alive, and at
    // 10 a second the smoke has come at 0, 0.1 and 0.2. Later the burst is gone, and a lifetime of
    // one second keeps 10 puffs in the air.
    EXPECT_EQ(QuadCount(), 5u + 3);
    RunSeconds(5);
    EXPECT_EQ(QuadCount(), 10u);

    sparks->Stop();
    RunSeconds(0.5);
    EXPECT_EQ(QuadCount(), 5u);
    // Stopping ends the supply but lets living particles finish. The sparks have none left
    // themselves, so it is the smoke below them that still counts as playing, until 1.1 seconds
    // have outlasted its lifetime.
    EXPECT_TRUE(sparks->IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(sparks->IsPlaying());

    sparks->Play();
    // No frame has run since Play, so the burst and the first puff are there at once. Clear then
    // removes them without waiting for their time.
    EXPECT_EQ(QuadCount(), 5u + 1);
    sparks->Clear();
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_EQ(Random::GetState(), dice);
}

}  // namespace
