#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"

class EquipCard;
class GradeBoxRoll;
class Image;
class Text;
inline namespace Datas {
class Equip;
}

/// Opens a grade box: rolls it, and deals its items as face-down cards once the server has stored them.
class GradeBoxPanel : public SceneSingleton<GradeBoxPanel>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// The caller has checked that the bag has room. `PaidAction`, if any, gets the best grade that is not a skin's
    /// and goes into the same save as the items.
    void Show(bool needTopGrade, int baseGrade, std::function<void(int)> PaidAction);

private:
    void Appear(int baseGrade);
    void Reveal(const GradeBoxRoll& roll);
    void DealCard(std::shared_ptr<Equip> equip, Vec2 positionRate);
    void TouchedCloseButton();

    Handle<Text> titleText;
    Handle<Image> boxImage;
    Handle<Image> raysImage;
    Handle<Node> equipCardsTranform;
    std::vector<Handle<EquipCard>> equipCards;
};
