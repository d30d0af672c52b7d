#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class RankReward;
class Treasure;
}  // namespace Datas

/// One row of the kingdom's season rewards: the places that it covers, the guild's seal with its level, and the
/// second reward.
class KdRankRewardListItem : public Component {
public:
    static Handle<KdRankRewardListItem> Create(const Handle<Node>& parent, const RankReward& reward);
    void Bind(Binder& bind) override;

    void Init(const RankReward& reward);
    void SetTreasure(const std::shared_ptr<Treasure>& item, int slot);

private:
    Handle<Text> rankText;
    std::vector<Handle<Image>> rewardImages;
    std::vector<Handle<Text>> rewardText;
};
