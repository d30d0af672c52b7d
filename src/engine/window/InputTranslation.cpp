/*
 * SDL events become the engine's own input events, or nothing when they have no meaning here.
 * Pointer positions pass through `toCanvas` on the way, while keys are looked up in a table and
 * text is handed on as SDL delivers it.
 */
#include "engine/window/InputTranslation.h"

#include <SDL.h>

namespace {

using Key = InputEvent::Key;
using Kind = InputEvent::Kind;

struct Binding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr Binding kBindings[] = {
    {SDLK_ESCAPE, Key::Back},         {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_c, Key::Copy, true},   {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const Binding& binding : kBindings) {
        // C, X and V count only with Control held; without it they give no key event, and the
        // letter arrives as text instead. The other keys match with or without Control.
        if (binding.code != event.keysym.sym || (binding.needsControl && !(event.keysym.mod & KMOD_CTRL))) continue;
        // A held back key would close one screen after another, and a held space would pause and go on by turns.
        if (event.repeat && (binding.key == Key::Back || binding.key == Key::Enter || binding.key == Key::Space)) break;
        return InputEvent{.kind = Kind::Key, .key = binding.key};
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Matrix& toCanvas) {
    // The half moves the point to the middle of its pixel: (10, 20) is mapped as (10.5, 20.5).
    const auto at = [&](int x, int y) { return toCanvas * Vec2{x + 0.5f, y + 0.5f}; };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{Kind::PointerMove, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            // The precise amounts can be fractions of a notch, so smooth wheels and touchpads
            // scroll in small steps.
            return InputEvent{
                Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        default: return std::nullopt;
    }
}
