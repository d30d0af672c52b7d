/*
 * Packs rectangles into a page by lowering the depth of the columns they cover; room is never
 * given back.
 */
#include "engine/render/Skyline.h"

#include <algorithm>
#include <numeric>

std::optional<Skyline::Place> Skyline::Take(int width, int height) {
    // Rounded up to whole columns: a width of 20 takes 3.
    const int columns = (width + kColumnWidth - 1) / kColumnWidth;
    Place best{0, side};
    for (int first = 0; first + columns <= std::ssize(depths); ++first) {
        // It must rest below the deepest column of the run; the gap over shallower ones is lost.
        const int y = *std::max_element(depths.begin() + first, depths.begin() + first + columns);
        if (y < best.y) best = {first * kColumnWidth, y};
    }
    // When no run was found, `y` is still `side`, so this fails for any positive height.
    if (best.y + height > side) return std::nullopt;
    std::fill_n(depths.begin() + best.x / kColumnWidth, columns, best.y + height);
    return best;
}

float Skyline::Fill() const {
    return depths.empty() ? 0 : std::accumulate(depths.begin(), depths.end(), 0.f) / depths.size() / side;
}
