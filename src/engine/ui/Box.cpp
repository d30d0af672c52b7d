/*
 * Sizes and places the rectangles of the interface. Changes do not lay anything out at once:
 * Reflow drops cached measurements, queues the box and passes the change up to parents whose own
 * size may depend on it. LayoutNow then works off the queue, and getters that need settled
 * geometry call it first. Measuring asks upwards from the content, while placing goes down from
 * the parent, either by anchors or through the parent's group. The queue and its guard are shared
 * by all boxes.
 */
#include "engine/ui/Box.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/LayoutGroup.h"

REGISTER_COMPONENT(Box);

namespace {

std::vector<Handle<Box>> queue;
bool isLayingOut = false;

}  // namespace

static void ParseValue(std::string_view text, Box::Anchors& anchors) {
    // Each entry is the lower and the upper corner as fractions of the parent, with y up:
    // "top-edge" spans the full width at height 1.
    static const std::map<std::string_view, Box::Anchors> kNamed = {
        {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},       {"top-edge", {{0, 1}, {1, 1}}},
        {"bottom-edge", {{0, 0}, {1, 0}}},        {"left-edge", {{0, 0}, {0, 1}}},
        {"right-edge", {{1, 0}, {1, 1}}},         {"fill", {{0, 0}, {1, 1}}}};
    const auto found = kNamed.find(text);
    if (found == kNamed.end()) ThrowBadValue(text, "an anchor");
    anchors = found->second;
}

static void ParseValue(std::string_view text, Box::Length& length) {
    // Assigning the whole length clears any number set before. An empty text leaves it neither
    // fixed nor fitted, so the anchors decide.
    length = {.fits = text == "fit"};
    if (!length.fits && !text.empty()) ParseValue(text, length.pixels);
}

void Box::Bind(Binder& bind) {
    bind.Value("anchor", anchors);
    bind.Value("pivot", pivot);
    bind.Value("pos", anchoredPosition);
    bind.Value("margin", margin);
    bind.Value("width", length[0]);
    bind.Value("height", length[1]);
    bind.Value("minWidth", minSize.x);
    bind.Value("minHeight", minSize.y);
    bind.Value("maxWidth", maxSize.x);
    bind.Value("maxHeight", maxSize.y);
    bind.Value("grow", grow);
    bind.Value("float", floats);
    bind.Value("blocks", blocks);
    bind.Value("clips", clips);
    bind.Value("layer", isLayer);
}

void Box::OnAttached() {
    node().box = this;
}

void Box::OnActivated() {
    Reflow();
}

Vec2 Box::Size() const {
    // Inactive boxes are never queued, so their size may be out of date; a length that was set is
    // the better answer.
    if (!node().IsActive()) return {length[0].pixels.value_or(size.x), length[1].pixels.value_or(size.y)};
    LayoutNow();
    return size;
}

Rect Box::CanvasRect() const {
    LayoutNow();
    return node().WorldMatrix().Bounds(LocalRect());
}

void Box::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Box::SetLength(int axis, float pixels) {
    // A length without a number differs from every number, so setting one for the first time
    // always reflows.
    if (std::exchange(length[axis], {pixels}).pixels != pixels) Reflow();
}

void Box::SetAnchoredPosition(Vec2 position) {
    // A pure move changes no size, so it needs no layout.
    const Vec2 step = position - std::exchange(anchoredPosition, position);
    node().SetLocalPosition(node().LocalPosition() + step);
}

void Box::SetCanvasPosition(Vec2 point) {
    LayoutNow();
    // The queue passes over inactive boxes, so this one is placed here to give the move a correct
    // starting point.
    if (!node().IsActive() && !IsInGroup()) PlaceByAnchors();
    const Vec2 before = node().LocalPosition();
    node().SetPosition(point);
    // Place works out the position anew from the anchors plus this offset. Without the correction
    // the next layout would undo the move.
    anchoredPosition += node().LocalPosition() - before;
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
    anchors = {min, max};
    Reflow();
}

void Box::SetPivot(Vec2 value) {
    pivot = value;
    Reflow();
}

Box* Box::ParentBox() const {
    const Node* parent = node().PeekParent();
    return parent ? parent->PeekBox() : nullptr;
}

bool Box::IsInGroup() const {
    return !floats && ParentBox() && ParentBox()->group;
}

bool Box::Stretches(int axis) const {
    if (length[axis].pixels || length[axis].fits) return false;
    // A box without anchors fills its parent. With anchors it stretches only along axes where they
    // differ: "top-edge" stretches in width but not in height.
    return !anchors || anchors->min[axis] != anchors->max[axis];
}

bool Box::FitsContent() const {
    if (length[0].pixels && length[1].pixels) return false;
    if (IsInGroup()) return true;
    for (int axis : {0, 1}) {
        if (!length[axis].pixels && !Stretches(axis)) return true;
    }
    // A box that stretches both ways without anchors still counts towards its parent's content, so
    // its own content matters if the parent fits to it.
    return !anchors && ParentBox() && ParentBox()->FitsContent();
}

