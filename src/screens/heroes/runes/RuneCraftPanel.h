#pragma once

#include <memory>
#include <string>

#include "screens/heroes/equipment/CraftingPage.h"

class Button;
class BuyButton;
class RuneItem;
class RuneSelectionPanel;
class Text;
inline namespace Datas {
class RuneBase;
}

/// The socket page: sets a rune into an item for promotion stones, or takes all of its runes back for nothing.
class RuneCraftPanel : public CraftingPage {
public:
    static bool FilterEquip(const Equip& equip);

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override { Choose(nullptr); }

private:
    /// Null forgets the item.
    void Choose(std::shared_ptr<Equip> item);
    void ChooseRune(std::shared_ptr<RuneBase> rune);
    void UpdateUI();
    void UpdatedEquipEvent(const std::shared_ptr<Equip>& changed);
    void UpdatedRuneEvent(const std::string& code);

    void TouchedSelectionEquipButton();
    void TouchedSelectRuneButton();
    void TouchedInsertRuneButton();
    void TouchedRemoveAllRuneButton();
    void TouchedHelp() override;

    std::shared_ptr<Equip> equip;

    Handle<RuneSelectionPanel> runeSelectionPanel;
    Handle<RuneItem> runeItem;
    Handle<Text> infoText;
    Handle<Button> selectRuneButton;
    Handle<Button> removeAllRuneButton;
    Handle<BuyButton> insertRuneButton;
};
