#pragma once

#include <string>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Button;
class InputField;

/// Loads another account by its nickname and recovery key. The server moves this device to it, and the game quits so
/// that the next start logs in to the loaded account.
class LoadAccountPanel : public Component, public IPressedBackKey {
public:
    static constexpr int kShortestName = 3;

    static Handle<LoadAccountPanel> Show();
    /// The key as typed, without its blanks.
    static std::string KeyOf(const std::string& typed);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    void Hide() { node().Destroy(); }

protected:
    void OnActivated() override;

private:
    void UpdateButton();
    void TouchedOkButton();
    void TouchedCancelButton() { Hide(); }
    void RequestLoad(const std::string& userName, const std::string& key);
    static void ShowErrorMsg(int errorCode);

    Handle<InputField> userNameInputField;
    Handle<InputField> keyInputField;
    Handle<Button> okButton;
};
