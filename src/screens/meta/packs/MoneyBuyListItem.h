#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class UpgradeBase;
}

/// A row of the pack page: a pack's icon, name and contents, and the button that buys it or, once owned, claims it.
class MoneyBuyListItem : public Component {
public:
    std::shared_ptr<UpgradeBase> upgradeBase;
    /// The row's refresh, set by the page.
    std::function<void()> UpdateUIAction = [] {};

    /// With an icon action the icon can be pressed.
    static Handle<MoneyBuyListItem> Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> row,
                                           std::function<void()> iconAction);

    void Bind(Binder& bind) override;
    void UpdateUI(Sprite icon, std::string title, std::string description);
    void TouchedBuyButton();

protected:
    void OnActivated() override;

private:
    void UpdatedUpgardeLevelEvent(const std::string& code, double level);
    void UpdateBuyButton();
    void ClaimWeekPack();
    void TouchedIcon();

    Handle<Image> iconImage;
    Handle<Node> activeImage;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    Handle<Button> buyButton;
    Handle<Text> buyText;
    Handle<Button> iconButton;
    std::function<void()> IconAction;
};
