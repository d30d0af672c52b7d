#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Image;
inline namespace Datas {
class Equip;
}

/// The strip of sockets on an item's card; holding a rune tells what it adds.
class EquipRunePanel : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<Equip> item);
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void TouchedRuneInfo(int socketIndex);

    std::shared_ptr<Equip> equip;
    /// Each is the child of its socket.
    std::vector<Handle<Image>> runeImages;
};
