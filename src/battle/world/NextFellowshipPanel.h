#pragma once

#include "core/framework/SingleInstanceUI.h"

class BuyButton;
class QZMsgBox;
class Text;

/// Shows what the return to town pays, and offers it plain or doubled.
class NextFellowshipPanel : public SingleInstanceUI<NextFellowshipPanel> {
public:
    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void UpdateUI();
    /// The open question follows the stage, as the reward text does, since the fight goes on behind it.
    void UpdateQuestion();
    void TouchedOkButton();
    void AskToDouble();

    Handle<Text> rewardText;
    Handle<BuyButton> doubleButton;
    Handle<QZMsgBox> question;
    int questionMultiple = 1;
};
