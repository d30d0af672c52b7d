#pragma once

#include <functional>
#include <string>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class InputField;
class Text;

/// Asks for a hero's new name, and says while it is typed whether it will do.
class HeroNameInputPanel : public Component, public IPressedBackKey {
public:
    using Accepted = std::function<void(const std::string& name)>;

    static Handle<HeroNameInputPanel> Show(Accepted okAction);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    /// Whether the typed name is valid; `helpText` says so, or why not.
    bool CheckInputText(std::string& helpText) const;

private:
    void ValueChangeCheck();
    void TouchedStart();
    void TouchedCancelButton() { Hide(); }
    void Hide() { node().Destroy(); }

    Handle<InputField> userNameInputField;
    Handle<Text> descriptionText;
    Accepted OkAction;
};
