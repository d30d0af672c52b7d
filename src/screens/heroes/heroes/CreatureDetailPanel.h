/*
 * Keeps one shared hero and one edit flag for the whole panel, with an Update method for each
 * section, so that UpdateUI can redraw from the hero's current state. Other code enters through
 * the public Show; the inherited overloads are made private here, so the panel is not opened
 * without a hero. Taps arrive through handlers registered in Bind or through callbacks given to
 * the buttons.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/framework/SingleInstanceUI.h"
#include "model/EquipBase.h"

class Button;
class BuyButton;
class CreatureIcon;
class EquipIcon;
class Image;
class SkillItem;
class Text;
// The forward declaration has to name the same inline namespace as the class itself; a plain
// declaration at global scope would introduce a second, unrelated type.
inline namespace Datas {
class Creature;
}

/// Everything about one hero, and the place to level, promote, rename, move and sell it. Those actions are in
/// CreatureDetailPanelActions.cpp.
class CreatureDetailPanel : public SingleInstanceUI<CreatureDetailPanel> {
public:
    void Bind(Binder& bind) override;
    /// A hero that is not the player's, or that cannot be changed where it is now, is shown without controls.
    void Show(const Handle<Node>& parent, std::shared_ptr<Creature> hero);
    // Needs a hero already set by Show.
    void UpdateUI();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    using SingleInstanceUI::Show;

    bool CanEdit() const;
    void UpdatedHeroEvent(const std::shared_ptr<Creature>& updated);
    void UpdateHeading();
    void UpdateStats();
    void UpdateSlot(EquipIcon& icon, Button& button, EquipBase::Type type);
    void UpdateSkills();
    void UpdateLevelUpButton();
    void UpdateGradeUpButton();
    void UpdateEditButtons();

    // Does nothing on a read-only panel, whichever tap leads here.
    void OpenSlot(EquipBase::Type type);
    void TouchedSkinButton() { OpenSlot(EquipBase::Type::Skin); }
    void TouchedPetButton() { OpenSlot(EquipBase::Type::Pet); }
    void TouchedWpnButton() { OpenSlot(EquipBase::Type::Wpn); }
    void TouchedArmButton() { OpenSlot(EquipBase::Type::Arm); }
    void TouchedAccButton() { OpenSlot(EquipBase::Type::Acc); }
    void LevelUp();
    void AskToGradeUp();
    void AskToTranscend();
    void TouchedSellButton();
    void TouchedMoveButton();
    void TouchedHeroNameButton();

    // The same object as in the player's lists when the hero is owned, so changes made elsewhere
    // appear at the next redraw.
    std::shared_ptr<Creature> creature;
    // Set by Show and left alone by UpdateUI, so the controls and OpenSlot agree for the whole
    // showing.
    bool isEdit = false;

    Handle<Image> backgroundFrameImage;
    Handle<Image> backgroundImage;
    Handle<CreatureIcon> creatureIcon;
    Handle<Text> title;
    Handle<Text> classText;
    Handle<Text> subText;
    Handle<Node> heroNameButton;
    Handle<Text> attackTitleText;
    Handle<Text> attackText;
    Handle<Text> defenceTitleText;
    Handle<Text> defenceText;
    Handle<Text> exploreTitleText;
    Handle<Text> exploreText;
    Handle<BuyButton> levelUpButton;
    // Promotes or transcends, depending on the hero's grade.
    Handle<BuyButton> gradeUpButton;
    Handle<Button> moveButton;
    Handle<Text> moveButtonText;
    Handle<Button> sellButton;
    Handle<EquipIcon> skinEquipIconInstance;
    Handle<EquipIcon> petEquipIconInstance;
    Handle<EquipIcon> wpnEquipIconInstance;
    Handle<EquipIcon> armEquipIconInstance;
    Handle<EquipIcon> accEquipIconInstance;
    Handle<Button> skinEquipButton;
    Handle<Button> petEquipButton;
    Handle<Button> wpnEquipButton;
    Handle<Button> armEquipButton;
    Handle<Button> accEquipButton;
    /// The active skill, the buff, then the passives.
    std::vector<Handle<SkillItem>> skillItems;
};
