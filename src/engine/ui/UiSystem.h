#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Input.h"

class InputField;
class Node;
class PointerArea;
class ScrollView;

/// Turns input events into presses, clicks, drags and typing on the widgets that they hit.
class UiSystem {
public:
    /// The system of the running engine.
    static UiSystem& Get();

    /// False when the press fell through to the field.
    bool PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    /// The press that is under way will not end in a click.
    void CancelClick();
    void Wheel(Vec2 point, Vec2 notches);
    void Type(const InputEvent& event);

    /// The control that the press under way began on, or null.
    const Handle<PointerArea>& Pressed() const { return pressed; }
    const Handle<InputField>& Focused() const { return focused; }
    void SetFocus(const Handle<InputField>& field);

    /// The control that a press on this node reaches, or null.
    static Handle<PointerArea> ControlOf(const Handle<Node>& hit);

private:
    static Handle<ScrollView> ScrollerOf(const Handle<Node>& hit, Vec2 direction);

    Handle<Node> pressedNode;
    Handle<PointerArea> pressed;
    Handle<ScrollView> dragged;
    Handle<InputField> focused;
    /// Where the press began, and from the start of a drag where the pointer last was.
    Vec2 lastPoint;
};
