#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
inline namespace Datas {
class MailData;
}

/// An opened mail: its text, its reward with the button that claims it, and its link.
class MailListDetail : public Component {
public:
    void Bind(Binder& bind) override;
    void Show(std::shared_ptr<MailData> mail);
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void TouchedRewardButton();
    void TouchedLinkButton();
    void TouchedClose();

    Handle<Text> descriptionText;
    Handle<CanvasGroup> rewardGroup;
    Handle<Image> rewardIcon;
    Handle<Text> rewardText;
    Handle<Button> rewardButton;
    Handle<Text> rewardButtonText;
    Handle<Button> linkButton;
    Handle<ScrollView> scrollRect;
    std::shared_ptr<MailData> mailData;
};
