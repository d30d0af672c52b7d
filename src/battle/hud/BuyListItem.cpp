/*
 * Builds a price-list row in two steps. Create instantiates the prefab and stores the upgrade row
 * and the glow settings; SetUI then fills in the icon and texts and passes the glow's motion on.
 * Create does not bind the button, so that is left to the list.
 */
#include "battle/hud/BuyListItem.h"

#include "battle/hud/BuyButton.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"

REGISTER_COMPONENT(BuyListItem);

void BuyListItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Field("buyButton", buyButton);
    bind.Field("effectImage", effectImage);
    bind.Field("effectAnimator", effectAnimator);
}

Handle<BuyListItem> BuyListItem::Create(const Handle<Node>& parent, std::shared_ptr<UpgradeBase> upgradeBase,
                                        Color effectColor, bool isAnimate) {
    const auto item = Instantiate<BuyListItem>("Prefabs/UI/BuyListItem", parent);
    // The code must be read before the next line moves the pointer away and leaves the parameter
    // null.
    item->node().name = upgradeBase->code;
    item->upgradeBase = std::move(upgradeBase);
    item->effectImage->SetColor(effectColor);
    item->isAnimate = isAnimate;
    return item;
}

void BuyListItem::SetUI(Sprite icon, std::string title, std::string description) {
    iconImage->SetSprite(icon);
    titleText->SetText(std::move(title));
    descriptionText->SetText(std::move(description));
    effectAnimator->SetBool("Rotate", isAnimate);
}
