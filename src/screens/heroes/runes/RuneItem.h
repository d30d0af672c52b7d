#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

class Animator;
class CanvasGroup;
class Image;
class Text;
inline namespace Datas {
class RuneBase;
class RuneDice;
}  // namespace Datas

/// The icon of a rune: either a definition with the number owned, or one rolled rune that a tap opens. Holding it
/// shows what the rune does.
class RuneItem : public Component {
public:
    using Selected = std::function<void(std::shared_ptr<RuneBase>)>;

    static Handle<RuneItem> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;

    /// A null definition empties the icon. The action gets quick taps once the icon is made interactive.
    void InitRuneBase(std::shared_ptr<RuneBase> rune, Selected action = {});
    void InitRuneDice(std::shared_ptr<RuneDice> dice, bool addAnimation);
    void SetInteractive(bool interactive);

    const std::shared_ptr<RuneBase>& GetRuneBase() const { return runeBase; }
    int GetRuneCount() const;
    void OpenRune();

protected:
    void OnActivated() override;
    void OnDeactivated() override { isTouchDown = false; }

private:
    void ResetLook();
    void UpdateUI();
    void UpdatedRuneEvent(const std::string& code);
    bool IsFaceDown() const;

    void OnPointerDown();
    void OnPointerUp();
    bool HasPointerStayed() const;
    void ShowTooltip();
    void CountDebugTouch();

    std::shared_ptr<RuneBase> runeBase;
    std::shared_ptr<RuneDice> runeDice;
    Selected SelectedAction;
    bool isInteractive = false;

    Handle<Image> runeImage;
    Handle<Text> countText;
    Handle<Animator> animator;
    Handle<CanvasGroup> alphaGroup;

    bool isTouchDown = false;
    double touchStartTime = 0;
    Vec2 touchPosition;
    TaskHandle pendingTooltip;
    int touches = 0;
};
