#pragma once

#include "engine/scene/Component.h"

class ScrollView;

/// The guilds that the player has asked to join and that have not answered.
class RequestedGuildPanel : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateList();
    void ShowWhetherEmpty();

    Handle<ScrollView> scrollRect;
    Handle<Node> noItemPanel;
};
