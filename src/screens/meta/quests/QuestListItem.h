#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class UpgradeBase;
}

/// One quest: its target, how far the player has got, and the button that takes its reward.
class QuestListItem : public Component {
public:
    std::shared_ptr<UpgradeBase> upgradeBase;

    static Handle<QuestListItem> Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> row);

    void Bind(Binder& bind) override;
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void UpdatedQuestEvent(const std::string& code);
    void TouchedRewardButton();

    Handle<Image> iconImage;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    Handle<Image> fillImage;
    Handle<Button> rewardButton;
    Handle<Image> rewardIcon;
    Handle<Text> rewardText;
    Handle<Node> dim;
};
