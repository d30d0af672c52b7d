#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class InputField;
class Text;

/// The body of the popups that ask for a name: the field, a hint under it that follows the typing, and OK, which
/// hands on only a name that keeps the rules and else shows the hint in a box. The popups differ in the widest name
/// that they take, in what the hint says of a valid name, and in whether OK closes them.
class NameInput : public Component, public IPressedBackKey {
public:
    using Accepted = std::function<void(const std::string& name)>;

    /// Untranslated; null for a valid name.
    static const char* FaultOf(std::string_view name, int widest);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    /// Whether the typed name is valid; `helpText` says why not, or what the popup says of a valid one.
    bool CheckInputText(std::string& helpText) const;
    void Hide() { node().Destroy(); }

protected:
    struct Rules {
        /// In width units, a Korean, Japanese or Chinese character counting two.
        int widest;
        /// Untranslated; empty for none.
        const char* validHint;
        /// Else the popup stays open after OK until its caller, whose own step may still refuse the name, hides it.
        bool closesOnOk;
    };

    explicit NameInput(Rules rules) : rules(rules) {}

    /// Focuses the field; a valid name goes to `okAction`.
    void Open(Accepted okAction);

    Handle<InputField> userNameInputField;
    Handle<Text> descriptionText;

private:
    void ValueChangeCheck();
    void TouchedStart();
    void TouchedCancelButton() { Hide(); }

    const Rules rules;
    Accepted OkAction;
};
