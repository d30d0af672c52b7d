#pragma once

#include "engine/scene/Component.h"
#include "model/Jewel.h"

class Image;
class Text;

/// One currency of the bar; a press says what it is for.
class TreasureItem : public Component {
public:
    Handle<Image> iconImage;
    Handle<Text> textUI;
    Jewel::Type treasureType = Jewel::Type::Gold;

    void Bind(Binder& bind) override;

private:
    void TouchedDown();
};
