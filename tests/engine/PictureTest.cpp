/*
 * Feeds small SVG sources to the picture library and checks the result as metadata, as rasterised
 * pixels or as an error message. A picture's path joins its file's folder and names, so a palette
 * and a symbol together give one picture. The last test instead draws everything the library
 * lists, which makes it depend on the resources that are present.
 */
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "support/engine/EngineFixture.h"

using testing::HasSubstr;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class PictureTest : public EngineFixture {
protected:
    // Draws at one pixel per unit of the bounds, so that tests can turn SVG coordinates into pixel
    // positions by subtracting the viewBox origin.
    static Bitmap Rasterise(const Picture& picture) {
        const Vec2 size = picture.bounds.Size();
        return RasteriseSvg(picture.ToSvg(static_cast<int>(size.x), static_cast<int>(size.y)));
    }
    static Bitmap Rasterise(std::string_view path) { return Rasterise(*PictureLibrary::Find(path)); }
};

TEST_F(PictureTest, FamilyIsEveryPaletteTimesEverySymbolThatItKeeps) {
    AddResource("Images/Probe/Parts.svg", R"svg(<svg>
        <defs><rect id="dot" width="4" height="4" fill="var(--trim)"/></defs>
        <palette id="Shared" cloth="#ff0000" cloth-shade="#010203" trim="#0000ff"/></svg>)svg");
    AddResource("Images/Probe/Folk.svg", R"svg(<svg>
        <palette id="Plain" base="Parts.svg#Shared"/>
        <palette id="Horned" base="Plain" cloth="#0000ff" tags="horned"/>
        <symbol id="Head" viewBox="-4 -12 16 16">
          <rect x="-4" y="-12" width="4" height="4" fill="var(--cloth)"/>
          <rect y="-12" width="4" height="4" fill="var(--cloth-shade)"/>
          <use href="Parts.svg#dot" x="8" data-except="horned"/>
        </symbol>
        <symbol id="Horn" viewBox="0 0 8 8" data-only="horned" data-slice="1 2 3 4"/></svg>)svg");

    // Two palettes times two symbols would give four, but Horn is kept for palettes tagged
    // "horned", which drops Plain/Horn.
    EXPECT_EQ(PictureLibrary::List("Images/Probe/").size(), 3u);
    EXPECT_FALSE(Sprite::Find("Images/Probe/Plain/Horn"));
    EXPECT_EQ(PictureLibrary::Find("Images/Probe/Horned/Horn")->slice->bottom, 4);
    // The viewBox runs from y -12 to 4 downwards. Bounds point upwards, so the same span becomes
    // -4 to 12.
    EXPECT_EQ(Sprite::Find("Images/Probe/Plain/Head").Bounds(), (Rect{-4, -4, 16, 16}));

    const Bitmap plain = Rasterise("Images/Probe/Plain/Head");
    EXPECT_EQ(plain.At(1, 1), kRed);
    EXPECT_EQ(plain.At(5, 1), (Pixel{1, 2, 3, 255}));
    // The dot stands at x 8, y 0, which is pixel 12, 12 once the origin of -4, -12 is taken off.
    // Its colour comes from the other file's palette through base.
    EXPECT_EQ(plain.At(14, 14), kBlue);
    const Bitmap horned = Rasterise("Images/Probe/Horned/Head");
    EXPECT_EQ(horned.At(1, 1), kBlue);
    // Horned replaces cloth but inherits a cloth-shade made for red. Keeping #010203 would leave
    // blue at 3, so the shade has to follow the new cloth.
    EXPECT_GT(horned.At(5, 1).b, 128) << "a new colour brings its own shade";
    EXPECT_EQ(horned.At(14, 14), Pixel());
}

TEST_F(PictureTest, OpacitiesMultiplyAndGradientsSpanTheirShape) {
    AddResource("Images/Probe/Wash.svg", R"svg(<svg viewBox="0 0 40 8">
        <defs><linearGradient id="fade" x1="0" x2="1" y1="0" y2="0">
          <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>
        <rect width="40" height="4" fill="url(#fade)"/>
        <g opacity=".5"><rect y="4" width="40" height="4" opacity=".5"/></g></svg>)svg");
    const Bitmap wash = Rasterise("Images/Probe/Wash");
    EXPECT_NEAR(wash.At(20, 1).r, 128, 12);
    // The group's and the shape's opacity multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(wash.At(20, 6).a, 64, 2);
}

TEST_F(PictureTest, FaultsNameFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {R"svg(<symbol id="A" viewBox="0 0 8 8"><rect fill="var(--none)"/></symbol>)svg", "has no \"none\""},
        {R"svg(<symbol id="A" viewBox="0 0 8 8"><rect fill="url(#none)"/></symbol>)svg", "no gradient"},
        {R"(<symbol id="A" viewBox="0 0 8 8"><use href="Gone.svg#a"/></symbol>)", "no file"},
        {R"(<symbol id="A" viewBox="0 0 8 8"><use href="#A"/></symbol>)", "within itself"},
        {R"(<symbol id="A" viewBox="0 0 8 8"><text/></symbol>)", "cannot be drawn"},
        {R"(<symbol id="A" viewBox="0 0 8 8" data-slice="5"/>)", "larger than"},
        {R"(<symbol id="A" viewBox="0 0 8"/>)", "viewBox"},
        {R"(<symbol id="A" viewBox="0 0 8 8"/><symbol id="A" viewBox="0 0 8 8"/>)", "already"},
        {R"(<palette id="A" base="A"/>)", "based on itself"},
        {R"(<symbol id=A/>)", "attribute"},
    };
    for (int number = 0; const auto& [body, problem] : cases) {
        const std::string folder = "Images/Case" + std::to_string(++number) + "/";
        AddResource(folder + "Bad.svg", "<svg>\n" + body + "\n</svg>");
        // Some faults may surface while listing and others while drawing, so both happen inside
        // the callable that is expected to throw.
        const auto drawAll = [&] {
            for (const Picture* picture : PictureLibrary::List(folder)) Rasterise(*picture);
        };
        EXPECT_THAT(drawAll,
                    testing::ThrowsMessage<ResourceError>(AllOf(HasSubstr("Bad.svg:2: "), HasSubstr(problem))));
    }
}

TEST_F(PictureTest, EveryShippedPictureDrawsSomething) {
    const std::vector<const Picture*> pictures = PictureLibrary::List("");
    ASSERT_FALSE(pictures.empty());
    for (const Picture* picture : pictures) {
        const Bitmap bitmap = RasteriseSvg(picture->ToSvg(48, 48));
        // Views the bitmap as one run of 48 * 48 pixels, which relies on its rows being stored
        // without gaps.
        const std::span pixels(&bitmap.At(0, 0), 48 * 48);
        EXPECT_TRUE(std::ranges::any_of(pixels, &Pixel::a)) << picture->path;
    }
}

}  // namespace
