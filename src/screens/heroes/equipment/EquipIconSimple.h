#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
inline namespace Datas {
class Equip;
}

/// The small icon of the equipment book; holding it shows what the best item of its definition would be.
class EquipIconSimple : public Component {
public:
    static Handle<EquipIconSimple> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<Equip> item);
    void UpdateUI();

private:
    void OnPointerDown();
    void OnPointerUp();
    /// Tells a hold from the start of a drag.
    Task WatchPress(Vec2 touchPosition);
    void ShowPopup();
    void GiveForDebugging();

    std::shared_ptr<Equip> equip;
    TaskHandle press;
    int touches = 0;
    Handle<Image> backImage;
    Handle<Image> equipImage;
};
