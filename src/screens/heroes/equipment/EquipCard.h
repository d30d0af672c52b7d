#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class EquipRunePanel;
class Image;
class LayoutGroup;
class ParticleSystem;
class Text;
inline namespace Datas {
class Equip;
}

/// The detail card of one item, which also plays the reveal of an unopened one. There is one at most for each item
/// and parent. The back key can destroy it, so test a kept handle before using it.
class EquipCard : public Component, public IPressedBackKey {
public:
    enum class OpenType {
        /// Marked as the item that the hero wears.
        EquippingShow,
        Show,
        /// Face down until it is tapped.
        CloseShow,
    };

    /// How far from the middle, in card widths, two cards stand side by side.
    static constexpr float kSideRate = 0.53f;

    std::shared_ptr<Equip> equip;

    /// Places a card off the parent's centre by that share of its own size; a card that is already shown is returned
    /// as it is. With `hideInteraction` any tap hides it; `hideOptionValue` is for an item that is yet to be rolled.
    static Handle<EquipCard> Create(std::shared_ptr<Equip> equip, Vec2 positionRate, const Handle<Node>& parent,
                                    OpenType openType, bool hideInteraction, bool hideOptionValue);
    /// In front of the popups and over the field, where it leaves the lists free.
    static Handle<EquipCard> ShowOnTop(std::shared_ptr<Equip> equip, float xPositionRate = 0,
                                       OpenType openType = OpenType::Show, bool hideInteraction = true,
                                       bool hideOptionValue = false);
    /// Makes way for a card of the item in another mode or place.
    static void HideOnTop(const Equip& equip);

    void Bind(Binder& bind) override;
    void UpdateUI();
    void Effect();
    void Hide(bool immediate);
    bool OnPressedBackKey() override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override { Forget(); }

private:
    void Update() override;
    void Init();
    void Forget();
    void ShowFront();
    void OnHideEvent() { node().Destroy(); }
    bool IsPointerOnCard() const;

    void UpdateLines();
    void ShowHeader(size_t index, const std::string& text);
    void ShowLine(int index);
    std::string LineText(int index) const;

    void Touched();
    void TouchedInfoButton();
    void TouchedBugChangeOptions();
    void TouchedBugDisassembly();

    static inline std::map<std::string, Handle<EquipCard>> shownEquipCards;

    /// Empty once the card is on its way out.
    std::string reuseKey;
    OpenType openType = OpenType::Show;
    bool hideOptionValue = false;
    bool hideInteraction = false;
    bool isFaceDown = false;
    float ignoreHideInSeconds = 0;

    Handle<EquipRunePanel> equipRunePanel;
    Handle<Text> title;
    std::vector<Handle<Text>> abilityTitleTexts;
    std::vector<Handle<Text>> abilityTexts;
    std::vector<Handle<Image>> abilityIcons;
    Handle<LayoutGroup> abilityLayoutGroup;
    Handle<Text> level;
    Handle<Node> equippingText;
    Handle<Text> weaponSpeedText;
    Handle<Text> gradeText;
    Handle<Text> hiddenLv;
    Handle<Image> equipImage;
    Handle<Image> backImage;
    /// The parts of the front that take the grade's colour.
    std::vector<Handle<Image>> frontBackImage;
    Handle<CanvasGroup> alphaGroup;
    Handle<Animator> animator;
    Handle<Node> front;
    Handle<Node> back;
    Handle<ParticleSystem> backEffect;
    Handle<Node> bugPanel;
    Handle<Node> infoButton;
    Handle<Node> closeMark;
};
