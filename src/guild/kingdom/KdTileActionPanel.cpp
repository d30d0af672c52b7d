/*
 * Fills and runs the panel for one touched cell of the kingdom's map. Show activates the panel and
 * Init stores the viewer, the close action and the cell; from then on UpdateUI rebuilds everything
 * from the map data, both at opening and on each data event. It works out the path first, then the
 * build offers, the rows and the buttons, which read that path. A touched action sends its request
 * through the map data and then hides the panel, while the build and item lists only open over the
 * rows.
 */
#include "guild/kingdom/KdTileActionPanel.h"

#include <algorithm>
#include <cmath>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdResourceListItem.h"
#include "guild/kingdom/KdStructureListItem.h"
#include "guild/kingdom/KdTileListItem.h"
#include "guild/kingdom/KdUserListItem.h"
#include "screens/heroes/heroes/HeroSelectionPanel.h"

REGISTER_COMPONENT(KdTileActionPanel);

namespace {

// Compared with a squared length, so it allows a distance of 0.00001 between two positions, enough
// for float error and far less than one cell.
constexpr float kSameCell = 1e-10f;

Sprite Icon(const char* name) {
    return ResourceManager::kingdomUI.GetSprite(name);
}

/// "(휴식필요)", the word in grey: a tired unit must rest before it moves or builds.
std::string NeedRestText() {
    return "(" + ColorExtension::ConvertColorText(Localization::Format("휴식필요"), KdActionButton::kHintColor) + ")";
}

}  // namespace

void KdTileActionPanel::Bind(Binder& bind) {
    bind.Field("tileListItem", tileListItem);
    bind.Field("resourceListItem", resourceListItem);
    bind.Field("structureListItem", structureListItem);
    bind.Field("userListItemSource", userListItemSource);
    bind.Field("buildButton", buildButton);
    bind.Field("itemButton", itemButton);
    bind.Field("moveButton", moveButton);
    bind.Field("restButton", restButton);
    bind.Field("scrollRect", scrollRect);
    bind.Field("buildPanel", buildPanel);
    bind.Field("buildScrollRect", buildScrollRect);
    bind.Field("itemPanel", itemPanel);
    bind.Field("backButton", backButton);
    bind.Field("itemScrollRect", itemScrollRect);
    bind.Field("itemCoinText", itemCoinText);
    bind.Field("dim", dim);
    bind.Handler("TouchedCloseButton", &KdTileActionPanel::TouchedCloseButton);
    bind.Handler("TouchedBackButton", &KdTileActionPanel::TouchedBackButton);
}

Handle<KdTileActionPanel> KdTileActionPanel::Show(const Handle<KdMapViewer>& viewer, Vec2 touchedPosition,
                                                  std::function<void()> closeAction) {
    // Without an instance the empty handle goes back to the caller, who must test it before use.
    const Handle<KdTileActionPanel> panel = Instance();
    if (!panel) return panel;
    // Over whatever opened over the map since, such as the map editor, as the panel of the last tap.
    panel->node().SetAsLastSibling();
    panel->node().SetActive(true);
    panel->Init(viewer, touchedPosition, std::move(closeAction));
    if (const auto animator = panel->node().Get<Animator>()) animator->SetTrigger("Show");
    return panel;
}

void KdTileActionPanel::Init(const Handle<KdMapViewer>& openedBy, Vec2 position, std::function<void()> closeAction) {
    viewer = openedBy;
    CloseAction = std::move(closeAction);
    // The same panel is shown again for each tap, so a list or a unit's details left open at the
    // last cell must be closed here.
    ShowRows();
    scrollRect->SetNormalizedPosition({0, 1});
    for (const auto& row : userListItems) {
        if (row) row->SetDetailPanelActive(false);
    }
    // Must be stored before UpdateUI, because the path, the rows and the build offers are all
    // worked out from it.
    touchedPosition = position;
    UpdateUI();
}

// Closes the hero picker too if it is open, since it belongs to this panel. The close action runs
// while the panel is still active, and it stays stored until the next Init replaces it.
void KdTileActionPanel::Hide() {
    if (HeroSelectionPanel::IsInstanced() && HeroSelectionPanel::Instance()->node().IsActive()) {
        HeroSelectionPanel::Instance()->Hide();
    }
    if (CloseAction) CloseAction();
    node().SetActive(false);
}

