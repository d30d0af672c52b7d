/*
 * Keeps a list of distinct glyphs that only grows, so that each reader needs just a count of what
 * it has seen to get the rest.
 */
#include "engine/text/GlyphForecast.h"

GlyphForecast& GlyphForecast::Get() {
    static GlyphForecast forecast;
    return forecast;
}

void GlyphForecast::Add(const Glyph& glyph) {
    GlyphForecast& forecast = Get();
    if (forecast.known.insert(glyph).second) forecast.told.push_back(glyph);
}

std::vector<GlyphForecast::Glyph> GlyphForecast::Since(size_t& seen) {
    const std::vector<Glyph>& told = Get().told;
    std::vector<Glyph> news(told.begin() + static_cast<std::ptrdiff_t>(std::min(seen, told.size())), told.end());
    seen = told.size();
    return news;
}
