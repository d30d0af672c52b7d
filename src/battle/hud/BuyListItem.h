#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Animator;
class BuyButton;
class Image;
class Text;
inline namespace Datas {
class UpgradeBase;
}

/// A row of a price list: an icon on a glow, a title, a description and a `BuyButton`, which the list binds.
class BuyListItem : public Component {
public:
    Handle<Text> titleText;
    Handle<BuyButton> buyButton;
    std::shared_ptr<UpgradeBase> upgradeBase;
    /// How the owning list refreshes this row.
    std::function<void()> UpdateUIAction;

    /// `isAnimate` makes the glow behind the icon turn.
    static Handle<BuyListItem> Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> upgradeBase,
                                      Color effectColor, bool isAnimate);

    void Bind(Binder& bind) override;
    void SetUI(Sprite icon, std::string title, std::string description);

private:
    Handle<Image> iconImage;
    Handle<Text> descriptionText;
    Handle<Image> effectImage;
    Handle<Animator> effectAnimator;
    bool isAnimate = false;
};
