#include "engine/text/Font.h"

#include <climits>
#include <map>
#include <memory>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include "engine/assets/MappedFile.h"
#include "engine/base/Geometry.h"
#include "engine/base/Numbers.h"

namespace {

// Each covers all the game's languages; they differ in the regional forms of Chinese characters.
constexpr const char* kKoreanFamily = "Noto Sans CJK KR";
constexpr const char* kJapaneseFamily = "Noto Sans CJK JP";
constexpr const char* kChineseFamily = "Noto Sans CJK SC";

/// SDL_ttf counts in whole pixels. At this size they are the face's own units, so advances come out exact.
constexpr int kRulerSize = 1000;

const Font* current = nullptr;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The path is empty when the family is not installed.
FontFile FindFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                                        FC_WEIGHT_BOLD, nullptr);
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(config, pattern, wanted);
    FontFile file;
    FcChar8* path = nullptr;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    }
    if (found) FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

/// From memory, since reading a glyph from a file seeks in it several times.
TTF_Font* Open(const MappedFile& contents, int index) {
    if (contents.IsEmpty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(contents.Data(), static_cast<int>(contents.Size()));
    TTF_Font* font = TTF_OpenFontIndexRW(stream, 1, kRulerSize, index);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

/// A glyph as SDL_ttf shades it: one byte of coverage a pixel, with blank room around the ink.
class Shading {
public:
    Shading(TTF_Font* font, char32_t character)
        : surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface) {}

    template <class Visit>
    void ForEachInked(Visit visit) const {
        for (int y = 0; surface && y < surface->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                if (row[x] != 0) visit(x, y, row[x]);
            }
        }
    }

    SDL_Rect InkBounds() const {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
        ForEachInked([&](int x, int y, int) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        });
        return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
};

/// Averages `factor` by `factor` pixels into one. `center` is the ink's middle from the pen, y down, before reducing.
/// Leaves a clear pixel on each side, so that the edges stay smooth when the glyph is turned or scaled.
Font::Glyph Reduce(const Shading& shading, Vec2 center, int factor) {
    const SDL_Rect ink = shading.InkBounds();
    if (ink.w == 0) return {};
    const int inkLeft = RoundToInt(center.x - ink.w / 2.f);
    const int inkTop = RoundToInt(center.y - ink.h / 2.f);
    const int left = FloorToInt(1.0 * inkLeft / factor) - 1;
    const int top = FloorToInt(1.0 * inkTop / factor) - 1;
    const int width = CeilToInt(1.0 * (inkLeft + ink.w) / factor) + 1 - left;
    const int height = CeilToInt(1.0 * (inkTop + ink.h) / factor) + 1 - top;

    std::vector<int> sums(width * height);
    shading.ForEachInked([&](int x, int y, int coverage) {
        sums[(y - ink.y + inkTop - top * factor) / factor * width + (x - ink.x + inkLeft - left * factor) / factor] +=
            coverage;
    });
    Font::Glyph glyph{Bitmap(width, height), left, -top};
    for (int index = 0; index < width * height; ++index) {
        const auto value = static_cast<uint8_t>(sums[index] / (factor * factor));
        glyph.bitmap.At(index % width, index / width) = {value, value, value, value};
    }
    return glyph;
}

}  // namespace

const Font& Font::Get(const std::string& family) {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    std::unique_ptr<Font>& font = fonts[family];
    if (!font) font.reset(new Font(family));
    return *font;
}

const Font& Font::Current() {
    if (!current) current = &Get(kKoreanFamily);
    return *current;
}

bool Font::Choose(std::string_view fontName) {
    const auto mentions = [fontName](std::string_view mark) { return fontName.find(mark) != std::string_view::npos; };
    const Font* previous = &Current();
    current = &Get(mentions("JP") ? kJapaneseFamily : mentions("CJKsc") ? kChineseFamily : kKoreanFamily);
    return current != previous;
}

Font::Font(const std::string& family) {
    const FontFile file = FindFontFile(family);
    contents = std::make_unique<MappedFile>(file.path);
    brush.face = Open(*contents, file.index);
    if (!brush.face) {
        throw std::runtime_error(fmt::format("the font \"{}\" is not installed (package fonts-noto-cjk)", family));
    }
    // Opening a face copies the tables that it reads whole; later glyphs read only their own outlines.
    contents->ForgetPages();
}

Font::~Font() {
    TTF_CloseFont(brush.face);
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        const std::lock_guard lock(brushing);
        if (brush.Set(kRulerSize, 0)) {
            TTF_GlyphMetrics32(brush.face, character, nullptr, nullptr, nullptr, nullptr, &advance);
        }
        entry->second = static_cast<float>(advance) / kRulerSize;
    }
    return entry->second;
}

bool Font::Brush::Set(int newSize, int newOutline) {
    // Either change empties the face's cache of glyphs, and a label's glyphs mostly share both.
    if (newSize != size) {
        if (TTF_SetFontSize(face, newSize) != 0) return false;
        size = newSize;
    }
    if (newOutline != outline) {
        TTF_SetFontOutline(face, newOutline);
        outline = newOutline;
    }
    return true;
}

Font::Glyph Font::Rasterise(char32_t character, float pixelsPerEm, float shift, float outline) const {
    // Drawn larger and then reduced, since sizes, shifts and outlines come in parts of a pixel.
    constexpr float kLargeEm = 48;
    const int factor = pixelsPerEm > kLargeEm ? 2 : 4;
    int left = 0, right = 0, bottom = 0, top = 0;
    const int size = std::max(RoundToInt(pixelsPerEm * factor), 1);
    std::unique_lock lock(brushing);
    if (!brush.Set(size, 0) || TTF_GlyphMetrics32(brush.face, character, &left, &right, &bottom, &top, nullptr) != 0) {
        return {};
    }
    brush.Set(size, RoundToInt(outline * factor));
    const Shading shading(brush.face, character);
    lock.unlock();
    return Reduce(shading, {(left + right) / 2.f + shift * factor, -(top + bottom) / 2.f}, factor);
}
