#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/text/TextPainter.h"
#include "engine/ui/Graphic.h"

/// A label. It understands nested `<color=#rrggbb>` and `<size=n>` tags unless it is `literal`, and shrinks as far as
/// `minFontSize` (two thirds of its size unless given) when it does not fit its box. It takes the theme's style "Text"
/// before its own. Attributes: `text` (translated; `\n` breaks the line), `color`, `fontSize`, `minFontSize`, `align`
/// (left, center, right), `valign` (top, middle, bottom), `wrap`, `literal`, `lineSpacing`, `outline` (pixels),
/// `outlineColor`.
class Text : public Graphic {
public:
    static constexpr float kUnzoomed[] = {1};

    /// Sets what a template's `text` goes through when it is bound; texts set by code are shown as they are.
    static void SetTranslator(std::function<std::string(const std::string&)> translate);
    /// Chooses the font of all labels by its resource name.
    static void SetFont(std::string_view fontName);

    void Bind(Binder& bind) override;

    const std::string& GetText() const { return text; }
    /// Cheap when nothing changes.
    void SetText(std::string value);
    /// The text without its tags.
    std::string PlainText() const;
    void SetFontSize(float size);
    /// For what players typed: tags are shown, not obeyed.
    void SetLiteral(bool isLiteral);
    /// Shades each line from the label's colour at the top to this one at the bottom.
    void SetBottomColor(Color bottom);
    void SetOutlineColor(Color rim) { style.outlineColor = rim; }
    /// The width of a text on one line in this label's style.
    float WidthOf(std::string_view line) const;
    /// True when it does not fit its box even at its smallest size.
    bool Overflows() const;
    /// Has the glyphs that this label would show for `value` made before it shows them, for each stepped zoom at which
    /// it will be drawn (see `GlyphForecast`).
    void Foresee(std::string_view value, std::span<const float> zooms = kUnzoomed) const;

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Matrix& toCanvas, Color tint) const override;

private:
    /// Lets `Bind` pass the `text` attribute through the translator.
    struct Source {
        Text& label;
    };
    friend void ParseValue(std::string_view written, Source& source);

    void Invalidate();
    const std::vector<Letter>& Letters() const;
    std::vector<Letter> ReadLetters(std::string_view value) const;
    TextLayout LayOut(std::span<const Letter> letters, float size, float width) const;
    bool Fits(const TextLayout& layout, Vec2 room) const;
    /// The layout at the largest size that fits the room.
    TextLayout Fit(std::span<const Letter> letters, Vec2 room) const;
    const TextLayout& Fitted() const;

    std::string text;
    TextStyle style;
    float fontSize = 24;
    std::optional<float> minFontSize;
    float lineSpacing = 1;
    bool wrap = false;
    bool literal = false;

    struct Measures {
        std::optional<std::vector<Letter>> letters;
        std::optional<Vec2> naturalSize;
        /// The width last asked about, and the height that it gives.
        std::optional<Vec2> wrappedSize;
        std::optional<Vec2> fittedRoom;
        TextLayout fitted;
    };
    mutable Measures measures;
};
