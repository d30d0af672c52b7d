/*
 * Watches the pointer each frame, playing the touch sound on a press and passing a tap to the
 * field on release. A tap must begin off the widgets and end close to where it began.
 */
#include "battle/world/FieldTapRouter.h"

#include "battle/loot/ITouched.h"
#include "core/app/ResourceManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"

REGISTER_COMPONENT(FieldTapRouter);

namespace {

/// A pointer that has moved this far was dragged.
constexpr float kDragPixels = 20;

}  // namespace

void FieldTapRouter::Update() {
    const Input& input = Input::Get();
    const Vec2 pointer = input.PointerPosition();
    if (input.WasPointerPressed()) {
        mouseDownPosition = pointer;
        PlayButtonSound(pointer);
    }
    // The limit itself is already a drag: a move of 12 across and 16 down is exactly 20 pixels and
    // touches nothing.
    if (input.WasPointerReleased() && !input.WasPressOnUi() && Distance(pointer, mouseDownPosition) < kDragPixels) {
        TouchField(pointer);
    }
}

void FieldTapRouter::PlayButtonSound(Vec2 canvasPoint) {
    const Handle<Button> button = UiSystem::ControlOf(Canvas::HitTest(canvasPoint)).As<Button>();
    if (button && button->IsInteractable() && button->node().tag != "InteractionBlock") {
        ResourceManager::PlayTouchSound();
    }
}

void FieldTapRouter::TouchField(Vec2 canvasPoint) {
    for (const Handle<Collider>& hit : Physics::Get().Pick(Camera::Main()->CanvasToWorld(canvasPoint))) {
        ITouched* touched = hit->node().tag == ITouched::kTag ? hit->node().Peek<ITouched>() : nullptr;
        // An object that declines the touch lets it go on to the next hit, and the first to accept
        // it ends the search.
        if (touched && touched->OnTouched()) return;
    }
}
