#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/heroes/equipment/CraftingPage.h"
#include "screens/heroes/equipment/Synthesis.h"

class Button;
class EquipIcon;
class RuneItem;
class RuneSelectionPanel;
class Text;

/// The synthesis page: slots for the sources and a rune, and a preview of what they would make. Nothing is reserved
/// until the player confirms.
class SynthesizePanel : public CraftingPage {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { HideCard(); }

private:
    bool FilterEquip(const Equip& equip) const;
    Rows<Equip> GetSourceEquips() const;
    Synthesis Ingredients() const;
    /// Null empties the slot.
    void SetSlot(size_t slot, std::shared_ptr<Equip> equip);
    void Clear();
    void UpdateUI();
    void ShowPreview(const Synthesis::Outcome& outcome);
    void UpdatedRuneEvent(const std::string& code);

    void TouchedSlot(size_t slot);
    void TouchedRemoveButton(int slot);
    void TouchedSelectRuneButton();
    void TouchedRemoveRuneButton();
    void TouchedSynthesizeButton();
    void TouchedHelp() override;
    void Synthesize();

    std::vector<Handle<EquipIcon>> selectionEquipIcons;
    std::vector<Handle<Button>> removeButtons;
    Handle<RuneItem> runeItem;
    Handle<Button> runeSelectionButton;
    Handle<Button> runeRemoveButton;
    Handle<RuneSelectionPanel> runeSelectionPanel;
    Handle<Text> resultText;
    Handle<Node> noRecipePanel;
    /// Stands in for the card of a random result.
    Handle<Node> randomResultPanel;
    Handle<Button> sythesizeButton;
};
