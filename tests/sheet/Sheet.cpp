#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/text/Font.h"

namespace {

constexpr int kGap = 8;
constexpr int kLabelSize = 11;

void Blend(Bitmap& sheet, const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width() && left + x < sheet.Width(); ++x) {
            const Pixel from = source.At(x, y);
            Pixel& to = sheet.At(left + x, top + y);
            const auto mix = [&](int over, int under) { return uint8_t(over + under * (255 - from.a) / 255); };
            to = {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), 255};
        }
    }
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> prefixes;
    std::string output = "sheet.png", folder = "resources", background = "#5d6b7c";
    float scale = 1;
    int width = 1400;
    CLI::App app("Draws a contact sheet of the pictures whose paths begin with the prefixes.");
    app.add_option("prefixes", prefixes)->required();
    app.add_option("-o,--output", output);
    app.add_option("--resources", folder);
    app.add_option("--background", background);
    app.add_option("--scale", scale);
    app.add_option("--width", width);
    CLI11_PARSE(app, argc, argv);
    Resources::SetFolder(folder);

    const Font& font = Font::Current();
    struct Cell {
        Bitmap bitmap;
        std::string label;
        int x, y;
    };
    std::vector<Cell> cells;
    int x = kGap, y = kGap, bottom = kGap;
    for (const std::string& prefix : prefixes) {
        for (const Picture* picture : PictureLibrary::List(prefix)) {
            const Vec2 size = picture->bounds.Size() * scale;
            Bitmap bitmap = RasteriseSvg(picture->ToSvg(std::ceil(size.x), std::ceil(size.y)));
            const std::string label = picture->path.substr(prefix.rfind('/') + 1);
            float labelWidth = 0;
            for (char letter : label) labelWidth += font.Advance(letter) * kLabelSize;
            const int cellWidth = std::max<int>(bitmap.Width(), labelWidth);
            if (x > kGap && x + cellWidth > width) x = kGap, y = bottom;
            bottom = std::max(bottom, y + bitmap.Height() + kLabelSize + 2 * kGap);
            cells.push_back({std::move(bitmap), label, x, y});
            x += cellWidth + kGap;
        }
    }
    if (cells.empty()) throw std::runtime_error("no picture has such a path");
    Bitmap sheet(width, bottom, Pixel::From(Color::FromHex(background).value()));
    for (const Cell& cell : cells) {
        Blend(sheet, cell.bitmap, cell.x, cell.y + kLabelSize + kGap / 2);
        float pen = cell.x;
        for (char letter : cell.label) {
            const Font::Glyph glyph = font.Rasterise(letter, kLabelSize, pen - std::floor(pen), 0);
            Blend(sheet, glyph.bitmap, int(pen) + glyph.left, cell.y + kLabelSize - glyph.top);
            pen += font.Advance(letter) * kLabelSize;
        }
    }
    sheet.SavePng(output);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
