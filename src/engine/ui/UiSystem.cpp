/*
 * A press is followed here from `PointerDown` to `PointerUp`: the node and control that it hit are
 * remembered, a move may turn it into a scroll, and the release decides whether it was a click.
 * The control's `isHeld` carries that decision between the methods. Wheel steps look for their own
 * scroll view, and typing goes to the focused field.
 */
#include "engine/ui/UiSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kDragThreshold = 12;
constexpr float kPixelsPerNotch = 80;

}  // namespace

Handle<PointerArea> UiSystem::ControlOf(const Handle<Node>& hit) {
    PointerArea* control = hit ? hit->Peek<PointerArea>() : nullptr;
    return control && control->IsEnabled() ? control : nullptr;
}

// The innermost active view that scrolls along the longer axis wins, and one that scrolls only the
// other way is passed over. A tie counts as vertical.
Handle<ScrollView> UiSystem::ScrollerOf(const Handle<Node>& hit, Vec2 direction) {
    const bool isSideways = std::abs(direction.x) > std::abs(direction.y);
    for (Node* node = hit.Get(); node; node = node->PeekParent()) {
        ScrollView* view = node->Peek<ScrollView>();
        if (view && view->IsActive() && (isSideways ? view->horizontal : view->vertical)) return view;
    }
    return nullptr;
}

bool UiSystem::PointerDown(Vec2 point) {
    // A press can follow a press when the release was lost outside the window.
    CancelClick();
    PointerUp(point);

    lastPoint = point;
    pressedNode = Canvas::HitTest(point);
    pressed = ControlOf(pressedNode);
    if (focused && focused.Get() != pressed.Get()) SetFocus(nullptr);
    if (!pressedNode) return false;
    if (const auto view = pressedNode->GetInParents<ScrollView>()) view->velocity = {};
    if (pressed) {
        pressed->isHeld = true;
        pressed->Pressed();
    }
    return true;
}

void UiSystem::PointerMove(Vec2 point) {
    // `lastPoint` stays where the press began until a drag starts, so slow moves add up: from x
    // 100, 112 is no drag yet and 113 is.
    if (!dragged && Distance(point, lastPoint) > kDragThreshold) dragged = ScrollerOf(pressedNode, point - lastPoint);
    if (dragged) {
        dragged->isDragged = true;
        dragged->Drag(point - std::exchange(lastPoint, point));
        CancelClick();
    } else if (pressed && pressed->isHeld && ControlOf(Canvas::HitTest(point)) != pressed) {
        CancelClick();
    }
}

void UiSystem::CancelClick() {
    if (pressed && std::exchange(pressed->isHeld, false)) pressed->Exited();
}

void UiSystem::PointerUp(Vec2 point) {
    if (const auto view = std::exchange(dragged, nullptr)) view->isDragged = false;
    pressedNode = nullptr;
    const auto control = std::exchange(pressed, nullptr);
    if (!control) return;
    // What opened over the control while it was held takes its click away.
    const bool isClick = std::exchange(control->isHeld, false) && ControlOf(Canvas::HitTest(point)) == control;
    control->Released();
    // `Released` can run code that removes or deactivates the control, so both are asked again
    // before the click.
    if (isClick && control && control->IsActive()) control->Click();
}

void UiSystem::Wheel(Vec2 point, Vec2 notches) {
    const auto hit = Canvas::HitTest(point);
    const Vec2 step = Vec2{notches.x, -notches.y} * kPixelsPerNotch;
    if (const auto view = ScrollerOf(hit, step)) {
        // One notch of y 1 makes a step of (0, -80). Where nothing scrolls vertically, the same
        // -80 moves a sideways view along x.
        view->SetOffset(view->Offset() + step);
    } else if (const auto strip = ScrollerOf(hit, {step.y, 0})) {
        strip->SetOffset(strip->Offset() + Vec2{step.y, 0});
    }
}

void UiSystem::Type(const InputEvent& event) {
    if (focused) focused->Receive(event);
}

void UiSystem::SetFocus(const Handle<InputField>& field) {
    // What the input method was still composing counts as typed.
    if (const auto old = std::exchange(focused, field); old && old != field && !old->composition.empty()) {
        old->Receive({.kind = InputEvent::Kind::Text, .text = old->composition});
    }
    Input::Get().TextInputChanged(focused ? std::optional(focused->box().CanvasRect()) : std::nullopt);
}
