#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class InputField;
class Text;

/// Asks for a name that other players will see (the nickname, a new guild's), and says while it is typed why it will
/// not do. It stays open after OK until the caller, whose server step may still refuse the name, hides it.
class NameInputPanel : public Component, public IPressedBackKey {
public:
    using Accepted = std::function<void(const std::string& name)>;

    static constexpr int kWidestName = 16;

    static Handle<NameInputPanel> Create(std::string_view title, std::string_view placeholder);
    /// Untranslated; null for a valid name.
    static const char* FaultOf(std::string_view name, int widest = kWidestName);

    void Show(Accepted okAction);
    void Hide() { node().Destroy(); }
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    /// Whether the typed name is valid; `helpText` says why not, and is empty when it is.
    bool CheckInputText(std::string& helpText) const;

private:
    void ValueChangeCheck();
    void TouchedStart();
    void TouchedCancelButton() { Hide(); }

    Handle<InputField> userNameInputField;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    Accepted OkAction;
};
