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
    static constexpr float kHelpWidth = 400;

    /// Replaces the card that is there.
    void ShowCard(std::shared_ptr<Equip> equip, bool hideOptionValue = false);
    void HideCard();
    void ShowHelp(std::string text, float width = kHelpWidth) const;
    virtual void TouchedHelp() = 0;

private:
    Handle<EquipCard> equipCard;
    Handle<Node> equipCardTransform;
    Handle<Node> help;
};
