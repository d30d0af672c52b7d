#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Input.h"

class Text;

/// One line that the player types into. Signals: `onChange`, `onSubmit`.
class InputField : public PointerArea {
public:
    Event<const std::string&> Changed;
    /// The player pressed Enter.
    Event<const std::string&> Submitted;
    /// In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    /// Given the text so far and a typed or pasted character, says whether to take it.
    std::function<bool(const std::string& text, const std::string& character)> accepts;

    void Bind(Binder& bind) override;
    void Click() override;

    const std::string& GetText() const { return text; }
    /// Raises `Changed` when it differs; the limit and the check apply only to typing.
    void SetText(std::string value);
    void SetPlaceholder(std::string hint);
    void Focus();
    bool HasFocus() const;

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    friend class UiSystem;

    void LateUpdate() override;
    void Receive(const InputEvent& event);
    void PressKey(InputEvent::Key key);
    void Insert(std::string_view typed);
    void Erase(size_t from, size_t to);
    void Show();

    std::string text;
    std::string composition;
    /// A byte offset into `text`.
    size_t cursor = 0;
    Handle<Text> label;
    Handle<Text> placeholder;
    Handle<Box> caret;
};
