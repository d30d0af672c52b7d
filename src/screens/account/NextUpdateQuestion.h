#pragma once

#include <string>
#include <vector>

#include "core/framework/SingleInstanceUI.h"

class Button;
class InputField;
class Toggle;

/// The one-time survey: ticked answers and a free text, thanked with diamonds. However it closes, it never comes back.
class NextUpdateQuestion : public SingleInstanceUI<NextUpdateQuestion> {
public:
    static constexpr int kReward = 100;
    static constexpr int kFirstExpedition = 4;

    /// Opens it once the player has come back from enough expeditions, unless it has been done.
    static void CheckShow();

    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;
    /// Marks the survey done.
    void Hide() override;
    /// "A:" and each ticked label, then "ETC:" and the free text, each part ended by "&\n".
    std::string AnswerText() const;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void TouchedSendButton();
    void TouchedCloseButton() { Hide(); }

    static inline const std::string questionKey = "Question2";

    Handle<Button> sendButton;
    Handle<Node> sendButtonDim;
    Handle<InputField> etcText;
    std::vector<Handle<Toggle>> toggles;
};
