#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/units/AggroTable.h"
#include "battle/units/UnitSprite.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "model/Creature.h"

class Animator;
class Body;
class CircleCollider;
class CreatureEffect;
class CreatureUI;
class SkillCoolButton;
class SortingGroup;
class SpriteRenderer;
inline namespace Datas {
class BattleLog;
}

/// A fighter on the field. It only sets its animator's parameters; the animation's state decides its status, and the
/// clips' events land its blows. It stays on the field when it is dead. A twin shares its source's id, so tell units
/// apart by handle. The implementation is split by topic into the files CreatureSprite*.cpp.
class CreatureSprite : public UnitSprite {
public:
    using List = std::vector<Handle<CreatureSprite>>;

    /// As a range or a buff's time.
    static constexpr float kNoLimit = std::numeric_limits<float>::max();
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr Color damagedColor = Color::FromBytes(255, 80, 20);
    static constexpr Color shockColor = Color::FromBytes(255, 251, 109);

    std::shared_ptr<Creature> creature;
    Handle<CreatureUI> creatureUI;
    /// Only on the left side, for a unit with an active skill.
    Handle<SkillCoolButton> skillCoolButton;
    Handle<Node> bodyTransform;
    Handle<CircleCollider> bodyCollider2D;
    Handle<Animator> animator;
    /// Who raised or summoned this unit, and those whom it has.
    Handle<CreatureSprite> owner;
    List servants;
    Handle<CreatureSprite> targetEnemy;
    /// Null until `InitLog`.
    std::shared_ptr<BattleLog> battleLog;
    Color defaultColor;
    /// The tint of its projectiles and effects.
    Color defaultSkillColor;
    /// Whether it faces left.
    bool isFlip = false;
    bool isShock = false;
    /// Whether it has gone for a target of its own choosing yet.
    bool isWakeUp = false;
    /// The last walking speed under a super potion.
    float currentMoveSpeed = 1;

    void Bind(Binder& bind) override;

    // Life
    void SetActive(std::shared_ptr<Unit> record) override;
    void SetDeactive() override;
    void InitLog();
    bool IsLive() const { return creature && creature->IsLive(); }
    bool IsOfClass(CreatureClassType classType) const { return creature->creatureBase->classType == classType; }
    void Resurrect(float hpRate, Creature::Side side);
    /// Does nothing to a unit that is dead already.
    void Die();

    // Look
    void SetDefaultColor(Color color);
    virtual void SetDefaultSkillColor(Color color) { defaultSkillColor = color; }
    void SetBodyColor(Color color);
    Color GetBodyColor() const { return bodyColor; }
    /// What its projectiles show, and the node that they leave from.
    Sprite GetThrowSprite() const;
    Handle<Node> GetThrowTransform() const;

    // Geometry. A unit's position is the point between its feet.
    Vec2 Position() const { return node().Position(); }
    Vec2 BodyCenter() const;
    float BodyRadius() const;
    Rect BodyBounds() const;
    /// The gap between the two bodies; negative when they overlap.
    float Distance(const CreatureSprite& other) const;
    bool IsLiveInRange(const Handle<CreatureSprite>& other, float range) const;
    bool IsValidTarget(const CreatureSprite& target, const SkillBase& skill) const;
    /// `withSelf` leaves this unit out.
    List FindCreaturesInRange(Creature::Side side, bool isLive, bool withSelf, float range);
    List FindCreaturesInRange(Creature::Side side, bool isLive, bool withSelf, float range,
                              Handle<CreatureSprite>& nearCreatureSprite);
    /// The living units of that side that are in view and within range.
    List FindCreaturesInRangeWithCamera(Creature::Side side, float range) const;
    /// Those of them at which the skill can be aimed.
    List FindCreaturesInSkillWithCamera(Creature::Side side, const SkillBase& skill) const;
    /// The dead of its own side in that area or, without any, the enemy's dead monsters of ordinary size.
    List FindRevivable(Vec2 center, float range) const;
    /// Where to stand to have the target within range: on the near side, or behind it.
    Vec2 GetTargetPositionInRange(const CreatureSprite& target, float range, bool toBack) const;
    /// The nearest point at which the body stays on the ground.
    Vec2 CheckOutOfWorld(Vec2 target) const;
    float GetMeleeRange() const;

    // Commands
    void Attack(Handle<CreatureSprite> enemy);
    /// Null keeps the current target.
    void Cast(Handle<CreatureSprite> enemy);
    void Walk(Vec2 target);
    void WalkToAttack(Handle<CreatureSprite> target);
    void WalkToEnemy();
    void WalkToEnd();
    void ResetToIdle();
    /// A timed move, during which the unit neither thinks nor turns.
    void Rush(Vec2 targetPosition, float duration, bool isLookAhead);
    void StopRush() { rushTask.Stop(); }

    // Thinking
    void StartAI(float startDelay);
    void StopAI() { aiTask.Stop(); }
    void NothingToDoAI();
    /// The most wanted enemy within range. When it knows of none it looks around, and takes the nearest.
    Handle<CreatureSprite> FindAggro(float range);
    void AddAggroPoint(CreatureSprite& targetSprite, float point, bool withFriends);
    float GetAggroPoint(const CreatureSprite& sprite) const { return aggroPoints.PointOf(sprite); }

    // Skills and damage
    void PerformSkill(std::shared_ptr<const SkillBase> skill);
    /// Applies this unit's skill to one taker.
    void AttackEffect(CreatureSprite& taker, const SkillBase& skill, float effectPower);
    /// Returns the damage taken, or the negative of the healing received.
    double TakeEffect(CreatureSprite& attacker, const SkillBase& skill, float effectPower, bool& isCritical);
    /// Shows the number and returns the health really lost.
    double AddDamage(double damage, bool isCritical);
    void ReduceSkillCoolTime(float time, bool ignoreCoolSpd);

