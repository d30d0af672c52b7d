#pragma once

#include <string>

#include "core/framework/SceneSingleton.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"

class Image;
class Text;

/// The tooltip. It stays inside its parent and goes shortly after the pointer is released.
class SimpleInfoPopup : public SceneSingleton<SimpleInfoPopup> {
public:
    void Bind(Binder& bind) override;

    /// Shows it above a canvas point. The icon may be none and the title empty; width 0 is the designed width.
    void Show(Vec2 position, Sprite icon, std::string title, std::string description, Color titleColor = Color::White(),
              float width = 0);
    void ShowTextOnly(Vec2 position, std::string description, float width = 0);
    void Hide();

private:
    void Update() override;
    void PlaceInsideParent(Vec2 corner);

    Handle<Image> iconImage;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    TaskHandle pendingHide;
    float designedWidth = 0;
};
