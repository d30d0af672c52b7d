#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class Image;
class Text;
inline namespace Datas {
class RewardBase;
class Treasure;
}  // namespace Datas

/// One reward of a growth package board: the stage to clear and what it pays, glowing once it can be claimed.
class GrowthPackageItem : public Component {
public:
    int growthIdx = 0;
    std::shared_ptr<RewardBase> rewardBase;

    static Handle<GrowthPackageItem> Create(const Handle<Node>& parent, int index, std::shared_ptr<RewardBase> row,
                                            Sprite frame, bool purchased);

    void Bind(Binder& bind) override;
    void InitUI(Sprite frame);
    void UpdateUI();
    bool IsReceiveRewrard() const;
    /// The claimed rewards of the cell's package, or null for a code of no package.
    std::vector<int>* GetPackRewardList() const;
    void OnReceiveRewrard();
    /// Built on first use; null for a reward of no known kind.
    const std::shared_ptr<Treasure>& treasure();

protected:
    void OnActivated() override;

private:
    /// Records the claim. A box calls it from the save that stores its items, so that the two go together.
    static void MarkClaimed(std::shared_ptr<RewardBase> row, int index);

    Handle<Text> stageNumText;
    Handle<Text> valueText;
    Handle<Image> rewardIconImg;
    Handle<Image> frameImg;
    Handle<Button> rewardButton;
    Handle<Node> rewardCheckImg;
    Handle<Node> dimImgObject;
    Handle<Node> particleObject;
    Handle<Animator> animator;
    bool isPurchased = false;
    std::optional<std::shared_ptr<Treasure>> _treasure;
};
