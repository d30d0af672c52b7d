/*
 * Sets up a field where fights give predictable numbers: units with fixed stats that act only when
 * a test makes them. The constructor starts a stage and places one unit on each side; tests then
 * place more, strike with `Hit` and read the buffs or nodes that result.
 */
#include "support/battle/ArenaFixture.h"

#include "engine/base/Random.h"
#include "player/stage/Stage.h"

namespace {

int CountActive(const Node& node, const std::string& name) {
    int count = node.IsActive() && node.name == name;
    for (const auto& child : node.ChildList()) count += CountActive(*child, name);
    return count;
}

}  // namespace

ArenaFixture::ArenaFixture() {
    RunFrames(2);
    // Done before the stage starts, so that none of the player's heroes joins in.
    for (const auto& hero : player().GetHeroes(Creature::Type::Battle)) hero->type = Creature::Type::Rest;
    const auto stage = std::make_shared<Stage>();
    stage->stageType = Stage::StageType::PetDungeon;
    stage->bgName = BgName::Field;
    field().StartStage(stage);
    Place("M01", Side::Left, -20);
    Place("M01", Side::Right, 36);
    RunFrames(2);
}

ArenaFixture::Fighter ArenaFixture::Place(const std::string& code, Side side, float x, float y, float size) {
    const auto creature = std::make_shared<Creature>(code, side, Creature::Type::Enemy, 1, 2);
    creature->hugeRate = size;
    const Fighter unit = field().PlaceCreature(creature, {x, y});
    unit->StopAI();
    // A reference into the creature, set after placing so that these values have the last word.
    Ability& stats = creature->calAbility = Ability();
    stats.attack = kAttack;
    stats.hpMax = creature->hp = kHealth;
    stats.skillAttack = stats.coolSpd = stats.attackSpd = stats.moveSpd = 1;
    stats.criDmg = 2;
    // A chance below zero keeps critical hits out of the damage.
    stats.criRate = -1;
    creature->buffSkill = std::make_shared<SkillBase>();
    return unit;
}

std::shared_ptr<SkillBase> ArenaFixture::SkillOf(const Fighter& user, const std::string& code) {
    const auto row = SkillBase::GetBase(code);
    // A buff is copied from its row as it is; other skills are cloned for their user.
    if (row->type == SkillBase::Type::Buff) return std::make_shared<SkillBase>(*row);
    return SkillBase::CloneBaseByCreature(code, *user->creature);
}

void ArenaFixture::Hit(const Fighter& attacker, const Fighter& taker, const std::string& code, float power) {
    // Must live until the attack is over, as it feeds the random draws their middle value.
    const Random::Script middling{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    attacker->AttackEffect(*taker, *SkillOf(attacker, code), power);
}

double ArenaFixture::BuffValue(const Fighter& unit, BuffType type) {
    const Buff* buff = unit->creature->FindBuff(type);
    // An absent buff reads as 0, just like one whose value is 0.
    return buff ? buff->value : 0;
}

int ArenaFixture::CountShown(const std::string& name) {
    return CountActive(Scene::Get().Root(), name);
}
