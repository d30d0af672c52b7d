/*
 * Turns posted events into the state that is read during a frame. `BeginFrame` clears the
 * one-frame flags and dispatches the queue in order, so a press and release in one frame set both
 * flags and leave `isHeld` false.
 */
#include "engine/ui/Input.h"

#include "engine/ui/UiSystem.h"

void Input::BeginFrame() {
    wasPressed = wasReleased = wasBackPressed = wasSpacePressed = false;
    // Emptying the queue first leaves events posted by a handler for the next frame.
    for (const InputEvent& event : std::exchange(pending, {})) Log::Contain([&] { Dispatch(event); });
}

void Input::Dispatch(const InputEvent& event) {
    UiSystem& ui = UiSystem::Get();
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            pointer = event.position;
            isHeld = wasPressed = true;
            wasPressOnUi = ui.PointerDown(pointer);
            // Read after `PointerDown`, so that it tells of this press and not the one before.
            wasPressOnControl = bool(ui.Pressed());
            break;
        case InputEvent::Kind::PointerMove:
            pointer = event.position;
            ui.PointerMove(pointer);
            break;
        case InputEvent::Kind::PointerUp:
            pointer = event.position;
            isHeld = false;
            wasReleased = true;
            ui.PointerUp(pointer);
            break;
        case InputEvent::Kind::Wheel: ui.Wheel(event.position, event.wheel); break;
        case InputEvent::Kind::Key:
            wasBackPressed |= event.key == InputEvent::Key::Back;
            // Tested before `Type`, so the focus counts as it was when the key arrived.
            wasSpacePressed |= event.key == InputEvent::Key::Space && !ui.Focused();
            ui.Type(event);
            break;
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Composition: ui.Type(event); break;
    }
}
