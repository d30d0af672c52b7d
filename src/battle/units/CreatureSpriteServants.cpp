// Raised monsters and twins: units that fight for an owner and die with it.
#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"

namespace {

// Checked after the new servant has joined, so the fourth one costs the oldest its life.
constexpr size_t kMostServants = 3;

}  // namespace

// The dead of the unit's own side come first. Enemy dead are considered only when there are none,
// and then just monsters whose hugeRate is at most 1.
CreatureSprite::List CreatureSprite::FindRevivable(Vec2 center, float range) const {
    const Handle<BattleField> field = BattleField::Instance();
    List dead = field->FindCreaturesInArea(creature->side, false, center, range, nullptr);
    if (!dead.empty()) return dead;
    dead = field->FindCreaturesInArea(creature->enemySide, false, center, range, nullptr);
    std::erase_if(dead, [](const Handle<CreatureSprite>& each) {
        return !each->IsOfClass(CreatureClassType::Monster) || each->creature->hugeRate > 1;
    });
    return dead;
}

/// It comes back without health; the heal of the same skill follows.
void CreatureSprite::Revive(CreatureSprite& attacker) {
    if (IsLive()) return;
    creature->FillCoolTime();
    Resurrect(0, attacker.creature->side);
    // Other classes come back on the attacker's side but get no owner here.
    if (!IsOfClass(CreatureClassType::Monster)) return;
    SetOwner(attacker);
    if (attacker.servants.size() > kMostServants) attacker.servants.front()->Die();
    AddCreatureEffect("ReviveEffect", "ReviveEffect", bodyTransform, GetWorldSize().y, defaultSkillColor);
}

// Links both units in both directions. Former foes may still hold aggro against each other, so it
// is removed on both sides before they become friends.
void CreatureSprite::SetOwner(CreatureSprite& newOwner) {
    owner = &newOwner;
    newOwner.servants.push_back(this);
    aggroPoints.Remove(newOwner);
    newOwner.aggroPoints.Remove(*this);
    friends.push_back(&newOwner);
    newOwner.friends.push_back(this);
    InitColor();
}

void CreatureSprite::MakeTwinEvent(const std::string& skillCode) {
    const std::shared_ptr<const SkillBase> skill = SkillBase::GetBase(skillCode);
    if (!skill) return;
    // A twin is recognised among the servants by having its owner's creature id, so a second use
    // restores that twin instead of placing another.
    const auto known = std::ranges::find(servants, creature->id, [](const auto& each) { return each->creature->id; });
    const Handle<CreatureSprite> twin = known == servants.end() ? MakeTwin(*skill) : *known;
    // From 0, a heal of hpMax fills the health exactly, with no excess.
    twin->creature->hp = 0;
    twin->Heal(twin->creature->calAbility.hpMax);
}

// Places the twin at melee range of the farthest enemy that the skill reaches. With no enemy the
// unit passes itself as the target; the way is then of zero length and its own position comes
// back.
Handle<CreatureSprite> CreatureSprite::MakeTwin(const SkillBase& skill) {
    const List enemies = FindCreaturesInSkillWithCamera(creature->enemySide, skill);
    const auto farthest = std::ranges::max_element(enemies, {}, [this](const auto& each) { return Distance(*each); });
    const Vec2 position = GetTargetPositionInRange(enemies.empty() ? *this : **farthest, GetMeleeRange(), false);

    const std::shared_ptr<Creature> copy = creature->SimpleCopy();
    // An abilityRate of 0.5 makes a hugeRate of 1.5. The blank active skill keeps the copy from
    // carrying its owner's.
    copy->hugeRate = skill.abilityRate + 1;
    copy->activeSkill = std::make_shared<SkillBase>();
    const Handle<CreatureSprite> twin = BattleField::Instance()->PlaceCreatureInWorld(copy, position);
    twin->SetOwner(*this);
    return twin;
}

/// A reviver lets its servants go, and gets back the cool time that they cost.
void CreatureSprite::VictoryStageEvent() {
    if (!creature || creature->activeSkill->code != "Revive") return;
    // Walks over a copy, since a death may change the servants list. With an effectCount of 4,
    // each servant gives back a call of FillCoolTime with 0.25.
    for (const auto& servant : List(servants)) {
        creature->FillCoolTime(1.f / static_cast<float>(creature->activeSkill->effectCount));
        servant->Die();
    }
}
