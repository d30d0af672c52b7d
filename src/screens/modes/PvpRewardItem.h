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

/// One row of the season rewards: the positions it covers and up to three rewards.
class PvpRewardItem : public Component {
public:
    static Handle<PvpRewardItem> Create(const Handle<Node>& parent, const RankReward& reward);
    void Bind(Binder& bind) override;
    void SetTreasure(const std::shared_ptr<Treasure>& item, int slot);

private:
    Handle<Image> icon;
    Handle<Text> rankText;
    std::vector<Handle<Image>> rewardImages;
    std::vector<Handle<Text>> rewardText;
};
