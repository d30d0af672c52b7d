#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/time/Task.h"

class KdActionButton;
class KdResourceView;
class Text;
inline namespace Datas {
class KdResource;
}

/// A bonus resource on the touched cell: what it gives and how much is left, and the button that loots it while the
/// player's unit stands there with a party. The button is looked at again twice a second.
class KdResourceListItem : public Component {
public:
    /// How often the loot button is looked at again, in seconds.
    static constexpr float kPollSeconds = 0.5f;

    void Bind(Binder& bind) override;
    /// `looted` runs once the loot has been asked for.
    void Init(std::shared_ptr<KdResource> shown, std::function<void()> looted);
    void UpdateAttackButton();

protected:
    void OnActivated() override;

private:
    Task PollAttackButton();
    void TouchedAttackButton();
    void TouchedResourceView();

    std::shared_ptr<KdResource> resource;
    std::function<void()> LootedAction;
    Handle<KdResourceView> resourceView;
    Handle<Text> title;
    Handle<Text> description;
    Handle<KdActionButton> actionButton;
};
