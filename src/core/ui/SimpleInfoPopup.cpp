/*
 * Fills the tooltip, sizes it and keeps it within its parent's edges. `Show` may be called again
 * while the popup is open and reuses it. `Update` watches for the pointer's release and starts a
 * delayed `Hide`.
 */
#include "core/ui/SimpleInfoPopup.h"

#include <algorithm>

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(SimpleInfoPopup);

namespace {

/// Clear of the finger.
constexpr Vec2 kLift{0, 60};
constexpr float kMargin = 5;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void SimpleInfoPopup::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("titleText", titleText);
    bind.Field("descriptionText", descriptionText);
    bind.Value("designedWidth", designedWidth);
}

void SimpleInfoPopup::Show(Vec2 position, Sprite icon, std::string title, std::string description, Color titleColor,
                           float width) {
    iconImage->SetSprite(icon);
    iconImage->SetVisible(bool(icon));
    titleText->SetVisible(!title.empty());
    titleText->SetText(std::move(title));
    titleText->SetColor(titleColor);
    descriptionText->SetText(std::move(description));
    SetVisible(true);
    // A hide still pending from an earlier release would close the tooltip just shown.
    pendingHide.Stop();

    box().SetWidth(width != 0 ? width : designedWidth);
    // The placement reads the box's size, so the new texts and width must be laid out first.
    Box::LayoutNow();
    PlaceInsideParent(position + kLift);
}

void SimpleInfoPopup::ShowTextOnly(Vec2 position, std::string description, float width) {
    Show(position, {}, "", std::move(description), Color::White(), width);
}

void SimpleInfoPopup::Hide() {
    SetVisible(false);
}

void SimpleInfoPopup::Update() {
    // While a hide is pending, another release does not start a second one.
    if (Input::Get().WasPointerReleased() && !pendingHide) pendingHide = After(kHideSeconds, [this] { Hide(); });
}

void SimpleInfoPopup::PlaceInsideParent(Vec2 corner) {
    const Rect room = node().Parent()->Get<Box>()->CanvasRect();
    const Vec2 limit = room.Size() - box().Size() - Vec2{kMargin, kMargin};
    // From canvas coordinates to ones that start at the parent's corner, as `limit` does.
    corner -= room.Min();
    // In a parent 800 wide, a popup 200 wide has a limit of 595: an x of 700 becomes 595, and one
    // of -20 becomes 5. If the popup is too wide for both margins, the limit wins.
    box().SetAnchoredPosition({std::min(std::max(corner.x, kMargin), limit.x), std::min(corner.y, limit.y)});
}
