#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Graphic.h"

/// A picture in a box. A nine-slice picture fills the box and prefers no size; any other keeps its proportions, is
/// centred and prefers its own size. With no picture it draws nothing, or a plain rectangle when it is `solid`.
/// Attributes: `sprite`, `color`, `solid`, `stretch` (fill the box regardless), `fill`, `fillAmount`.
class Image : public Graphic {
public:
    /// The edge from which, or the clockwise sweep from the top by which, `fillAmount` of the picture is shown.
    enum class Fill { Left, Right, Bottom, Top, Radial };
    BOOST_DESCRIBE_NESTED_ENUM(Fill, Left, Right, Bottom, Top, Radial)

    void Bind(Binder& bind) override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    /// Has its picture made ahead at the size at which this box shows it, as a window's tile cache can (see
    /// `Forecast`), once it is laid out. Its canvas is taken to be unzoomed.
    void Foresee() const;
    void SetFill(Fill origin) { fill = origin; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Matrix& toCanvas, Color tint) const override;

private:
    /// The part of `rect` that an edge fill leaves.
    Rect Filled(const Rect& rect) const;
    /// The picture's scale in the box: sliced, or whole.
    float Fit(bool isSliced) const;
    bool IsSliced() const;
    bool KeepsProportions() const;
    /// The pixels to a unit of the picture at which it is made.
    float PictureScale(const DrawList& list, const Matrix& toCanvas, bool isSliced) const;
    /// The same on a canvas at its own size.
    float PictureScale(const Matrix& toCanvas, bool isSliced) const;
    void DrawSliced(DrawList& list, const Matrix& toCanvas, Color shade) const;
    void DrawWhole(DrawList& list, const Matrix& toCanvas, Color shade) const;

    Sprite sprite;
    Fill fill = Fill::Left;
    float fillAmount = 1;
    bool solid = false;
    bool stretch = false;
};
