/*
 * Edits one line of UTF-8 text at a caret and mirrors it into a label, a placeholder and a caret
 * box. Input events arrive in Receive, which changes the text through PressKey, Insert or Erase,
 * then calls Show and raises Changed if the text differs. The cursor is a byte offset that must
 * sit on a character boundary, so it moves only by Before and Behind or to either end. UiSystem
 * holds the focus; the field merely asks whether it is the focused one.
 */
#include "engine/ui/InputField.h"

#include <utf8proc.h>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr double kBlinkSeconds = 1;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

// Steps back over continuation bytes to the start of the previous character, and stays at 0. In
// "a€" (one byte, then three) it goes from 4 to 1.
size_t Before(std::string_view text, size_t place) {
    while (place > 0 && IsContinuation(text[--place])) continue;
    return place;
}

size_t Behind(std::string_view text, size_t place) {
    while (place < text.size() && ++place < text.size() && IsContinuation(text[place])) continue;
    return place;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    // A lead byte from 0xF0 starts a four-byte character, which takes two UTF-16 units, so "é😀"
    // counts 1 + 2 = 3.
    for (char byte : text) length += IsContinuation(byte) ? 0 : (byte & 0xf8) == 0xf0 ? 2 : 1;
    return length;
}

bool IsPrintable(std::string_view character) {
    utf8proc_int32_t code = 0;
    const auto size = static_cast<utf8proc_ssize_t>(character.size());
    // The decoder returns how many bytes it read, so a malformed or cut-off sequence fails the
    // comparison. Category CC holds the control characters, among them tab and newline, which
    // keeps pasted text on one line.
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()), size, &code) == size &&
           utf8proc_category(code) != UTF8PROC_CATEGORY_CC;
}

}  // namespace

void InputField::Bind(Binder& bind) {
    PointerArea::Bind(bind);
    bind.Field("label", label);
    bind.Field("placeholder", placeholder);
    bind.Field("caret", caret);
    bind.Value("characterLimit", characterLimit);
    bind.Signal("onChange", Changed);
    bind.Signal("onSubmit", Submitted);
}

void InputField::OnCreated() {
    Show();
}

void InputField::OnDeactivated() {
    if (HasFocus()) UiSystem::Get().SetFocus(nullptr);
}

void InputField::Click() {
    if (IsInteractable()) Focus();
    PointerArea::Click();
}

void InputField::Focus() {
    UiSystem::Get().SetFocus(this);
}

bool InputField::HasFocus() const {
    return UiSystem::Get().Focused() == this;
}

void InputField::SetText(std::string value) {
    cursor = value.size();
    const bool changes = std::exchange(text, value) != value;
    Show();
    // Raised after Show, so a handler finds the text, caret and label already up to date.
    if (changes) Changed(value);
}

void InputField::SetPlaceholder(std::string hint) {
    placeholder->SetText(std::move(hint));
}

void InputField::Receive(const InputEvent& event) {
    const std::string before = text;
    if (event.kind == InputEvent::Kind::Key) {
        if (event.key == InputEvent::Key::Enter) return Submitted(before);
        PressKey(event.key);
    } else if (event.kind == InputEvent::Kind::Text) {
        // Committed text takes the place of the composition that was on show.
        composition.clear();
        Insert(event.text);
    } else {
        composition = event.text;
    }
    Show();
    // Handlers get a copy, because one that calls SetText would otherwise change the string it is
    // reading.
    if (text != before) Changed(std::string(text));
}

void InputField::PressKey(InputEvent::Key key) {
    using enum InputEvent::Key;
    switch (key) {
        case Backspace: return Erase(Before(text, cursor), cursor);
        case Delete: return Erase(cursor, Behind(text, cursor));
        case Left: cursor = Before(text, cursor); return;
        case Right: cursor = Behind(text, cursor); return;
        case Home: cursor = 0; return;
        case End: cursor = text.size(); return;
        case Copy: return Input::Get().writeClipboard(text);
        case Cut: Input::Get().writeClipboard(text); return Erase(0, text.size());
        case Paste: return Insert(Input::Get().readClipboard());
        // The space itself arrives as text.
        case Space:
        case Back:
        case Enter: return;
    }
}

void InputField::Insert(std::string_view typed) {
    for (size_t start = 0, end = 0; start < typed.size(); start = end) {
        end = Behind(typed, start);
        const std::string character(typed.substr(start, end - start));
        // The limit ends the whole insertion, while a refused character is merely skipped. With a
        // limit of 5 and "abc" in the field, pasting "d😀e" adds only the "d": the emoji would make
        // 6, and the "e" is not tried.
        if (characterLimit > 0 && Utf16Length(text) + Utf16Length(character) > characterLimit) return;
        if (!IsPrintable(character) || (accepts && !accepts(text, character))) continue;
        text.insert(cursor, character);
        cursor += character.size();
    }
}

void InputField::Erase(size_t from, size_t to) {
    text.erase(from, to - from);
    cursor = from;
}

void InputField::Show() {
    // The composition is shown at the caret but is not part of the text until it is committed.
    const std::string beforeCaret = text.substr(0, cursor) + composition;
    label->SetText(beforeCaret + text.substr(cursor));
    placeholder->SetVisible(label->GetText().empty());

    // A line longer than the field slides so that the caret stays in view.
    const float caretX = label->WidthOf(beforeCaret);
    const float room = label->node().Parent()->PeekBox()->Size().x - caret->Size().x;
    // With 198 pixels of room and the caret at 250, the slide is -52, which puts the caret at 198,
    // the right edge. A caret that fits gives 0.
    const float slide = room > 0 ? std::min(room - caretX, 0.f) : 0;
    label->box().SetAnchoredPosition({slide, 0});
    caret->SetAnchoredPosition({slide + caretX, 0});
}

void InputField::LateUpdate() {
    caret->SetVisible(HasFocus() && std::fmod(Time::RealNow(), kBlinkSeconds) < kBlinkSeconds / 2);
}
