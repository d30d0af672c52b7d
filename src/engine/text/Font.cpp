#include "engine/text/Font.h"

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace {

// Each covers all the game's languages; they differ in the regional forms of Chinese characters.
constexpr const char* kKoreanFamily = "Noto Sans CJK KR";
constexpr const char* kJapaneseFamily = "Noto Sans CJK JP";
constexpr const char* kChineseFamily = "Noto Sans CJK SC";

const Font* current = nullptr;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
        return opened;
    }();
    return library;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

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

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Leaves a clear pixel on each side, so that the edges stay smooth when the glyph is turned or scaled.
Font::Glyph ToGlyph(const FT_BitmapGlyphRec& rendered) {
    const int width = static_cast<int>(rendered.bitmap.width);
    const int height = static_cast<int>(rendered.bitmap.rows);
    if (width == 0 || height == 0) return {};
    Font::Glyph glyph{Bitmap(width + 2, height + 2), rendered.left - 1, rendered.top + 1};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rendered.bitmap.buffer + y * rendered.bitmap.pitch;
        for (int x = 0; x < width; ++x) glyph.bitmap.At(x + 1, y + 1) = {row[x], row[x], row[x], row[x]};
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
    if (file.path.empty() || FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0) {
        throw std::runtime_error(fmt::format("the font \"{}\" is not installed (package fonts-noto-cjk)", family));
    }
}

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face->units_per_EM;
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(char32_t character, float pixelsPerEm, float shift, float outline) const {
    FT_Glyph shape = nullptr;
    // Light hinting sharpens horizontal strokes and leaves the advances as they were measured.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outline > 0) Grow(shape, outline);
    FT_Vector origin{ToFixed(shift), 0};
    Glyph glyph;
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        glyph = ToGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return glyph;
}
