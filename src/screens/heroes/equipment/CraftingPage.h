#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

class EquipCard;
inline namespace Datas {
class Equip;
}

/// Base of the enchant, synthesis and socket pages: a place for one item's card, and a help button.
class CraftingPage : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    /// Replaces the card that is there.
    void ShowCard(std::shared_ptr<Equip> equip, bool hideOptionValue = false);
    void HideCard();
    virtual void TouchedHelp() = 0;

    Handle<Node> help;

private:
    Handle<EquipCard> equipCard;
    Handle<Node> equipCardTransform;
};