void Box::MarkDirty() {
    contentLength[0] = contentLength[1] = std::nullopt;
    needsArranging = true;
    // The marks are enough for an inactive box, since activation reflows it.
    if (!node().IsActive()) return;
    if (FitsContent()) {
        Reflow();
    } else if (group) {
        // The size stays, but the group has to arrange its members again. Without a group, a
        // changed child has queued itself.
        Queue();
    }
}

void Box::Reflow() {
    contentLength[0] = contentLength[1] = std::nullopt;
    needsArranging = true;
    const bool isInGroup = IsInGroup();
    // Queues itself before telling the parent, which gives the queue the order that LayoutNow
    // relies on. Anchored children outside a group do not count in the parent's measurement, so
    // their changes stop here.
    if (!isInGroup) Queue();
    if (isInGroup || (!anchors && ParentBox())) ParentBox()->MarkDirty();
}

void Box::Queue() {
    // Activity is tested first, so that an inactive box is not marked as queued without being in
    // the queue.
    if (node().IsActive() && !std::exchange(isQueued, true)) queue.push_back(this);
}

void Box::LayoutNow() {
    // A call from within a layout returns at once, so code that asks for a size while arranging
    // sees the values as they stand.
    if (queue.empty() || std::exchange(isLayingOut, true)) return;
    // From the back, because parents are queued after their children and arranging one settles those too.
    while (!queue.empty()) {
        const Handle<Box> box = std::move(queue.back());
        queue.pop_back();
        // The box may be gone by now, or already placed by its parent, which clears the flag and
        // leaves this entry stale.
        if (!box || !std::exchange(box->isQueued, false) || !box->node().IsActive()) continue;
        // A box in a group gets its place from the group, so only its children are arranged here.
        Log::Contain([&] { box->IsInGroup() ? box->ArrangeChildren() : box->PlaceByAnchors(); });
    }
    isLayingOut = false;
}

float Box::Limit(int axis, float value) const {
    // The minimum wins if the two conflict: limits of 100 at least and 80 at most give 100.
    return std::max(std::min(value, maxSize[axis]), minSize[axis]);
}

float Box::Measure(int axis, float width) const {
    return Limit(axis, length[axis].pixels ? *length[axis].pixels : MeasureContent(axis, width));
}

float Box::MeasureContent(int axis, float width) const {
    // A height holds only for the width it was measured at, as with wrapped text, so another width
    // discards it. The cached width does not depend on the argument.
    if (axis == 1 && std::exchange(measuredWidth, width) != width) contentLength[1].reset();
    if (!contentLength[axis]) contentLength[axis] = MeasureContentAfresh(axis, width);
    return *contentLength[axis];
}

float Box::MeasureContentAfresh(int axis, float width) const {
    if (group) return group->Measure(axis, width);
    float largest = !graphic ? 0 : axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight(width);
    for (const auto& child : node().ChildList()) {
        const Box* box = child->PeekBox();
        if (!box || !child->IsActiveSelf() || box->anchors) continue;
        const Vec2 margins = box->margin.Total();
        // A child that stretches gets the width less its margins, any other its own. At a width of
        // 200 with margins of 10 on both sides, a stretching child is measured at 180.
        const float childWidth = axis == 0 || box->Stretches(0) ? width - margins.x : box->Measure(0, 0);
        // Children may overlap outside a group, so the largest counts and not the sum.
        largest = std::max(largest, box->Measure(axis, childWidth) + margins[axis]);
    }
    return largest;
}

void Box::PlaceByAnchors() {
    const Rect parent = ParentBox() ? ParentBox()->LocalRect() : Rect::Between({}, kCanvasSize);
    const auto [min, max] = anchors.value_or(Anchors{{0, 0}, {1, 1}});
    const Rect span = Rect::Between(parent.Min() + parent.Size() * min, parent.Min() + parent.Size() * max);
    const Rect room = margin.Shrink(span);
    Vec2 wanted;
    for (int axis : {0, 1}) {
        // The width comes first, because the height may be measured from it.
        wanted[axis] = Stretches(axis) ? Limit(axis, room.Size()[axis]) : Measure(axis, wanted.x);
    }
    // The pivot shares out the spare room, which is negative when the box is larger. Without
    // margins, a box 100 wide at the centre of a parent from 0 to 400 starts at 200 - 100 * 0.5 =
    // 150.
    const Vec2 corner = room.Min() + (room.Size() - wanted) * Pivot();
    Place(Rect::Between(corner, corner + wanted));
}

void Box::Place(const Rect& inParent) {
    // Drops a pending queue entry, as this placing settles the box.
    isQueued = false;
    node().SetLocalPosition(inParent.Min() + inParent.Size() * Pivot() + anchoredPosition);
    // The exchange stands first so that the new size is stored in any case. With the same size and
    // nothing marked, the whole subtree is left alone.
    if (std::exchange(size, inParent.Size()) != inParent.Size() || needsArranging) ArrangeChildren();
}

void Box::ArrangeChildren() {
    // Cleared before the work, so that a mark set while arranging is kept for the next layout.
    needsArranging = false;
    if (group) group->Arrange();
    for (const auto& child : node().ChildList()) {
        Box* box = child->PeekBox();
        // Members of the group were placed just above; floating children and those of a box
        // without a group follow their anchors.
        if (box && child->IsActive() && !box->IsInGroup()) box->PlaceByAnchors();
    }
}
