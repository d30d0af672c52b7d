#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// The tabs of the hero page. They count the party and the bench; the bench has a tab only while somebody is on it.
class HeroList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void UpdateUI();

    /// The party, the bench, then the hire store.
    std::vector<Handle<Toggle>> tabs;
};
