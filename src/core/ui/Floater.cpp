/*
 * Lets a label rise while it is afloat, and clears room for a new one by lifting older siblings.
 * `Launch` resets the label and makes it the last sibling, so the backward walk in
 * `PushOlderOnesUp` meets the newest first.
 */
#include "core/ui/Floater.h"

#include <ranges>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(Floater);

void Floater::Bind(Binder& bind) {
    bind.Field("floating", floating);
    bind.Field("floatingGroup", floatingGroup);
    bind.Value("riseSpeed", riseSpeed);
    bind.Value("pushLimit", pushLimit);
}

void Floater::Launch() {
    SetHeight(0);
    floatingGroup->alpha = 1;
    isAfloat = true;
    node().SetAsLastSibling();
    PushOlderOnesUp();
}

void Floater::OnDeactivated() {
    isAfloat = false;
}

void Floater::Update() {
    if (isAfloat) SetHeight(height + riseSpeed * Time::Delta());
}

void Floater::SetHeight(float pixels) {
    // Moves by the difference alone: from 10 to 12 the box goes up 2. `Launch` thereby takes back
    // whatever an earlier flight added.
    const float step = pixels - std::exchange(height, pixels);
    floating->SetAnchoredPosition(floating->AnchoredPosition() + Vec2{0, step});
}

Rect Floater::Extent() const {
    // Leaves out the box's own scale and rotation. Its position is taken as relative to this node,
    // so it must be a direct child.
    const Rect rect = floating->LocalRect();
    const Vec2 place = floating->node().LocalPosition();
    return node().WorldMatrix().Bounds(Rect::Between(rect.Min() + place, rect.Max() + place));
}

void Floater::PushOlderOnesUp() {
    Box::LayoutNow();
    std::vector<Rect> taken{Extent()};
    for (const auto& sibling : node().PeekParent()->ChildList() | std::views::reverse) {
        Floater* older = sibling->Peek<Floater>();
        if (!older || older == this || !older->isAfloat) continue;

        Rect extent = older->Extent();
        const float bottom = extent.y;
        // What is taken is sorted upwards, so one pass finds the lowest free place.
        for (const Rect& other : taken) {
            // With 0–20 and 20–40 taken, a label at 5 moves to 20 and then to 40.
            if (!extent.Intersection(other).IsEmpty()) extent.y = other.Max().y;
        }
        if (extent.y > bottom) {
            // Extents are in canvas units but heights in the label's own: 30 up at a scale of 2
            // adds 15.
            older->SetHeight(older->height + (extent.y - bottom) / sibling->WorldScale().y);
            older->isAfloat = older->height <= older->pushLimit;
        }
        if (older->isAfloat) {
            // A label pushed past its limit is not entered, so its place stays free for others.
            taken.insert(std::ranges::upper_bound(taken, extent.y, {}, &Rect::y), extent);
        } else {
            older->floatingGroup->alpha = 0;
        }
    }
}
