#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Button;
class BuyButton;
class EquipIcon;
class HoldBar;
class Image;
class Text;
inline namespace Datas {
class Creature;
class Equip;
class Jewel;
}  // namespace Datas

/// One item in a list, with the controls of that list. A row can be rebound at any moment, so whatever waits for an
/// answer keeps the item that it asked about and never comes back to the row.
class EquipListItem : public Component {
public:
    enum class ListType {
        /// The bag: open, level up, promote, acquire and disassemble.
        Manage,
        /// The candidates for one slot of a hero.
        Equipping,
        Store,
        /// Choosing one item for another screen.
        Selection,
    };
    using Action = std::function<void(const std::shared_ptr<Equip>&)>;

    std::shared_ptr<Equip> equip;
    /// Cleared to have the list bind the row again.
    bool isInit = false;

    // Both give an inactive row.
    static Handle<EquipListItem> Create();
    static Handle<EquipListItem> PopItemInPool();
    void PushItemInPool();

    void Bind(Binder& bind) override;
    /// `preview` is a copy of the hero to try the item on, and null when the hero already wears it.
    void SetEquip(std::shared_ptr<Equip> item, const Handle<Node>& parent, ListType type, Action equipButtonAction,
                  std::shared_ptr<Creature> hero, std::shared_ptr<Creature> preview);
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void Init();
    bool IsOwned() const;
    bool IsPressed() const;
    bool IsOnTarget() const { return listType == ListType::Equipping && !cloneCreature; }

    // EquipListItemDrawing.cpp
    void ShowUnopened();
    void ShowOpened();
    void UpdateEquipButton();
    void UpdateDescription();
    void UpdateDisassemblyButton();
    void UpdateLevelUpButton();
    std::string Subtitle() const;
    /// The bundle that a pet's row in the shop sells.
    Jewel PetPieces() const;

    // EquipListItemActions.cpp
    void TouchedEvent();
    void TouchedEquipButton();
    void TouchedBuyButton();
    void BuyEquip();
    void BuySkin();
    void BuyPetPieces();
    void LevelUp();
    void Promote();
    void AcquirePet();
    void DownDisassemblyEvent();
    void DownLevelUpEvent();
    void ReleaseHold();

    ListType listType = ListType::Manage;
    std::shared_ptr<Creature> targetCreature;
    std::shared_ptr<Creature> cloneCreature;
    Action EquipButtonAction;

    Handle<EquipIcon> equipIcon;
    Handle<Image> backgroundImage;
    Handle<Image> selectionImage;
    Handle<Text> title;
    Handle<Text> equippingText;
    Handle<Button> disassemblyButton;
    Handle<Text> disassemblyButtonText;
    Handle<Text> holdHint;
    Handle<Button> equipButton;
    Handle<Text> equipButtonText;
    Handle<BuyButton> levelUpButton;
    Handle<BuyButton> buyButton;
    Handle<HoldBar> progressBack;
    Handle<Node> descriptionPanel;
    Handle<Text> offensiveText;
    Handle<Text> defenceText;
    Handle<Text> exploreText;
};
