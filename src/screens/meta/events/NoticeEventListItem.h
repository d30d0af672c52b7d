#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class RewardBase;
class Treasure;
}  // namespace Datas

/// The slot of one event reward: its item and amount, dimmed until it is earned, framed while it can be claimed, and
/// checked once it has been. The kingdom support pass uses a smaller look.
class NoticeEventListItem : public Component {
public:
    enum class EventType { defaultEvent, kingdomEvent, end };
    /// The size of each look.
    static constexpr Vec2 rectSize[] = {{106, 118}, {95, 95}};

    std::shared_ptr<RewardBase> rewardBase;
    EventType eventType = EventType::defaultEvent;

    static Handle<NoticeEventListItem> Create(EventType eventType, std::shared_ptr<RewardBase> rewardBase);

    void Bind(Binder& bind) override;
    /// Puts the slot under the parent and builds its item afresh; a null row keeps the one it has.
    void SetUI(const Handle<Node>& parent, std::shared_ptr<RewardBase> row);
    void UpdateUI();
    void OnReceiveRewrard();
    void Hide();
    /// Built on first use.
    const std::shared_ptr<Treasure>& treasure();

protected:
    void OnActivated() override;

private:
    bool IsClaimable() const;
    bool IsDimmed() const;
    void SetIcon();
    void TouchedRewardButton();

    std::vector<Handle<Node>> frameImgs;
    std::vector<Handle<Node>> checkImgs;
    std::vector<Handle<Node>> dimImgs;
    std::vector<Handle<Image>> jewelryImgs;
    std::vector<Handle<Button>> rewardButtons;
    std::vector<Handle<Text>> jewelryTexts;
    Handle<Node> rewardFrame;
    /// Empty until built; a reward of no known kind stays null.
    std::optional<std::shared_ptr<Treasure>> _treasure;
    bool isInit = false;
};
