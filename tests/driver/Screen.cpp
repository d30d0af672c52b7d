/*
 * Lists the widgets in view and finds points where a press would reach a wanted one. The
 * constructor takes the list once, the field before the canvas, and the queries search it by name
 * or text. Hit tests, however, ask the canvas as it is at the time of the query, so the list and
 * the answers agree only while the game has not moved on.
 */
#include "driver/Screen.h"

#include <ranges>

#include "core/ui/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using Widget = Screen::Widget;

/// The places of a widget that are tried, as shares of its rectangle.
constexpr Vec2 kSpots[] = {{0.5f, 0.5f},   {0.2f, 0.5f},   {0.8f, 0.5f},   {0.5f, 0.8f},  {0.5f, 0.2f},
                           {0.03f, 0.97f}, {0.97f, 0.97f}, {0.03f, 0.03f}, {0.97f, 0.03f}};

/// From the best to none.
enum class Match { Name, WholeText, PartOfText, None };

/// Whether the text holds the pattern, in which a placeholder such as "{0}" stands for anything.
bool Holds(std::string_view text, std::string_view pattern) {
    // Each round looks for the piece before the next placeholder and drops it from both sides.
    // "Buy {0} now" fits "Buy 3 now": "Buy " is found first, then " now" in what remains. A brace
    // that is never closed is matched as it stands.
    for (;;) {
        const size_t open = pattern.find('{');
        const size_t close = pattern.find('}', open);
        const std::string_view piece = close == std::string_view::npos ? pattern : pattern.substr(0, open);
        const size_t at = text.find(piece);
        if (at == std::string_view::npos || close == std::string_view::npos) return at != std::string_view::npos;
        text.remove_prefix(at + piece.size());
        pattern.remove_prefix(close + 1);
    }
}

// Holds the target both as written and in the game's language, so that Korean words find their
// label in a translated game. The translation loses its tags, because widget texts have none
// either.
class Target {
public:
    // A target that is no text has no translation, which is no fault of the game's, not even in debug mode.
    explicit Target(std::string_view written)
        : written(written), translated(ToUtf8(ReadRichText(Localization::Get(written, written)))) {}

    Match Compare(const Widget& widget) const {
        const Node& node = *widget.node;
        // The test of the last name spares building a path that cannot match. The added slashes
        // allow whole names only: "Panel/Ok" fits "Shop/Panel/Ok" but not "Shop/SubPanel/Ok".
        if (written.ends_with(node.name) && ("/" + node.Path()).ends_with("/" + written)) return Match::Name;
        // A popup's name begins with its kind, in parentheses.
        if (node.name.ends_with(") " + written)) return Match::Name;
        // A placeholder may stand for nothing, so without this line "{0}" would match every widget
        // that has no text.
        if (widget.text.empty()) return Match::None;
        if (widget.text == written || widget.text == translated) return Match::WholeText;
        return Holds(widget.text, written) || Holds(widget.text, translated) ? Match::PartOfText : Match::None;
    }

private:
    std::string written;
    std::string translated;
};

/// Whether a press that lands on `hit` is a press on `node`.
bool Reaches(const Handle<Node>& hit, const Handle<Node>& node) {
    // A label on a button is reached when the press goes to that button, whichever part of it is
    // hit.
    if (const Handle<PointerArea> control = UiSystem::ControlOf(node)) return UiSystem::ControlOf(hit) == control;
    return !hit || hit->IsWithin(*node) || node->IsWithin(*hit);
}

// The middle is tried first and the corners last. For a rectangle at (100, 200) of size 50 by 20
// the first point is (125, 210).
std::optional<Vec2> UncoveredSpot(const Widget& widget) {
    for (Vec2 spot : kSpots) {
        const Vec2 point = widget.rect.Min() + widget.rect.Size() * spot;
        if (Reaches(Canvas::HitTest(point), widget.node)) return point;
    }
    return std::nullopt;
}

