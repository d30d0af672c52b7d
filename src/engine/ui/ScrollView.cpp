/*
 * Moves the first child behind a clipping box and lets it glide on after a drag. The offset is the
 * one record of where the content stands, and every change to it goes through MoveTo, which clamps
 * it to Travel and positions the content. Drag gathers the pointer's steps during a frame;
 * LateUpdate turns them into a velocity while the drag lasts and spends that velocity afterwards.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"

REGISTER_COMPONENT(ScrollView);

namespace {

/// The share of its speed that flung content keeps after one second.
constexpr float kGlide = 0.08f;
constexpr float kSlowestGlide = 10;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    bind.Value("horizontal", horizontal);
    bind.Value("vertical", vertical);
}

void ScrollView::OnCreated() {
    box().clips = true;
    box().blocks = true;
    // On a scrolling axis both anchors meet at the left or top edge, so the content keeps its own
    // size; on the other they lie apart and it spans the view.
    Content().SetAnchors({0, vertical ? 1.f : 0.f}, {horizontal ? 0.f : 1.f, 1});
    Content().SetPivot({0, 1});
}

void ScrollView::OnDeactivated() {
    velocity = {};
}

Box& ScrollView::Content() const {
    Box* content = node().ChildCount() > 0 ? node().ChildList().front()->PeekBox() : nullptr;
    if (!content) throw std::logic_error(node().Path() + " has nothing to scroll");
    return *content;
}

Vec2 ScrollView::Travel() const {
    // Content 500 high in a view of 300 can travel 200; content that fits cannot travel at all.
    const Vec2 spare = Content().Size() - box().Size();
    return {horizontal ? std::max(spare.x, 0.f) : 0, vertical ? std::max(spare.y, 0.f) : 0};
}

void ScrollView::SetOffset(Vec2 value) {
    // A jump ends the glide. MoveTo leaves the velocity alone because the glide itself runs
    // through it.
    velocity = {};
    MoveTo(value);
}

void ScrollView::MoveTo(Vec2 target) {
    const Vec2 travel = Travel();
    offset = {std::clamp(target.x, 0.f, travel.x), std::clamp(target.y, 0.f, travel.y)};
    Content().SetAnchoredPosition({-offset.x, offset.y});
}

void ScrollView::ScrollIntoView(const Box& shown) {
    const Rect view = box().CanvasRect();
    const Rect wanted = shown.CanvasRect();
    Vec2 target = offset;
    if (vertical) {
        const float overTop = wanted.Max().y - view.Max().y;
        const float underBottom = view.y - wanted.y;
        if (overTop > 0) {
            target.y -= overTop;
        } else if (underBottom > 0) {
            // Moves no further than the gap above the box, so its top stays in view. A box of 400
            // that starts 50 below the top of a 300 view lacks 150 at the bottom, but moves only
            // 50.
            target.y += std::min(underBottom, -overTop);
        }
    }
    if (horizontal) {
        const float pastLeft = view.x - wanted.x;
        const float pastRight = wanted.Max().x - view.Max().x;
        if (pastLeft > 0) {
            target.x -= pastLeft;
        } else if (pastRight > 0) {
            target.x += std::min(pastRight, -pastLeft);
        }
    }
    SetOffset(target);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travel = Travel();
    // The content may have shrunk since the offset was last clamped, hence the cap at 1.
    const auto share = [&](int axis) { return travel[axis] > 0 ? std::min(offset[axis] / travel[axis], 1.f) : 0; };
    return {share(0), 1 - share(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetOffset(Travel() * Vec2{position.x, 1 - position.y});
}

void ScrollView::Drag(Vec2 pointerStep) {
    const Vec2 step{-pointerStep.x, pointerStep.y};
    draggedThisFrame += step;
    MoveTo(offset + step);
}

void ScrollView::LateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (isDragged) {
        // Averaging smooths uneven steps, and a pointer held still halves the speed each frame, so
        // a pause before the release takes the fling away.
        if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, 0.5f);
        return;
    }
    // Raising to the elapsed time makes the glide independent of the frame rate: two half seconds
    // slow it as much as one whole second.
    velocity = velocity.Length() < kSlowestGlide ? Vec2{} : velocity * std::pow(kGlide, seconds);
    // Also at rest, since the content may have shrunk.
    MoveTo(offset + velocity * seconds);
}
