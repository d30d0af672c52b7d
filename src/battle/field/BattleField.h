#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "engine/base/Geometry.h"
#include "model/Ability.h"
#include "model/Creature.h"

class Background;
class CreatureSprite;
class FadeControl;
class TreasureBox;
inline namespace Datas {
class Stage;
class Treasure;
}  // namespace Datas

/// Directs the one battle of the world scene: it turns a stage into units, runs the clock, ends the stage once, pays
/// its rewards and chains the expedition. It also answers the questions of everything that lives on the field. The
/// implementation is split by topic into the files BattleField*.cpp.
class BattleField : public SceneSingleton<BattleField> {
public:
    using Sprites = std::vector<Handle<CreatureSprite>>;
    using Heroes = std::vector<std::shared_ptr<Creature>>;
    using Treasures = std::vector<std::shared_ptr<Treasure>>;

    /// A unit's parts have the orders from 0 to this.
    static constexpr int SpriteSortingOrderMax = 19;
    /// The width and depth of one section of the ground.
    static constexpr Vec2 groundOneSize{7.5f, 1.4f};
    /// The keys of the player's seeds for an expedition boss's runes, and for its other rewards.
    static constexpr const char* kRuneSeed = "StgR";
    static constexpr const char* kBossSeed = "StgB";

    /// Holds effects, balls, chests and gates.
    Handle<Node> effectTransform;
    Handle<Node> dropTransform;
    Handle<Node> leftSideTransform;
    Handle<Node> rightSideTransform;
    Vec2 groundFullSize = groundOneSize;
    /// Null before the first stage.
    std::shared_ptr<Stage> stageInfo;
    /// The time factor of everything on the field; it crawls while a unit casts.
    float objectSpeed = 1;
    Heroes battleHeroes;
    // A unit stays in the list of the side on which it was placed, dead or turned, until the next stage.
    Sprites leftSideSprites;
    Sprites rightSideSprites;
    Sprites allSprites;
    /// The bosses, or the other player's party.
    Sprites bossSprites;
    /// What the player's items give the whole party just by being owned.
    Ability passiveAbility;

    void Bind(Binder& bind) override;

    // Stage flow
    void StartBattle() { StartFellowshipStage(); }
    /// Goes to the player's stage of the expedition.
    void StartFellowshipStage();
    void StartStage(std::shared_ptr<Stage> stage) { InitStage(std::move(stage)); }
    /// Does nothing once the stage has ended.
    void DefeatStage();
    /// Lets a lost fight go on with the party at full health.
    void ResurrectAllHero();
    /// Whether the won stage's chest still holds something.
    bool IsExistRewardBox() const;
    static Treasures GetRewards(const Stage& stage);
    /// Lets the player's warp skip a stage, which then counts as cleared. False when the stage has to be fought.
    static bool TryWarp(Stage& next);

    // Units
    Handle<CreatureSprite> PlaceCreature(std::shared_ptr<Creature> creature, Vec2 localPosition);
    /// Null when the creature has no figure.
    Handle<CreatureSprite> PlaceCreatureInWorld(std::shared_ptr<Creature> creature, Vec2 position);
    int GetAllLiveAllyCount() const;
    int GetAllLiveEnemyCount() const;
    int GetAllEnemyCount() const { return static_cast<int>(rightSideSprites.size()); }
    bool IsKingBoss(const Handle<CreatureSprite>& sprite) const;
    bool IsInField(const Creature& creature) const;
    /// The living unit of that side which has advanced farthest, or null.
    Handle<CreatureSprite> FindFarCreature(Creature::Side side) const;
    Handle<CreatureSprite> FindAnyCreature(Creature::Side side) const;
    /// `range` is measured to the edge of a unit's body.
    Sprites FindCreaturesInArea(Creature::Side side, bool isLive, Vec2 center, float range,
                                const Handle<CreatureSprite>& exceptSprite) const;
    Sprites FindCreaturesInArea(Creature::Side side, bool isLive, Vec2 center, float range,
                                const Handle<CreatureSprite>& exceptSprite,
                                Handle<CreatureSprite>& nearCreatureSprite) const;
    Sprites FindCreaturesInCameraArea(Creature::Side side, bool isLive,
                                      const Handle<CreatureSprite>& exceptSprite) const;

    // Ground and view
    /// In world space.
    Rect GetGroundRect() const;
    /// What stands lower on the ground is drawn in front.
    int GetSortingOrder(float groundY, int addOrderToFront) const;
    void StartCast(const Handle<CreatureSprite>& sprite);
    void EndCast(const Handle<CreatureSprite>& sprite);
    void ShakeCamera(float amount);

    // The figures of the party that is fighting, or of the given heroes. A find rate of 0.25 yields a quarter more.
    double GetBattleOffensivePoint(const Heroes* heroes = nullptr) const;
    double GetBattleDefencePoint(const Heroes* heroes = nullptr) const;
    double GetBattleExplorePoint(const Heroes* heroes = nullptr) const;
    double GetBattleGoldFind(const Heroes* heroes = nullptr) const;
    double GetBattleEquipFind(const Heroes* heroes = nullptr) const;
    double GetBattleMaterialFind(const Heroes* heroes = nullptr) const;
    double GetSpecialAbility(const std::string& key, const Heroes* heroes = nullptr) const;

    // Drops
    /// A currency falls in up to `divCount` pieces, which bounce on `floorY`.
    void DropTreasure(const std::shared_ptr<Treasure>& treasure, int divCount, Vec2 dropPosition, float floorY,
                      bool isPlaySound);
    /// Grants at once what lies on the field, and what earned chests still hold.
    void RemoveDrop(bool isCheckFull);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void Update() override;
    void LateUpdate() override;

    void InitStage(std::shared_ptr<Stage> stage);
    void ClearField();
    void PlaceLeftParty();
    void PlaceEnemyParty();
    void PlaceMonsters(float rightMargin);
    void PlaceBoss(std::shared_ptr<Creature> boss, Vec2 localPosition);
    void ArrivedStage(const std::shared_ptr<Stage>& stage);

    void DieOrLiveCreatureEvent(const Handle<CreatureSprite>& creatureSprite);
    void VictoryStage();
    void DropConsolation();
    void PayStage();
    void ShowResult(bool isWin) const;
    void NextStage();
    Task StartStageWithDelay(std::shared_ptr<Stage> stage, float delay);
    void CompleteStage(bool isWin) const;
    /// Where the won stage's chest stands: at the front of the ground, in the middle of the view.
    Vec2 RewardPosition() const;

    void InitCamera();
    Task StartInitCamera();
    void UpdateCameraPosition();

    const Heroes& PartyOr(const Heroes* heroes) const { return heroes ? *heroes : battleHeroes; }
    void CalculatePassiveAbility();
    void ChangedEquipEvent(const std::shared_ptr<Equip>& equip);

    Handle<Background> background;
    /// Darkens the backdrop while a unit casts.
    Handle<FadeControl> backgroundFade;
    /// Hides the change of stage.
    Handle<FadeControl> foregroundFade;

    Vec2 cameraSize;
    Vec2 cameraVelocity;
    Vec2 defaultCameraPosition;
    Sprites castSprites;
    Handle<TreasureBox> bossTreasureBox;
    TaskHandle startStageWithDelayTask;
};
