#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class CanvasGroup;
class Image;
class Text;
inline namespace Datas {
class RewardBase;
class Treasure;
}  // namespace Datas

/// One day of the attendance board: its reward, faint until its day comes, and checked once it has been taken.
class AttendenceListItem : public Component {
public:
    int day = 0;
    std::shared_ptr<RewardBase> rewardBase;

    static Handle<AttendenceListItem> Create(const Handle<Node>& parent, int day, std::shared_ptr<RewardBase> row,
                                             Sprite box);

    void Bind(Binder& bind) override;
    void UpdateUI();
    void OnReceiveRewrard();

protected:
    void OnActivated() override;

private:
    void AttendUIInit(Sprite box);
    /// Built once.
    const std::shared_ptr<Treasure>& treasure();
    bool IsClaimable() const;

    Handle<Button> rewardButton;
    Handle<Text> dayText;
    Handle<Text> amountText;
    Handle<Image> rewardIcon;
    Handle<Image> boxImage;
    Handle<Node> checkImage;
    Handle<Node> effect;
    Handle<CanvasGroup> fadingGroup;
    Handle<Animator> animator;
    Color defaultTextColor;
    /// Empty until built; a reward of no known kind stays null.
    std::optional<std::shared_ptr<Treasure>> _treasure;
};
