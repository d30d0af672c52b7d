#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Creature;
}

/// A hero's portrait with grade, level and pet; a tap opens the hero's details. Its owner sets `creature`, which may
/// be null, and calls `UpdateUI`.
class CreatureIcon : public Component {
public:
    std::shared_ptr<Creature> creature;

    void Bind(Binder& bind) override;
    void UpdateUI();
    void TouchedEvent();

private:
    Handle<Image> backgroundFrame;
    Handle<Image> face;
    Handle<Image> pet;
    Handle<Text> levelText;
    Handle<Image> stars;
};
