#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"

/// One thing that the player did, in canvas coordinates.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Composition };
    enum class Key { Back, Enter, Space, Backspace, Delete, Left, Right, Home, End, Copy, Cut, Paste };

    Kind kind;
    Vec2 position;
    /// Notches; positive is up and right.
    Vec2 wheel;
    Key key = Key::Back;
    /// What was typed, or what the input method is still composing.
    std::string text;
};

/// The pointer and the keys. A window or a script posts events, and the next frame handles them.
class Input {
public:
    /// Raised with the field's canvas rectangle when typing should start, and with none when it ends.
    Event<std::optional<Rect>> TextInputChanged;
    /// A window replaces these with the system's clipboard.
    std::function<std::string()> readClipboard = [this] { return clipboard; };
    std::function<void(const std::string&)> writeClipboard = [this](const std::string& text) { clipboard = text; };

    /// The input of the running engine.
    static Input& Get();

    void Post(InputEvent event) { pending.push_back(std::move(event)); }

    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerHeld() const { return isHeld; }
    // True only in the frame in which it happened.
    bool WasPointerPressed() const { return wasPressed; }
    bool WasPointerReleased() const { return wasReleased; }
    bool WasBackPressed() const { return wasBackPressed; }
    /// A space typed into a text field is text, so this counts only the key going down while no field has the focus.
    bool WasSpacePressed() const { return wasSpacePressed; }
    /// Whether the last press landed on a control or a blocking box rather than on the field.
    bool WasPressOnUi() const { return wasPressOnUi; }
    /// Whether the last press landed on a control; a box that only blocks is not one.
    bool WasPressOnControl() const { return wasPressOnControl; }

private:
    friend class Engine;
    void BeginFrame();
    void Dispatch(const InputEvent& event);

    std::vector<InputEvent> pending;
    std::string clipboard;
    Vec2 pointer;
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasBackPressed = false;
    bool wasSpacePressed = false;
    bool wasPressOnUi = false;
    bool wasPressOnControl = false;
};
