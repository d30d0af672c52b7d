#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class KdActionButton;
class KdUserView;
class NetworkData;
class SimpleHeroItem;
class Text;
inline namespace Datas {
class KdUser;
class Rank;
}  // namespace Datas

/// A unit on the touched cell: its guild, name, rank, contribution, status, fatigue and cargo. Its detail part shows
/// the unit's kingdom ranking entry with the battle bonus and the party, and offers the player's own unit the party
/// choice and an enemy unit the attack.
class KdUserListItem : public Component {
public:
    /// What the attack button asks of the panel, for the row's unit.
    using AttackAction = std::function<void(std::shared_ptr<KdUser>)>;

    /// A new row, inactive, at the end of `parent`.
    static Handle<KdUserListItem> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    /// `attack` and `organize` are what the panel does when the attack and the party button are touched.
    void Init(std::shared_ptr<KdUser> shown, AttackAction attack, std::function<void()> organize);
    void SetDetailPanelActive(bool active);
    void UpdateRankUI();
    void UpdateDetailButtons();

    const std::shared_ptr<KdUser>& user() const { return kdUser; }
    bool IsDetailOpen() const;
    const KdActionButton& attack() const { return *attackButton; }
    const KdActionButton& organize() const { return *organizeButton; }
    void TouchedDetailButton();

protected:
    void OnActivated() override;

private:
    void TouchedHideDetailButton() { SetDetailPanelActive(false); }
    /// Shows the detail that the player asked for, scrolled into the list's view.
    void OpenDetail();
    void TouchedBattleBonus();
    void ReceivedRank(const NetworkData& reply);
    /// Opens the detail of another guild's unit once what its bonus hangs on is known, and ends the busy sign.
    void OpenForeignDetail();
    void UpdatedRank();
    bool IsMine() const;

    std::shared_ptr<KdUser> kdUser;
    std::shared_ptr<Rank> pvpRank;
    Handle<KdUserView> userView;
    Handle<Text> guildNameText;
    Handle<Node> detailPanel;
    Handle<Node> detailButton;
    Handle<KdActionButton> attackButton;
    Handle<KdActionButton> organizeButton;
    std::vector<Handle<SimpleHeroItem>> heroItems;
    Handle<Text> userName;
    Handle<Text> description;
    Handle<Text> offensiveText;
    Handle<Text> defenceText;
    Handle<Node> sprintImage;
    Handle<Text> fatigueText;
    Handle<Node> foodImage;
    Handle<Text> foodText;
    Handle<Node> artifactImage;
    Handle<Text> artifactText;
    Handle<Node> battleBonusPanel;
    Handle<Node> bonusIcon;
    Handle<Text> bonusText;
};