bool KdTileActionPanel::OnPressedBackKey() {
    // The back arrow's active flag doubles as the record that a list is open: ShowSubPanel sets it
    // together with the list and ShowRows clears it. Both branches report the key as handled.
    if (backButton->IsActiveSelf()) {
        ShowRows();
    } else {
        Hide();
    }
    return true;
}

void KdTileActionPanel::ShowSubPanel(const Handle<Node>& subPanel) {
    subPanel->SetActive(true);
    backButton->SetActive(true);
}

void KdTileActionPanel::ShowRows() {
    buildPanel->SetActive(false);
    itemPanel->SetActive(false);
    backButton->SetActive(false);
}

void KdTileActionPanel::SetDim(bool active) {
    dim->SetActive(active);
}

void KdTileActionPanel::OnActivated() {
    SetDim(false);
    dataSubscription = MapData().UpdatedDataAction.Subscribe(WhileAlive([this] { UpdatedDataAction(); }));
}

void KdTileActionPanel::OnDeactivated() {
    dataSubscription = {};
}

// Falls back to the shared map data while there is no viewer or the viewer has none. That instance
// is dereferenced unchecked, so it must exist before the panel is used.
KdMapData& KdTileActionPanel::MapData() const {
    return viewer && viewer->mapData ? *viewer->mapData : *KdMapData::Instance();
}

void KdTileActionPanel::UpdatedDataAction() {
    // Once the ranking reports its end, the panel closes instead of refreshing.
    if (MapData().rankInfo->IsEnd()) {
        Hide();
    } else {
        UpdateUI();
    }
}

void KdTileActionPanel::UpdateUI() {
    const KdMapData& mapData = MapData();
    // The path starts at the player's own unit, so it is found anew on each refresh: the unit may
    // have moved since the last one. UpdateButtons and TouchedMoveButton use this stored result.
    pathVectors = mapData.FindPath(mapData.myUserInfo->GetVector(), touchedPosition);
    moveTotalTime = static_cast<float>(mapData.GetMoveSeconds(pathVectors));
    CreateBuildItems();
    UpdateRows();
    UpdateButtons();
}

void KdTileActionPanel::UpdateRows() {
    KdMapData& mapData = MapData();
    const Vec2 cell = touchedPosition;
    tileListItem->Init(mapData.GetTileBase(cell), cell);
    // Rows start hidden and are shown again only if the data still has something for them, so a
    // resource or structure that has gone leaves no stale row.
    resourceListItem->node().SetActive(false);
    structureListItem->node().SetActive(false);
    userListItemSource->SetActive(false);
    if (auto resource = mapData.GetResource(cell)) {
        resourceListItem->node().SetActive(true);
        resourceListItem->Init(std::move(resource), WhileAlive([this] { Hide(); }));
    }
    // The structures come by type, so a farm, mine or tower shows rather than the territory under it.
    if (const auto structures = mapData.GetAllStructures(cell); !structures.empty()) {
        structureListItem->node().SetActive(true);
        const auto shown = structures.back();
        // The cell and the structure are captured by value: the request then names what the row
        // displayed, even if `touchedPosition` has changed by the time of the touch.
        structureListItem->Init(shown, mapData, WhileAlive([this, cell, shown](const std::string& action) {
                                    MapData().RequestStructureAction(action, cell, shown->id, shown->type);
                                    Hide();
                                }));
    }
    UpdateUserRows();
}

void KdTileActionPanel::UpdateUserRows() {
    // Hiding marks every row as free for UserRowFor, which hands out inactive rows only. Each row
    // is activated below before the next unit asks, so two units can't receive the same one.
    for (const auto& row : userListItems) {
        if (row) row->node().SetActive(false);
    }
    const int memberId = MapData().myUserInfo->memberId;
    for (const auto& unit : MapData().GetAllUsers(touchedPosition)) {
        const Handle<KdUserListItem> row = UserRowFor(*unit);
        row->node().name = unit->memberId == memberId ? "KdOwnUserListItem" : "KdUserListItem";
        row->node().SetParent(Handle<Node>(&scrollRect->Content().node()));
        row->node().SetActive(true);
        row->Init(unit, WhileAlive([this](std::shared_ptr<KdUser> target) { AttackUser(std::move(target)); }),
                  WhileAlive([this] { ShowHeroSelectionPanel(); }));
    }
}

