#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/heroes/equipment/CraftingPage.h"

class Button;
class Image;
class Text;

/// The enchant page: for materials, one option line of an item is rolled twice, and the player may take either roll.
class EnchantPanel : public CraftingPage {
public:
    static bool FilterEquip(const Equip& equip);

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override { Choose(nullptr); }

private:
    /// Null forgets the item.
    void Choose(std::shared_ptr<Equip> item);
    void UpdatedEquipEvent(const std::shared_ptr<Equip>& changed);
    void UpdateUI();
    void UpdateOptionRow(int index);
    /// Says whether the player has enough of it.
    bool UpdateMaterial();
    bool IsBoostedByRune(int index) const;

    void TouchedSelectionEquipButton();
    void TouchedOptionButton(int index);
    void TouchedOptionInfoButton(int index);
    void TouchedEnchantButton();
    void TouchedHelp() override;
    void Enchant(std::shared_ptr<Equip> item, int line);

    std::shared_ptr<Equip> equip;
    int selectOptionIndex = 0;

    std::vector<Handle<Button>> optionButtons;
    std::vector<Handle<Text>> optionTexts;
    std::vector<Handle<Node>> optionRuneIcons;
    std::vector<Handle<Node>> optionInfoTriggers;
    Handle<Node> noEquipPanel;
    Handle<Node> selectionBox;
    Handle<Text> selectOptionText;
    Handle<Image> materialIcon;
    Handle<Text> materialText;
    Handle<Button> enchantButton;
    Handle<Text> enchantButtonText;
};