    // Buffs
    void AddBuff(const CreatureSprite& attacker, const SkillBase& skill);
    void AddBuff(SkillBase::BuffType type, double value, double maxValue, float time, bool isAddValue);
    void RemoveBuff(SkillBase::BuffType buffType);

protected:
    /// Marks the skills of world bosses and of heroes who fight against the party.
    static constexpr Color kHostileColor{1, 0, 0};

    Handle<SpriteRenderer> shadowSpriteRenderer;
    /// Every picture of the body, shown or not.
    std::vector<Handle<SpriteRenderer>> spriteRenderers;
    /// The playback speed that the animator was last given.
    float animatorSpeed = 1;

    void InitObjects() override;
    void OnActivated() override;
    /// Dresses the body for a creature's or skin's code.
    virtual void LoadSprites(const std::string& /*code*/) {}
    virtual void InitColor();
    void UpdateFlip();
    /// What a kind of unit does at its death, while it still lives.
    virtual void BeforeDeath() {}
    /// Whether it glows and growls before its skill.
    virtual bool AnnouncesSkill() const { return false; }
    virtual void PlayMeleeSound(const SkillBase& skill) const;
    /// Keeps the template's own clips when there is no such set.
    void OverrideAnimations(const std::string& path);
    /// Null when the body has no such part.
    Handle<SpriteRenderer> FindPart(std::string_view name) const;

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void InitProperties();
    /// Takes its status from the animation's state and acts on it. Returns the playback speed.
    float FollowAnimation(float objectSpeed);
    float WalkingSpeed();
    void Face(bool isWalking);
    void UpdateWash();
    void CountDownColor(float seconds);
    void DieOrLiveCreatureEvent(const Handle<CreatureSprite>& sprite);
    void VictoryStageEvent();
    Task StartRemove();

    Task StartRush(Vec2 targetPosition, float duration);
    void LookAhead(Vec2 target);
    void RushToTarget(float duration, float range, float limitDistance, bool toBack);
    void RushToTargetEvent(float duration);
    void TeleportToTargetBackEvent();
    void RushToAllySideEvent(float duration);
    void KnockBackEvent(float duration);

    Task RunAI(float startDelay);
    void Think(int64_t tick);
    void ThinkWhileWalking(bool choosesAgain);
    void ThinkWhileAttacking();
    bool DecideToCast();
    void CastActiveSkill();
    void ChooseHellCircleTarget();
    bool ShouldMarch() const;
    void SpreadOverkill(CreatureSprite& target);
    float AggroWeight(const CreatureSprite& target) const;
    bool IsConfused() const { return creature->enemySide == creature->side; }
    bool IsEnemy(const CreatureSprite& other) const { return other.creature->side == creature->enemySide; }
    bool IsSkillReady() const;

    void AttackEvent();
    void PrepareSkillEvent();
    void PerformSkillEvent(const std::string& skillCode);
    void PerformNoActionSkillEvent();
    void PerformPlaySoundEvent(const std::string& soundName);
    void PlayParticlesEvent(const std::string& partName);
    void ShakeCameraEvent(float amount);
    Handle<CreatureSprite> ChooseTaker(const SkillBase& skill);
    void PlaySkillSound(const SkillBase& skill) const;
    /// Applies its buff skill, to itself or to the other party of a blow.
    void UseBuffSkill(CreatureSprite& other);
    /// Takes a damage or heal through shield and overheal; the result is that of `TakeEffect`.
    double Suffer(const SkillBase& skill, double damage, bool isCritical);
    void Mirror(CreatureSprite& attacker, const SkillBase& skill, double power);
    void Resent(CreatureSprite& attacker, double damage);
    void Heal(double amount);
    void AddBattleLogDamage(double damage);

    void StoreBuff(const SkillBase& skill, double value, double maxValue = 0, bool isAddValue = false);
    bool Resists(SkillBase::BuffType type);
    void KnockBack(const CreatureSprite& attacker, const SkillBase& skill);
    void Stun(const SkillBase& skill);
    void Confuse(const SkillBase& skill);
    void Shock(const SkillBase& skill);
    void Float();
    void ForgetEnemies();
    void ShowWord(std::string word, Color color, float scale);
    /// `height` is measured from its feet.
    void AddCreatureEffect(const std::string& name, std::string_view pooledName, const Handle<Node>& parent,
                           float height, Color color, bool fixedLookAt = false);
    void RemoveCreatureEffect(const std::string& name);

    void Revive(CreatureSprite& attacker);
    void SetOwner(CreatureSprite& newOwner);
    void MakeTwinEvent(const std::string& skillCode);
    Handle<CreatureSprite> MakeTwin(const SkillBase& skill);

    Handle<Body> bodyRigidbody2D;
    Handle<SortingGroup> sortingGroup;
    Handle<SpriteRenderer> throwPart;
    AggroTable aggroPoints;
    /// Those who share its aggro, itself included.
    List friends;
    std::map<std::string, Handle<CreatureEffect>> creatureEffects;
    /// Zero when there is no goal.
    Vec2 targetMovePosition;
    Color bodyColor;
    /// Field seconds until the body is back to `defaultColor`.
    /// How far behind the unit's position its figure is drawn. Figures are wider than bodies, and would otherwise stand
    /// in each other when they fight.
    float standBack = 0;
    float colorEffectTime = 0;
    TaskHandle aiTask;
    TaskHandle rushTask;
};
