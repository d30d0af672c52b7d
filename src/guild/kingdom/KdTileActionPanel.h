#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "guild/kingdom/KdItems.h"
#include "guild/kingdom/KdStructureBase.h"
#include "guild/kingdom/KdTileBase.h"

class KdActionButton;
class KdMapData;
class KdMapViewer;
class KdResourceListItem;
class KdStructureListItem;
class KdTileListItem;
class KdUserListItem;
class NetworkData;
class ScrollView;
class Text;
inline namespace Datas {
class KdUser;
}

/// What lies on a touched cell of the kingdom's map, one row each for the tile, its resource, its top structure and
/// every unit there, and what the player's own unit may do about it: move there, rest, build, use an item. It also
/// carries the two unit actions that the unit rows ask for, the attack and the kingdom party, and hands them to each
/// unit row that it fills. Every action goes out through the map data, and the panel refreshes on each of its change
/// events. The build and item lists open over the rows; the back arrow and the back key return to the rows from them,
/// and else close the panel. KdTileActionUnits.cpp holds the attack, the party and the items.
class KdTileActionPanel : public SceneSingleton<KdTileActionPanel>, public IPressedBackKey {
public:
    static Handle<KdTileActionPanel> Show(const Handle<KdMapViewer>& viewer, Vec2 touchedPosition,
                                          std::function<void()> closeAction);

    void Bind(Binder& bind) override;
    void Init(const Handle<KdMapViewer>& openedBy, Vec2 position, std::function<void()> closeAction);
    void Hide();
    void SetDim(bool active);
    void UpdateUI();

    /// From a unit row: fight another guild's unit on the same cell.
    void AttackUser(std::shared_ptr<KdUser> target);
    /// From the own unit's row: choose the kingdom party, in the own castle only.
    void ShowHeroSelectionPanel();
    /// The attack's reply: the kingdom fight on the target's terrain, or a win at once over a target that cannot
    /// fight. A reply that lacks either side's entry is no fight.
    void StartFight(const NetworkData& reply, KdTileBase::Type tileType, int targetId, float myBonus, float enemyBonus);

    void TouchedCloseButton() { Hide(); }
    void TouchedBackButton() { ShowRows(); }
    bool OnPressedBackKey() override;
    void TouchedBuildButton();
    void TouchedItemButton();
    void TouchedMoveButton();
    void TouchedRestButton();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    KdMapData& MapData() const;
    void UpdatedDataAction();
    void ShowSubPanel(const Handle<Node>& subPanel);
    void ShowRows();
    void UpdateRows();
    void UpdateUserRows();
    Handle<KdUserListItem> UserRowFor(const KdUser& unit);
    void UpdateButtons();
    void CreateBuildItems();
    void OfferBuild(KdStructureBase::Type type);
    void UpdateBuildButton();
    void CreateItems();
    void AddItem(KdItems::Kind kind);
    void BuyItem(KdItems::Kind kind, const Handle<Node>& row);
    void StartAttack(std::shared_ptr<KdUser> target);

    Handle<KdMapViewer> viewer;
    Handle<KdTileListItem> tileListItem;
    Handle<KdResourceListItem> resourceListItem;
    /// Also the pattern of the build list's rows.
    Handle<KdStructureListItem> structureListItem;
    /// Kept hidden; unit rows are made like it.
    Handle<Node> userListItemSource;
    std::vector<Handle<KdUserListItem>> userListItems;
    Vec2 touchedPosition;
    std::vector<Vec2> pathVectors;
    float moveTotalTime = 0;
    Handle<KdActionButton> buildButton;
    Handle<KdActionButton> itemButton;
    Handle<KdActionButton> moveButton;
    Handle<KdActionButton> restButton;
    Handle<ScrollView> scrollRect;
    Handle<Node> buildPanel;
    Handle<ScrollView> buildScrollRect;
    Handle<Node> itemPanel;
    /// Shown while the build or item list is open.
    Handle<Node> backButton;
    Handle<ScrollView> itemScrollRect;
    Handle<Text> itemCoinText;
    std::function<void()> CloseAction;
    /// Shields the panel while the kingdom party's hero picker is open.
    Handle<Node> dim;
    Subscription dataSubscription;
};
