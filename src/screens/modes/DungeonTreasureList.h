#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class DungeonTreasureListItem;
class ScrollView;
class WorldBossListItem;
inline namespace Datas {
class Stage;
}

/// The page of the hidden dungeons that the expedition has found, above which the world boss gates are listed. A
/// dungeon leaves the list, and the player's record, once its reward has been paid.
class DungeonTreasureList : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateHiddenDungeonUI();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    /// The gates stand above the dungeons, in the order of the download.
    void UpdateWorldBossUI();
    void UpdatedDungeonEvent();
    void RewardedStageEvent(const std::shared_ptr<Stage>& stage);

    Handle<ScrollView> scrollRect;
    Handle<Node> noDungeonPanel;
    std::vector<Handle<DungeonTreasureListItem>> items;
    std::vector<Handle<WorldBossListItem>> worldBossItems;
};
