#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/time/Task.h"
#include "guild/kingdom/KdLog.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdResourceType.h"
#include "guild/kingdom/KdStructure.h"
#include "guild/kingdom/KdTileBase.h"
#include "guild/kingdom/KdUser.h"
#include "player/records/RankInfo.h"
#include "protocol/KingdomApi.h"
#include "protocol/KingdomRules.h"

class NetworkData;
class JsonMap;
inline namespace Datas {
class Guild;
class Stage;
}  // namespace Datas

/// The one kingdom season that the player's guild plays: the tile, height and sight grids, the resources,
/// structures, units and news, and the player's own unit. It answers the rules that need the whole map. The
/// implementation is split by topic: KdMapData.cpp installs and sees, KdMapRules.cpp answers the rules and
/// KdMapDataRequests.cpp talks to the server and keeps the map fresh.
class KdMapData : public SceneSingleton<KdMapData> {
public:
    using ResourceType = KdResourceType;
    using Grid = std::vector<std::vector<int>>;
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;
    /// A battle bonus row: its title and value.
    using BonusRow = std::pair<std::string, float>;

    /// Tile ids, indexed first by x, then by y.
    Grid map;
    /// Heights, the same shape; 0 cannot be entered.
    Grid high;
    std::vector<std::vector<bool>> visible;
    List<KdResource> resourceDatas;
    /// By type.
    List<KdStructure> structureDatas;
    /// By guild rank, highest first.
    List<KdUser> userDatas;
    /// Oldest first.
    List<KdLog> logDatas;
    std::shared_ptr<KdUser> myUserInfo = std::make_shared<KdUser>();
    std::shared_ptr<RankInfo> rankInfo = std::make_shared<RankInfo>();
    DateTime lastUpdatedTime = kLongAgo;
    int season = 1;
    /// Seconds after a goal before the polling reloads.
    int refreshTime = 10;
    /// False in the map generator's preview, which keeps its map and looks for no goals.
    bool isPlayMode = true;
    /// After every download, and when the season ends.
    Event<> UpdatedDataAction;

    int mapSize() const { return static_cast<int>(map.size()); }
    bool isLoadedSeasonMap() const { return loadedSeasonMap; }

    static std::string GetResourceTypeName(ResourceType type) { return KdResourceTexts::GetResourceTypeName(type); }
    static std::string GetResourceTypeDescription(ResourceType type) {
        return KdResourceTexts::GetResourceTypeDescription(type);
    }

    void OnActivated() override;
    void OnDeactivated() override;

    // Talking to the server
    void LoadSeasonMap(int requestedSeason);
    /// Installs the map and downloads the objects. A refusal goes to `ShowCommonErrorPopup`; any other reply that
    /// cannot be installed offers to download it again.
    void ReceiveSeasonMap(int requestedSeason, const NetworkData& reply);
    /// Nothing while the last download is at most that many seconds old; -1 downloads at once.
    void UpdateDatas(float periodSeconds);
    /// Installs the objects; a refusal or a reply without them shows its box.
    void ReceiveDatas(const NetworkData& reply);
    void RequestStructureAction(const std::string& action, Vec2 actionPos, int targetId, KdStructure::Type targetType);
    void RequestUserAction(const std::string& action, Vec2 actionPos, const std::string& paths);
    void RequestAttackAction(const std::string& action, int targetId, float myBonus, float enemyBonus,
                             std::function<void(const NetworkData&)> completedAction);
    /// `refusedAction` gets the code when the unit may not act or the server refuses; a transport failure, after
    /// which the server may have taken the item, does not count.
    void RequestItemAction(const std::string& action, Vec2 actionPos, double value,
                           std::function<void(int)> refusedAction = {});
    /// "KdSync,x,y" over the guild chat's transport that the admin settings choose.
    void SendChatCommand(const std::string& text) const;
    static std::string SyncCommand(Vec2 cell);
    /// Whether a map reply's grids can be installed: square, of one shape, and of known tiles only.
    static bool IsSoundMap(const Grid& tileIds, const Grid& heights);
    void ShowCommonErrorPopup(int errorCode);
    /// Another player's action: a reload is due when it names a cell in sight.
    void ReceivedChatCommand(const std::string& sender, const std::string& command, DateTime time);
    void VictoryStageEvent(const std::shared_ptr<Stage>& stage);
    void DefeatStageEvent(const std::shared_ptr<Stage>& stage);
    bool IsUpdateDue() const { return needUpdate; }

