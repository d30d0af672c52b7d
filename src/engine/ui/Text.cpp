/*
 * Parses a label's text into letters, measures it for the layout and draws it at the largest size
 * that fits its box. Each stage is worked out on demand and kept in the mutable measures: letters,
 * natural size, height at one width, and the layout fitted to one room. Whatever changes the text,
 * the font or the size must call Invalidate, or stale results would be drawn. Preferred sizes use
 * the full font size; shrinking happens only in Fit, once the box has its size.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/render/Forecast.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"

REGISTER_COMPONENT(Text);

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kDefaultShrinkLimit = 2.f / 3;
constexpr float kFitSlack = 0.5f;

std::function<std::string(const std::string&)> translator;

std::string WithLineBreaks(std::string text) {
    // Each pass turns one backslash followed by an n into a real line break, so the loop ends when
    // none is left.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

void ParseValue(std::string_view written, Text::Source& source) {
    const std::string text = WithLineBreaks(std::string(written));
    // Line breaks are converted first, so the translator is given real ones. Until one is set, the
    // text is used as written.
    source.label.text = translator ? translator(text) : text;
    // Binding writes the text without going through SetText, so the old measures are dropped here.
    source.label.measures = {};
}

void Text::SetTranslator(std::function<std::string(const std::string&)> translate) {
    translator = std::move(translate);
}

void Text::SetFont(std::string_view fontName) {
    // The font is chosen even before the engine exists; there are just no labels to refresh yet.
    if (!Font::Choose(fontName) || !Engine::Exists()) return;
    for (const Handle<Text>& label : Scene::Get().FindAll<Text>(true)) label->Invalidate();
}

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    Source source{*this};
    bind.Value("text", source);
    bind.Value("fontSize", fontSize);
    bind.Value("minFontSize", minFontSize);
    bind.Value("align", style.align);
    bind.Value("valign", style.verticalAlign);
    bind.Value("wrap", wrap);
    bind.Value("literal", literal);
    bind.Value("lineSpacing", lineSpacing);
    bind.Value("outline", style.outline);
    bind.Value("outlineColor", style.outlineColor);
}

void Text::Invalidate() {
    measures = {};
    box().MarkDirty();
}

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size) Invalidate();
}

void Text::SetLiteral(bool isLiteral) {
    if (std::exchange(literal, isLiteral) != isLiteral) Invalidate();
}

// Colours do not affect the layout, so the measures stay valid.
void Text::SetBottomColor(Color bottom) {
    style.bottomColor = bottom;
}

std::string Text::PlainText() const {
    return ToUtf8(Letters());
}

const std::vector<Letter>& Text::Letters() const {
    if (!measures.letters) measures.letters = ReadLetters(text);
    return *measures.letters;
}

std::vector<Letter> Text::ReadLetters(std::string_view value) const {
    return literal ? ReadLiteralText(value) : ReadRichText(value);
}

TextLayout Text::LayOut(std::span<const Letter> letters, float size, float width) const {
    // The size is passed as a scale of the label's own: 18 for a label of 24 gives 0.75.
    return {letters, {fontSize, size / fontSize, wrap ? width : kUnlimited, lineSpacing}};
}

// Measures at the full font size without wrapping, whatever size Fit has chosen for the label.
float Text::WidthOf(std::string_view line) const {
    return TextLayout(ReadLetters(line), {fontSize}).size.x;
}

float Text::PreferredWidth() const {
    if (!measures.naturalSize) measures.naturalSize = LayOut(Letters(), fontSize, kUnlimited).size;
    return std::ceil(measures.naturalSize->x);
}

float Text::PreferredHeight(float width) const {
    // PreferredWidth must be called first, because it fills in the natural size that is read here.
    // Text that fits on its lines, or does not wrap, keeps its natural height, as it does when no
    // width is known yet.
    if (PreferredWidth() <= width || !wrap || width <= 0) return std::ceil(measures.naturalSize->y);
    // Only the last width is remembered, so asking in turn about two widths lays the text out each
    // time.
    if (!measures.wrappedSize || measures.wrappedSize->x != width) {
        measures.wrappedSize = Vec2{width, LayOut(Letters(), fontSize, width).size.y};
    }
    return std::ceil(measures.wrappedSize->y);
}

bool Text::Fits(const TextLayout& layout, Vec2 room) const {
    // The air above the first line and below the last may lie outside the box.
    const float air = (Font::kLineHeight - 1) * layout.lines.front().fontSize;
    return layout.size.x <= room.x + kFitSlack && layout.size.y - air <= room.y + kFitSlack;
}

// Tries sizes from the full one downwards and returns the first that fits without splitting a
// word. Failing that, it takes the largest that fits with a split word, and if nothing fits, the
// smallest one tried. A label of 24 without a minimum goes from 24 to 16.
TextLayout Text::Fit(std::span<const Letter> letters, Vec2 room) const {
    const float smallest = minFontSize.value_or(fontSize * kDefaultShrinkLimit);
    std::optional<TextLayout> largestWithSplitWord;
    TextLayout layout;
    // The last step is cut short to land on the minimum: with 16.5, the sizes end 18, 17, 16.5.
    for (float size = fontSize;; size = std::max(size - 1, smallest)) {
        layout = LayOut(letters, size, room.x);
        if (Fits(layout, room)) {
            if (!layout.splitsWord) return layout;
            if (!largestWithSplitWord) largestWithSplitWord = layout;
        }
        // Sizes stop at 1 even when the minimum is lower, so the loop cannot go on at 0. A minimum
        // above the font size leaves a single try at the full size.
        if (size <= std::max(smallest, 1.f)) break;
    }
    return largestWithSplitWord ? std::move(*largestWithSplitWord) : layout;
}

const TextLayout& Text::Fitted() const {
    const Vec2 room = box().Size();
    // The fitted layout depends on the room as well as the text, so a resized box is noticed here
    // without a call to Invalidate.
    if (measures.fittedRoom != room) {
        measures.fittedRoom = room;
        measures.fitted = Fit(Letters(), room);
    }
    return measures.fitted;
}

bool Text::Overflows() const {
    // Fit returns a layout even when none fits, so its result has to be tested again.
    return !text.empty() && !Fits(Fitted(), box().Size());
}

void Text::Foresee(std::string_view value, std::span<const float> zooms) const {
    const std::vector<Letter> letters = ReadLetters(value);
    if (letters.empty()) return;
    // A box that its text sizes has no room yet: the text will have its natural size.
    const Vec2 room = box().Size();
    // Uses the same Fit as drawing does, so that the glyph sizes forecast are those that will be
    // drawn.
    const TextLayout layout = room.x > 0 && room.y > 0 ? Fit(letters, room) : LayOut(letters, fontSize, kUnlimited);
    for (const Letter& letter : letters) {
        if (TextLayout::IsBlank(letter.character)) continue;
        for (float zoom : zooms) {
            GlyphForecast::Add({&Font::Current(), letter.character, layout.SizeOf(letter), style.outline, zoom});
        }
    }
}

void Text::Draw(DrawList& list, const Matrix& toCanvas, Color tint) const {
    // An invisible label returns before Fitted, which may have to lay the text out many times.
    if (text.empty() || color.a * tint.a <= 0) return;
    TextPainter(list, toCanvas, Letters(), Fitted(), style).Draw(box().LocalRect(), color, tint);
}
