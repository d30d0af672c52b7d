#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Treasure;
}  // namespace Datas

/// Base of the rows of a season's rewards: the places that the row covers, and a picture and a label in each reward
/// slot, both hidden for a slot that pays nothing.
class RankRewardRow : public Component {
public:
    void Bind(Binder& bind) override;
    void SetTreasure(const std::shared_ptr<Treasure>& item, int slot);

protected:
    /// The label of a slot that pays `item`: its title.
    virtual std::string TreasureText(const Treasure& item) const;

    Handle<Text> rankText;
    std::vector<Handle<Image>> rewardImages;
    std::vector<Handle<Text>> rewardText;
};
