#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

/// Shows the potion that is running, and for how many more minutes.
class BuffPanel : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    Task UpdateUI();
    void ShowPotion(double remainingSeconds);

    Handle<Image> superPotionImage;
    Handle<Text> superPotionText;
};
