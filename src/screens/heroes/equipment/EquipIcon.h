#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Equip;
class EquipBase;
}  // namespace Datas

/// An item in its grade's frame, with stars, level and sockets; or an empty slot, or the back of an unopened item.
class EquipIcon : public Component {
public:
    /// Null for an empty slot.
    std::shared_ptr<Equip> equip;
    /// An empty slot shows its shadow.
    Sprite defaultEquipSprite;

    /// Gives the two images the frame and the picture of a definition.
    static void ShowDefinition(const EquipBase& equipBase, Image& backImage, Image& equipImage);

    void Bind(Binder& bind) override;
    /// Without an action, a tap shows the item's card.
    void Init(std::shared_ptr<Equip> item, std::function<void()> action = {});
    /// Keeps the tap action.
    void InitEquip(std::shared_ptr<Equip> item);
    bool isEmpty() const { return !equip; }
    void UpdateUI();
    void TouchedEvent();

private:
    void ShowEmpty();
    void ShowUnopened();
    void ShowOpened();
    void UpdateSockets();

    Sprite equipCardBackSprite;
    Sprite skinSprite;
    Sprite petSprite;
    Sprite runeIcon;
    Sprite runeBlankIcon;
    Handle<Image> backImage;
    Handle<Image> equipImage;
    Handle<Text> levelText;
    Handle<Image> starsImage;
    std::vector<Handle<Image>> socketImages;
    std::function<void()> touchedAction;
};
