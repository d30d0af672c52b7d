#pragma once

#include <functional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "guild/kingdom/KdResourceType.h"

class Button;
class CanvasGroup;
class Image;
class Text;

/// One action of the kingdom's tile panel and its rows: an icon and a title over a line that tells the action's time,
/// its price or why it cannot be taken now. A faded button takes no taps.
class KdActionButton : public Component {
public:
    using Touched = std::function<void()>;

    /// The grey of a hint, on the sub-text or within a text.
    static constexpr Color kHintColor{0.5f, 0.5f, 0.5f, 1};

    void Bind(Binder& bind) override;

    /// Interactive, with `touched` as its only tap action.
    void Init(Sprite icon, std::string title, Touched touched);
    /// A time of 0 or less shows no sub-text.
    void Init(Sprite icon, std::string title, int seconds, Touched touched);
    /// An empty text leaves the sub-text shown or hidden as it was.
    void Init(Sprite icon, std::string title, std::string text, Touched touched);
    void Init(Sprite icon, std::string title, KdResourceType priceType, double price, Touched touched);

    void SetInteractive(bool active);
    /// An empty info hides the sub-text.
    void SetInteractive(bool active, std::string info, Color colour);

    void HideSubImage();

    bool IsInteractive() const;
    const Text& title() const { return *titleText; }
    const Text& sub() const { return *subText; }
    const Image& icon() const { return *iconImage; }
    /// Null for a button drawn without one.
    const Image* subIcon() const { return subImage ? &*subImage : nullptr; }
    /// Runs the tap action as a tap would, nothing while it is not interactive.
    void Touch();

private:
    void TouchedButton();
    void ShowSubText(std::string text);

    Handle<Button> button;
    Handle<CanvasGroup> canvasGroup;
    Handle<Image> iconImage;
    Handle<Text> titleText;
    Handle<Image> subImage;
    Handle<Text> subText;
    Touched touched;
};
