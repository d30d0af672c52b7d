#pragma once

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Button;
class InputField;
class Text;

/// The one-time entry of the nickname of the player who recommended the game, and the sharing of one's own.
class RecommenderInputPanel : public Component, public IPressedBackKey {
public:
    static constexpr int kReward = 100;
    /// What the recommender is mailed for each player who names them.
    static constexpr int kRecommenderReward = 50;

    static Handle<RecommenderInputPanel> Show();

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    void Hide() { node().Destroy(); }
    void UpdateUI();

private:
    void TouchedStart();
    void TouchedShareButton();
    void TouchedCancelButton() { Hide(); }
    /// Untranslated; null when the name may be sent.
    static const char* FaultOf(const std::string& name);

    Handle<Text> title;
    Handle<InputField> userNameInputField;
    Handle<Text> userNameText;
    Handle<Button> okButton;
};
