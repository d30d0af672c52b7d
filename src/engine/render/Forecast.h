#pragma once

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

class Font;
struct Picture;

/// What frames are going to draw, told by the screens that know it before they show it: a page whose data has come,
/// a number that will float up again and again. Each window's tile cache reads what is new here at the start of a
/// frame and has it made on its own thread, so that the first frame that shows it finds it made. Sizes are in canvas
/// units, as the widgets give them; what a frame needs before it is made is made at once, as ever. Only the frame's
/// thread tells or reads.
template <class Item>
class Forecast {
public:
    static void Add(const Item& item) {
        Forecast& forecast = Get();
        if (forecast.known.insert(item).second) forecast.told.push_back(item);
    }
    /// What was told after the first `seen`, which then counts it too.
    static std::vector<Item> Since(size_t& seen) {
        const std::vector<Item>& told = Get().told;
        std::vector<Item> news(told.begin() + static_cast<std::ptrdiff_t>(std::min(seen, told.size())), told.end());
        seen = told.size();
        return news;
    }

private:
    static Forecast& Get() {
        static Forecast forecast;
        return forecast;
    }

    std::vector<Item> told;
    std::set<Item> known;
};

struct ForeseenGlyph {
    const Font* font;
    char32_t character;
    float pixelsPerEm;
    float outline;
    /// The stepped zoom at which the label is drawn; only at 1 can it stand on whole pixels.
    float zoom;

    auto operator<=>(const ForeseenGlyph&) const = default;
};
using GlyphForecast = Forecast<ForeseenGlyph>;

struct ForeseenPicture {
    const Picture* picture;
    /// Its pixels to a canvas unit, on a canvas at its own size.
    float scale;

    auto operator<=>(const ForeseenPicture&) const = default;
};
using PictureForecast = Forecast<ForeseenPicture>;
