#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Creature;
class Stage;
}  // namespace Datas

/// The pooled marker of one boss stage on the route map, with its first-clear reward and the boss's passives.
class DungeonMapItem : public Component {
public:
    /// Builds the stage's bosses, which can take random draws.
    static Handle<DungeonMapItem> Create(std::shared_ptr<Stage> stage, const Handle<Node>& parent);

    void Bind(Binder& bind) override;

protected:
    void OnActivated() override;

private:
    void UpdateUI();
    void ShowReward();
    void RewardedStageEvent(const std::shared_ptr<Stage>& rewarded);
    void TouchedIcon(int index);

    Handle<Text> title;
    Handle<Text> Description;
    Handle<Node> rewardLine;
    Handle<Text> rewardStartText;
    Handle<Image> rewardIcon;
    Handle<Text> rewardText;
    Handle<Node> bossGroup;
    std::vector<Handle<Image>> skillImages;
    std::shared_ptr<Stage> stage;
    std::shared_ptr<Creature> bossCreature;
};
