#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MaterialListItem;
class ScrollView;

/// The page of the crafting materials, with a row for each kind.
class MaterialList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void Init();

    Handle<ScrollView> scrollRect;
    std::vector<Handle<MaterialListItem>> items;
};