// Picks a row in three steps: the one that last showed this unit, so that its state stays with the
// unit; else a spare one; else a new one, which is kept for later refreshes.
Handle<KdUserListItem> KdTileActionPanel::UserRowFor(const KdUser& unit) {
    // Destroyed rows must go first, because the searches below dereference each handle without a
    // test.
    std::erase_if(userListItems, [](const auto& row) { return !row; });
    const auto showed = std::ranges::find_if(userListItems, [&](const auto& row) {
        return !row->node().IsActiveSelf() && row->user() && row->user()->id == unit.id;
    });
    if (showed != userListItems.end()) return *showed;
    const auto spare = std::ranges::find_if(userListItems, [&](const auto& row) {
        // A row whose last unit stands on the same cell is not spare, as that unit may come later
        // in the same pass. With units 7 and 9 here and one row that showed 9, unit 7 gets a new
        // row and 9 finds its own again.
        return !row->node().IsActiveSelf() && (!row->user() || !row->user()->IsEqualPos(unit));
    });
    if (spare != userListItems.end()) return *spare;
    const auto row = KdUserListItem::Create(Handle<Node>(&scrollRect->Content().node()));
    userListItems.push_back(row);
    return row;
}

void KdTileActionPanel::UpdateButtons() {
    const KdMapData& mapData = MapData();
    const KdUser& unit = *mapData.myUserInfo;
    const bool canAct = unit.CanActionStatus();
    // Both are hidden up front, so the early returns below leave no button from the previous
    // state.
    moveButton->node().SetActive(false);
    restButton->node().SetActive(false);
    itemButton->node().SetActive(true);
    itemButton->Init(Icon("Item"), Localization::Format("아이템"), 0, [this] { TouchedItemButton(); });
    if (!canAct) itemButton->SetInteractive(false, "", KdActionButton::kHintColor);

    // On the unit's own cell there is nowhere to move, so only rest can be offered: the tile must
    // have a rest time and the unit must not be resting already.
    if ((unit.GetVector() - touchedPosition).SquaredLength() < kSameCell) {
        const auto tile = mapData.GetTileBase(touchedPosition);
        if (tile && tile->restTime > 0 && unit.status != KdUser::Status::Rest) {
            // The hero screens' "휴식" is a state; here it is the action, with its own row in each language.
            restButton->Init(Icon("Rest"), Localization::Get("KingdomRest", "휴식"), tile->restTime,
                             [this] { TouchedRestButton(); });
            restButton->node().SetActive(true);
        }
        if (!canAct) restButton->SetInteractive(false, "", KdActionButton::kHintColor);
        return;
    }
    // Fewer than two points make no step, so the move button stays hidden for a cell without a
    // path.
    if (pathVectors.size() < 2) return;
    // The cast drops the fraction: 90.7 seconds are passed as 90.
    moveButton->Init(Icon("Move"), Localization::Format("이동"), static_cast<int>(moveTotalTime),
                     [this] { TouchedMoveButton(); });
    moveButton->node().SetActive(true);
    // Tested before `canAct`, so that a tired unit that also can't act is still told the reason.
    if (unit.IsWornOut()) {
        moveButton->SetInteractive(false, NeedRestText(), moveButton->title().GetColor());
    } else if (!canAct) {
        moveButton->SetInteractive(false, "", KdActionButton::kHintColor);
    }
}

void KdTileActionPanel::TouchedMoveButton() {
    // Sends the path of the last UpdateUI, the same one whose time the button displays.
    MapData().RequestUserAction("Move", MapData().myUserInfo->GetVector(), KdMapData::GetPathText(pathVectors));
    Hide();
}

void KdTileActionPanel::TouchedRestButton() {
    MapData().RequestUserAction("Rest", MapData().myUserInfo->GetVector(), "");
    Hide();
}