// A label that is disabled or fully transparent gives no text, though its node can still be found
// by name.
std::string TextOf(const Node& node) {
    const Text* label = node.Peek<Text>();
    return label && label->IsEnabled() && label->GetColor().a > 0 ? label->PlainText() : "";
}

/// The canvas rectangle of the first picture in a part of the field; empty when it shows none.
Rect FieldRect(const Node& node) {
    for (const Handle<SpriteRenderer>& part : node.GetAllInChildren<SpriteRenderer>()) {
        if (!part->IsActive() || !part->sprite || part->layer == SortingLayer::Ground) continue;
        // The first picture that qualifies settles the result, however little of it lies on the
        // canvas.
        return (Camera::View() * part->node().WorldMatrix()).Bounds(part->LocalBounds()).Intersection(kCanvasRect);
    }
    return {};
}

}  // namespace

Screen::Screen(Scope scope) {
    if (scope == Scope::Everything) AddField(Scene::Get().Root());
    for (const auto& [node, rect] : Canvas::VisibleNodes()) widgets.push_back({node, rect, TextOf(*node)});
}

void Screen::AddField(const Node& parent) {
    for (const auto& child : parent.ChildList()) {
        // Whatever lies beneath a skipped node is skipped with it. Nodes with a box come from the
        // canvas list instead.
        if (!child->IsActive() || child->PeekBox()) continue;
        if (const Rect rect = FieldRect(*child); !rect.IsEmpty()) widgets.push_back({child.get(), rect});
        AddField(*child);
    }
}

std::vector<std::string> Screen::Texts() const {
    std::vector<std::string> texts;
    for (const Widget& widget : widgets) {
        if (!widget.text.empty()) texts.push_back(widget.text);
    }
    return texts;
}

bool Screen::Shows(std::string_view written) const {
    const Target target(written);
    return std::ranges::any_of(widgets, [&](const Widget& widget) { return target.Compare(widget) != Match::None; });
}

Screen::Aim Screen::AimAt(std::string_view written, bool mustBeUsable) const {
    enum class Use { UsableControl, DisabledControl, Label };
    const Target target(written);
    Aim aim{std::nullopt, "it is not in view"};
    // The smaller pair wins, and the match counts before the use: a mere label with the whole text
    // beats a live control with part of it.
    std::pair best{Match::None, Use::Label};
    for (const Widget& widget : widgets | std::views::reverse) {
        const Match match = target.Compare(widget);
        if (match == Match::None) continue;
        const std::optional<Vec2> point = UncoveredSpot(widget);
        if (!point) {
            if (best.first == Match::None) aim.problem = widget.node->Path() + " is covered";
            continue;
        }
        // The control is looked up from what the press would hit, as that is what takes it.
        const Handle<PointerArea> control = UiSystem::ControlOf(Canvas::HitTest(*point));
        const Use use = !control ? Use::Label : control->IsInteractable() ? Use::UsableControl : Use::DisabledControl;
        // The walk goes from front to back, so refusing equals keeps the one in front.
        if (std::pair(match, use) >= best) continue;
        best = {match, use};
        // A disabled best match gives a problem instead of a point; a lesser match that is usable
        // does not replace it.
        aim = use == Use::DisabledControl && mustBeUsable ? Aim{std::nullopt, control->node().Path() + " is disabled"}
                                                          : Aim{point};
    }
    return aim;
}

std::optional<Vec2> Screen::AnyUsableControl(FunctionRef<uint64_t()> dice) const {
    std::vector<const Widget*> controls;
    for (const Widget& widget : widgets) {
        const PointerArea* control = widget.node->Peek<PointerArea>();
        if (control && control->IsInteractable()) controls.push_back(&widget);
    }
    // Hit tests are slow, and what covers one control mostly covers all behind it.
    for (size_t index = 0; index < controls.size(); ++index) {
        // Jumps ahead at random and never goes back. With five controls a draw of 7 picks index 2;
        // if that is covered, only 3 and 4 are left, and the first two are never tried.
        index += dice() % (controls.size() - index);
        if (const std::optional<Vec2> point = UncoveredSpot(*controls[index])) return point;
    }
    return std::nullopt;
}
