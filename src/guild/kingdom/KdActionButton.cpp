/*
 * Fills one button's title, icon and sub line and runs its tap action. The longer Init overloads
 * first go through the three-argument one, which makes the button interactive again and replaces
 * the action, and then set up the sub image and sub line for a time, a text or a price. Because of
 * that, a caller that wants the button faded must call SetInteractive after Init. A tap arrives
 * through the handler bound by name in Bind and ends in the stored action.
 */
#include "guild/kingdom/KdActionButton.h"

#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdObject.h"

REGISTER_COMPONENT(KdActionButton);

namespace {

constexpr float kInactiveAlpha = 0.7f;

}  // namespace

void KdActionButton::Bind(Binder& bind) {
    bind.Field("button", button);
    bind.Field("canvasGroup", canvasGroup);
    bind.Field("iconImage", iconImage);
    bind.Field("titleText", titleText);
    // The handle may stay empty, so each use of it tests it first.
    bind.OptionalField("subImage", subImage);
    bind.Field("subText", subText);
    bind.Handler("TouchedButton", &KdActionButton::TouchedButton);
}

void KdActionButton::Init(Sprite icon, std::string title, Touched action) {
    SetInteractive(true);
    iconImage->SetSprite(icon);
    titleText->SetText(std::move(title));
    touched = std::move(action);
}

void KdActionButton::Init(Sprite icon, std::string title, int seconds, Touched action) {
    Init(icon, std::move(title), std::move(action));
    HideSubImage();
    // Takes the title's colour again, since SetInteractive may have left a hint colour from an
    // earlier state.
    subText->SetColor(titleText->GetColor());
    subText->SetVisible(seconds > 0);
    if (seconds > 0) subText->SetText("(" + KdObject::ConvertSecondsToText(seconds) + ")");
}

void KdActionButton::Init(Sprite icon, std::string title, std::string text, Touched action) {
    Init(icon, std::move(title), std::move(action));
    HideSubImage();
    subText->SetColor(titleText->GetColor());
    // A text shows even where an earlier state hid the line, or a hint would never be seen again.
    if (text.empty()) {
        subText->SetText("");
    } else {
        ShowSubText(std::move(text));
    }
}

void KdActionButton::Init(Sprite icon, std::string title, KdResourceType priceType, double price, Touched action) {
    Init(icon, std::move(title), std::move(action));
    // Without a sub image the price still shows as text alone.
    if (subImage) {
        subImage->SetVisible(true);
        subImage->SetSprite(ResourceManager::kingdomUI.FindSprite(EnumName(priceType)));
    }
    ShowSubText(CurrencyConverter::ToCurrency(price));
    subText->SetColor(titleText->GetColor());
}

void KdActionButton::SetInteractive(bool active) {
    button->SetInteractable(active);
    canvasGroup->alpha = active ? 1 : kInactiveAlpha;
}

// The sub image is left as it is, so a price icon from Init stays beside the new text.
void KdActionButton::SetInteractive(bool active, std::string info, Color colour) {
    SetInteractive(active);
    if (info.empty()) {
        subText->SetVisible(false);
        return;
    }
    ShowSubText(std::move(info));
    subText->SetColor(colour);
}

void KdActionButton::HideSubImage() {
    if (subImage) subImage->SetVisible(false);
}

bool KdActionButton::IsInteractive() const {
    return button->IsInteractable();
}

void KdActionButton::Touch() {
    button->Click();
}

void KdActionButton::TouchedButton() {
    // No action is stored until an Init has run, and calling an empty std::function would throw.
    if (touched) touched();
}

void KdActionButton::ShowSubText(std::string text) {
    subText->SetText(std::move(text));
    subText->SetVisible(true);
}