void KdTileActionPanel::TouchedBuildButton() {
    ShowSubPanel(buildPanel);
}

// Rebuilds the offers for the touched cell. A guild without a castle may place only a castle, on
// an empty cell. With one, an empty cell offers a territory, and a cell with nothing but
// territories, one of them the guild's own and running, offers farm, mine and watchtower. A cell
// that already has a farm fails `onlyTerritories` and offers nothing.
void KdTileActionPanel::CreateBuildItems() {
    using Type = KdStructureBase::Type;
    // Old offers must go before new ones are added, as this runs on each refresh and would
    // otherwise repeat them.
    buildScrollRect->Content().node().DestroyChildren();
    const KdMapData& mapData = MapData();
    const int guildId = mapData.myUserInfo->guildId;
    const auto structures = mapData.GetAllStructures(touchedPosition);
    const bool hasCastle = std::ranges::any_of(mapData.structureDatas, [&](const auto& each) {
        return each->type == Type::Castle && each->guildId == guildId && each->IsExistStatus();
    });
    if (hasCastle) {
        const bool onlyTerritories =
            std::ranges::all_of(structures, [](const auto& each) { return each->type == Type::Territory; });
        const bool ownRunning = std::ranges::any_of(structures, [&](const auto& each) {
            return each->type == Type::Territory && each->guildId == guildId && each->IsRunningStatus();
        });
        if (structures.empty()) {
            OfferBuild(Type::Territory);
        } else if (onlyTerritories && ownRunning) {
            for (const Type type : {Type::Farm, Type::Mine, Type::WatchT}) OfferBuild(type);
        }
    } else if (structures.empty()) {
        OfferBuild(Type::Castle);
    }
    // Comes last because it counts the offers made above.
    UpdateBuildButton();
}

void KdTileActionPanel::OfferBuild(KdStructureBase::Type type) {
    const KdUser& unit = *MapData().myUserInfo;
    auto preview = std::make_shared<KdStructure>();
    preview->type = type;
    preview->x = static_cast<int>(touchedPosition.x);
    preview->y = static_cast<int>(touchedPosition.y);
    preview->status = KdStructure::Status::None;
    preview->customResourceCode = KdStructure::DefaultTerritoryCode;
    preview->guildId = unit.guildId;
    preview->flagColor = unit.flagColor;
    const auto row = KdStructureListItem::Create(Handle<Node>(&buildScrollRect->Content().node()));
    row->node().name = "KdBuild" + EnumName(type);
    row->SetInfoIconActive(true);
    const Vec2 cell = touchedPosition;
    row->Init(preview, MapData(), WhileAlive([this, cell, type](const std::string& action) {
                  // The id is 0 because the structure doesn't exist yet; the cell and the type
                  // tell what to build.
                  MapData().RequestStructureAction(action, cell, 0, type);
                  Hide();
              }));
}

void KdTileActionPanel::UpdateBuildButton() {
    const auto tile = MapData().GetTileBase(touchedPosition);
    // No offers, no tile or a tile with a move time of 0 each hide the button altogether, whereas
    // a unit that can't act just now sees it disabled.
    if (buildScrollRect->Content().node().ChildCount() == 0 || !tile || tile->moveTime == 0) {
        buildButton->node().SetActive(false);
        return;
    }
    const KdUser& unit = *MapData().myUserInfo;
    buildButton->node().SetActive(true);
    if (unit.IsWornOut()) {
        // Both disabled cases pass an empty text in place of a duration and no handler; only a
        // unit that can act gets the handler that opens the list.
        buildButton->Init(Icon("Build"), Localization::Format("건설"), std::string(), nullptr);
        buildButton->SetInteractive(false, NeedRestText(), buildButton->title().GetColor());
    } else if (unit.CanActionStatus()) {
        buildButton->Init(Icon("Build"), Localization::Format("건설"), 0, [this] { TouchedBuildButton(); });
    } else {
        buildButton->Init(Icon("Build"), Localization::Format("건설"), std::string(), nullptr);
        buildButton->SetInteractive(false, "", KdActionButton::kHintColor);
    }
}
