#pragma once

#include <string>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class InputField;
class Text;

/// Saves the player to the server, then shows the account's recovery key, with which the account can be loaded on
/// another device.
class SaveAccountPanel : public Component, public IPressedBackKey {
public:
    static Handle<SaveAccountPanel> Show();
    /// A blank before every fourth character: "ABCD EFGH IJ".
    static std::string Grouped(const std::string& key);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    void Hide() { node().Destroy(); }

protected:
    void OnCreated() override { Generate(false); }

private:
    void Generate(bool regenerate);
    void TouchedRegenerateButton() { Generate(true); }
    void TouchedCloseButton() { Hide(); }

    Handle<InputField> keyInputField;
    Handle<Text> descriptionText;
};
