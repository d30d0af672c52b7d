/*
 * Draws a picture or a plain rectangle into its box, as one quad, nine slices or a radial fan.
 * `Draw` drops what cannot be seen, then `DrawSliced` or `DrawWhole` asks the tile cache for a
 * tile at the scale that `PictureScale` derives from `Fit`, places it through `Placement` and
 * applies the fill. `Foresee` goes through the same fit but has no draw list, so the list's own
 * scale is left out.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/assets/Picture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Forecast.h"
#include "engine/render/TileCache.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Image);

namespace {

/// A picture stretched further than this is a wash of colour, which gains nothing from more pixels.
constexpr float kLargestStretch = 4;

/// A rectangle to draw, and the map from its space to pixels.
struct Placement {
    Matrix place;
    Rect rect;
    /// The rectangle's units to one of the box's.
    float unit = 1;
    bool isOnPixels = false;

    /// Unless it is turned or scaled, the rectangle is given in whole pixels (y up), so that its edges are sharp.
    Placement(const DrawList& list, const Matrix& toCanvas, const Rect& local)
        : place(list.ToPixels() * toCanvas), rect(local), isOnPixels(OnlyMoves(toCanvas)) {
        if (!isOnPixels) return;
        // Flipping turns pixel rows, which count downward, into y up; the matrix is its own
        // inverse, so as `place` it leads back.
        const Matrix flip{{1, 0}, {0, -1}, {}};
        const Rect pixels = (flip * place).Bounds(local);
        const auto round = [](Vec2 point) { return Vec2{std::round(point.x), std::round(point.y)}; };
        rect = Rect::Between(round(pixels.Min()), round(pixels.Max()));
        // Both edges may round to the same pixel: 10.1 and 10.4 give 10 and a width of 0, which is
        // raised to 1 so that a thin line does not vanish.
        rect.width = std::max(rect.width, local.width > 0 ? 1.f : 0.f);
        rect.height = std::max(rect.height, local.height > 0 ? 1.f : 0.f);
        place = flip;
        unit = list.Scale();
    }
};

/// Where a nine-slice picture is cut along one axis: in the box, and as shares of the tile.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> shares;

    /// The borders are shares of the tile, whose texels are `texelLength` long in the box.
    Cuts(float start, float length, float texels, float texelLength, Vec2 borders) {
        const float first = std::round(borders.x * texels);
        const float last = std::round(borders.y * texels);
        // Borders that do not fit are squeezed until they meet: two of 15 texels in a length of 20
        // give a step of 0.67 and cuts at 0, 10, 10 and 20. The floor of 1 avoids dividing by zero
        // without borders.
        const float step = std::min(texelLength, length / std::max(first + last, 1.f));
        at = {start, start + first * step, start + length - last * step, start + length};
        shares = {0, first / texels, 1 - last / texels, 1};
    }
};

/// Draws the clockwise sweep from the top as triangles around the centre.
void AddSweep(DrawList& list, const Tile& tile, const Placement& where, float amount, Color color) {
    const auto cornerAt = [&](float turns) {
        const float radians = turns * 360 * kRadiansPerDegree;
        const Vec2 ray{std::sin(radians), std::cos(radians)};
        // Dividing by the larger component carries the ray to the edge of a square; halved, an
        // eighth of a turn gives (0.5, 0.5), the top right corner.
        const Vec2 reach = ray / std::max(std::abs(ray.x), std::abs(ray.y)) / 2;
        return DrawList::Corner{where.place * (where.rect.Center() + where.rect.Size() * reach),
                                {0.5f + reach.x, 0.5f - reach.y}};
    };
    constexpr float kEighth = 0.125f;
    const DrawList::Corner centre{where.place * where.rect.Center(), {0.5f, 0.5f}};
    // Steps of an eighth end at corners and side middles, so no triangle cuts across a corner. An
    // amount of 0.3 gives three, the last from 0.25 to 0.3.
    for (float from = 0; from < amount; from += kEighth) {
        list.AddPolygon(tile, std::array{centre, cornerAt(from), cornerAt(std::min(from + kEighth, amount))}, color);
    }
}

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("sprite", sprite);
    bind.Value("solid", solid);
    bind.Value("stretch", stretch);
    bind.Value("fill", fill);
    bind.Value("fillAmount", fillAmount);
}

void Image::SetSprite(Sprite value) {
    // Measured before the change, so that a sprite with the same preferred size causes no new
    // layout.
    const Vec2 preferred{PreferredWidth(), PreferredHeight(0)};
    sprite = value;
    if (preferred != Vec2{PreferredWidth(), PreferredHeight(0)}) box().MarkDirty();
}

void Image::SetFillAmount(float amount) {
    // Written so that NaN also becomes 0.
    fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
}

float Image::PreferredWidth() const {
    return sprite && !sprite.GetPicture()->slice ? sprite.Bounds().width : 0;
}

float Image::PreferredHeight(float width) const {
    // Zero also stands for a missing sprite, so this guards both the sprite's use and the division
    // below.
    if (PreferredWidth() == 0) return 0;
    // A picture of 200 by 100 given a width of 50 asks for a height of 25.
    const bool isNarrowed = width > 0 && width < PreferredWidth() && !stretch;
    return sprite.Bounds().height * (isNarrowed ? width / PreferredWidth() : 1);
}

Rect Image::Filled(const Rect& rect) const {
    const Vec2 hidden = rect.Size() * (1 - fillAmount);
    switch (fill) {
        case Fill::Left: return Insets{.right = hidden.x}.Shrink(rect);
        case Fill::Right: return Insets{.left = hidden.x}.Shrink(rect);
        case Fill::Bottom: return Insets{.top = hidden.y}.Shrink(rect);
        case Fill::Top: return Insets{.bottom = hidden.y}.Shrink(rect);
        case Fill::Radial: break;
    }
    return rect;
}

void Image::Draw(DrawList& list, const Matrix& toCanvas, Color tint) const {
    const Color shade = color * tint;
    const Rect rect = box().LocalRect();
    if ((!sprite && !solid) || shade.a <= 0 || fillAmount <= 0 || rect.IsEmpty()) return;
    const bool isSliced = IsSliced();
    if (const Rect bounds = (list.ToPixels() * toCanvas).Bounds(rect); !list.Shows(bounds)) {
        if (sprite && list.IsNearView(bounds)) {
            list.Tiles().Foresee(*sprite.GetPicture(), PictureScale(list, toCanvas, isSliced));
        }
        return;
    }
    if (isSliced) {
        DrawSliced(list, toCanvas, shade);
    } else {
        DrawWhole(list, toCanvas, shade);
    }
}

float Image::Fit(bool isSliced) const {
    const Picture& picture = *sprite.GetPicture();
    const Rect rect = box().LocalRect();
    if (isSliced) {
        // In a box too small for the borders the whole picture shrinks, so that round corners stay round.
        const Insets& borders = *picture.slice;
        // Borders of 40 in a width of 20 give 0.5. A total of 0 divides to infinity, which `min`
        // passes over, as `Draw` and `Foresee` rule out an empty box.
        return std::min({1.f, rect.width / borders.Total().x, rect.height / borders.Total().y});
    }
    const Vec2 ratio{rect.width / picture.bounds.width, rect.height / picture.bounds.height};
    // A stretched picture is made for its more enlarged axis, up to the limit: ratios of 10 and 2
    // give 4.
    return KeepsProportions() ? std::min(ratio.x, ratio.y) : std::min(std::max(ratio.x, ratio.y), kLargestStretch);
}

bool Image::IsSliced() const {
    // A partial sweep is drawn from one whole tile, so a nine-slice picture is then stretched
    // without its slices.
    return sprite && sprite.GetPicture()->slice && !(fill == Fill::Radial && fillAmount < 1);
}

void Image::Foresee() const {
    if (!sprite || box().LocalRect().IsEmpty()) return;
    PictureForecast::Add({sprite.GetPicture(), PictureScale(Matrix{}, IsSliced())});
}

bool Image::KeepsProportions() const {
    return !stretch && !sprite.GetPicture()->slice;
}

float Image::PictureScale(const DrawList& list, const Matrix& toCanvas, bool isSliced) const {
    return list.Scale() * PictureScale(toCanvas, isSliced);
}

float Image::PictureScale(const Matrix& toCanvas, bool isSliced) const {
    const float fit = Fit(isSliced);
    if (isSliced) return SteppedZoom(toCanvas * Matrix{{fit, 0}, {0, fit}, {}});
    return fit * SteppedZoom(toCanvas);
}

void Image::DrawSliced(DrawList& list, const Matrix& toCanvas, Color shade) const {
    const Picture& picture = *sprite.GetPicture();
    const Vec2 size = picture.bounds.Size();
    const Insets& borders = *picture.slice;
    const Rect rect = box().LocalRect();
    const float fit = Fit(true);
    const Tile* tile = list.Tiles().OfPicture(picture, PictureScale(list, toCanvas, true));
    if (!tile) return;

    // A bar is shortened rather than cut off, so that it keeps both ends.
    const Placement where(list, toCanvas, Filled(rect));
    // The length of a texel in the units of `where.rect`: a picture 50 wide at fit 1 and 2 pixels
    // to a unit, on a tile of 100 texels, gives 1.
    float texelLength = where.unit * fit * size.x / tile->size.x;
    // A drift of less than one texel over the tile's whole width is dropped, so that corners are
    // copied pixel for pixel.
    if (where.isOnPixels && std::abs(texelLength - 1) * tile->size.x < 1) texelLength = 1;
    const Cuts across(where.rect.x, where.rect.width, tile->size.x, texelLength,
                      Vec2{borders.left, borders.right} / size.x);
    const Cuts up(where.rect.y, where.rect.height, tile->size.y, texelLength,
                  Vec2{borders.bottom, borders.top} / size.y);
    const Paint paint(shade);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::Between({across.at[column], up.at[row]}, {across.at[column + 1], up.at[row + 1]});
            // Rows count upward but the texture downward: shares of 0 to 0.25 in `up` become 0.75
            // to 1.
            const Rect part = Rect::Between({across.shares[column], 1 - up.shares[row + 1]},
                                            {across.shares[column + 1], 1 - up.shares[row]});
            list.AddQuad(*tile, where.place, cell, paint, part);
        }
    }
}

void Image::DrawWhole(DrawList& list, const Matrix& toCanvas, Color shade) const {
    Rect rect = box().LocalRect();
    const Tile* tile = nullptr;
    bool keepsProportions = false;
    if (sprite) {
        const Picture& picture = *sprite.GetPicture();
        keepsProportions = KeepsProportions();
        if (keepsProportions) {
            const Vec2 half = picture.bounds.Size() * Fit(false) / 2;
            rect = Rect::Between(rect.Center() - half, rect.Center() + half);
        }
        tile = list.Tiles().OfPicture(picture, PictureScale(list, toCanvas, false));
    } else {
        tile = &list.Tiles().Solid();
    }
    if (!tile) return;

    Placement where(list, toCanvas, rect);
    // Rounding the edges can leave the rectangle a pixel off the tile's size; taking the tile's
    // own size keeps texels on pixels.
    if (where.isOnPixels && keepsProportions && Distance(where.rect.Size(), tile->size) < 2) {
        where.rect = Rect::Between(where.rect.Min(), where.rect.Min() + tile->size);
    }
    if (fill == Fill::Radial && fillAmount < 1) return AddSweep(list, *tile, where, fillAmount, shade);
    // The texture is cropped by the same shares as the rectangle, so the picture is not squeezed:
    // `Bottom` at 0.25 shows the texture from 0.75 to 1.
    const Rect shown = Filled({0, 0, 1, 1});
    list.AddQuad(*tile, where.place, Filled(where.rect), shade,
                 {shown.x, 1 - shown.Max().y, shown.width, shown.height});
}