    // Installing
    void InitMapData(Grid newMap, Grid newHigh);
    void ClearDatas();
    void InitObjects(List<KdResource> resources, List<KdStructure> structures, List<KdUser> users, List<KdLog> logs);
    /// Whether the cell lies on the map.
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < mapSize() && y < mapSize(); }
    bool IsVisible(int x, int y) const { return IsInside(x, y) && visible[Index(x)][Index(y)]; }
    /// North, east, south and west: whether a running territory of the guild lies there.
    std::array<bool, 4> FindAroundTerritory(int guildId, Vec2 position) const;
    /// The cells in view of a unit or a running watch tower on `target`.
    void SetVisible(Vec2 target);

    // Rules
    std::shared_ptr<KdTileBase> GetTileBase(Vec2 position) const;
    std::shared_ptr<KdResource> GetResource(Vec2 position) const;
    List<KdStructure> GetAllStructures(Vec2 position) const;
    List<KdUser> GetAllUsers(Vec2 position) const;
    List<KdStructure> GetGuildStructures(int guildId) const;
    int GetTerritoryOwner(Vec2 position) const;
    bool FindOneAroundTerritory(int guildId, Vec2 position) const;
    std::shared_ptr<KdStructure> GetMyCastle() const;
    bool IsInMyCastle() const;
    bool IsAttackDistance(Vec2 target) const;
    /// Whether another guild sees the player's unit.
    bool IsExposed() const;
    /// What the unit's battle bonus stands on, as the server weighs it for the fight: the watch towers of its guild
    /// count while that guild has food, which for the player's own units is the player's guild.
    protocol::BonusGround GetBonusGround(const KdUser& unit) const;
    std::vector<BonusRow> GetBattleBonus(const KdUser& unit) const;
    float GetBattleBonusSum(const KdUser& unit) const;
    /// The food in a guild's stock as the game last heard of it: the player's guild's from its download, another's
    /// from the season's guild ranking. A guild that neither told of is taken to have food, as its castle brings
    /// some at every turn.
    double GetGuildFood(int guildId) const;
    /// Whether the bonus of another guild's unit hangs on that guild's food: watch towers of its guild see its cell.
    bool IsBonusOnGuildFood(const KdUser& unit) const;
    /// Remembers the stocks of the guilds of a ranking.
    void LearnGuildStocks(const std::vector<std::shared_ptr<Guild>>& guilds);
    /// Downloads the running season's guild ranking for the stocks, then calls `then`, also when the download failed.
    void RequestGuildStocks(std::function<void()> then);
    /// The player's move from one cell to another, both included; empty when the end cannot be reached.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 end) const;
    /// The seconds of walking a path: each step's length times the next cell's move time, cut to whole seconds.
    int GetMoveSeconds(const std::vector<Vec2>& path) const;
    /// One direction digit a step.
    static std::string GetPathText(const std::vector<Vec2>& path);

protected:
    bool loadedSeasonMap = false;

private:
    /// False when the reply is a refusal, lacks a part or holds a map that does not fit.
    bool InstallSeasonMap(const NetworkData& reply);
    /// False when a part is missing; a box tells of a reply that lacks the player's own unit.
    bool AcceptDatas(const NetworkData& reply);
    /// The steps that the four actions share; false when the unit may not act.
    bool MayAct(const std::string& action);
    /// Gives an action the season of the map and its number; a retry after a lost reply keeps the number, by which
    /// the server takes the action once.
    void Stamp(protocol::UnitAction& action) const;
    /// The reply step that the four actions share: a refusal goes to `refusedAction` and then to the common box; a
    /// success reloads the map and tells the maps of the other players of the cell.
    std::function<void(const NetworkData&)> ActionReply(Vec2 syncCell,
                                                        std::function<void(const NetworkData&)> completedAction,
                                                        std::function<void(int)> refusedAction = {});
    /// Rising, and from the clock, so that no later start of the game numbers another action as an earlier one.
    static int64_t NextActionId();
    Task StartGoalCheck();
    bool IsAnyGoal() const;

    static bool IsHostedChat();

    bool needUpdate = false;
    TaskHandle goalCheck;
    /// The food of other guilds, by guild id.
    std::map<int, double> guildFoods;
    static size_t Index(int value) { return static_cast<size_t>(value); }
    void ResolveTarget(KdUser& unit) const;
};
