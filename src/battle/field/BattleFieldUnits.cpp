// Placing, counting and finding the units.

#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/units/CreatureSprite.h"
#include "engine/render/Camera.h"
#include "player/stage/Stage.h"

namespace {

using Side = Creature::Side;

// A custom creature has a folder named like its prefab, so the code "abc" gives "Prefabs/abc/abc".
// Heroes share one template, whatever their code.
std::string TemplateOf(const CreatureBase& base) {
    switch (base.classType) {
        case CreatureBase::ClassType::Monster: return "Prefabs/Monsters/" + base.code;
        case CreatureBase::ClassType::Pet: return "Prefabs/Pet/" + base.code;
        case CreatureBase::ClassType::Custom: return "Prefabs/" + base.code + "/" + base.code;
        default: return "Prefabs/Hero/HeroSprite";
    }
}

// Asks for the creature's present side, not for the list its sprite was put into when it was
// placed.
bool FightsFor(const CreatureSprite& sprite, Side side) {
    return sprite.creature->side == side && sprite.IsLive();
}

int CountFighters(const BattleField::Sprites& sprites, Side side) {
    return static_cast<int>(std::ranges::count_if(sprites, [&](const auto& each) { return FightsFor(*each, side); }));
}

}  // namespace

Handle<CreatureSprite> BattleField::PlaceCreature(std::shared_ptr<Creature> creature, Vec2 localPosition) {
    return PlaceCreatureInWorld(std::move(creature), node().Position() + localPosition);
}

// Readies the creature, builds its sprite and enters it in its side's list and in allSprites. If
// no sprite can be made, null comes back and no list is touched.
Handle<CreatureSprite> BattleField::PlaceCreatureInWorld(std::shared_ptr<Creature> creature, Vec2 position) {
    // Set ahead of RefreshState, so that the refresh already sees the mode of the current stage.
    creature->SetFellowshipMode(stageInfo->IsFellowshipStage());
    creature->RefreshState();
    if (!stageInfo->IsFellowshipStage()) creature->FillCoolTime();

    const auto sprite = UnitSprite::InstantiateSprite<CreatureSprite>(TemplateOf(*creature->creatureBase), creature);
    if (!sprite) return nullptr;
    const bool isLeft = creature->side == Side::Left;
    sprite->node().SetParent(isLeft ? leftSideTransform : rightSideTransform);
    (isLeft ? leftSideSprites : rightSideSprites).push_back(sprite);
    if (isLeft) sprite->isFlip = false;
    // Follows SetParent, so the given world position holds whatever the parent's own position is.
    sprite->node().SetPosition(position);
    // CompleteStage saves a stage log only if some sprite has a battle log, so units of earlier
    // stage types leave none.
    if (stageInfo->stageType >= Stage::StageType::StageBoss) sprite->InitLog();
    allSprites.push_back(sprite);
    return sprite;
}

int BattleField::GetAllLiveAllyCount() const {
    // Goes through allSprites, so a unit placed on the right counts here if its side is now Left.
    return CountFighters(allSprites, Side::Left);
}

int BattleField::GetAllLiveEnemyCount() const {
    return CountFighters(rightSideSprites, Side::Right);
}

// Being in bossSprites is not enough: in stage types after TreasureDungeon no boss is a king boss.
bool BattleField::IsKingBoss(const Handle<CreatureSprite>& sprite) const {
    return std::ranges::count(bossSprites, sprite) > 0 && stageInfo->stageType <= Stage::StageType::TreasureDungeon;
}

// Compares addresses, so a different creature with the same data does not match. A dead one still
// counts while its sprite is in the list.
bool BattleField::IsInField(const Creature& creature) const {
    return std::ranges::any_of(allSprites, [&](const auto& sprite) { return sprite->creature.get() == &creature; });
}

// Finds the living unit that has advanced farthest towards the other side, or null if there is
// none. On a tie the earlier one in the list stays.
Handle<CreatureSprite> BattleField::FindFarCreature(Side side) const {
    const bool isLeft = side == Side::Left;
    CreatureSprite* farthest = nullptr;
    float farthestAdvance = 0;
    for (const Handle<CreatureSprite>& sprite : isLeft ? leftSideSprites : rightSideSprites) {
        if (!FightsFor(*sprite, side)) continue;
        // The sign is turned for the right side, which advances towards smaller x: units at 5 and
        // 8 score -5 and -8, and the one at 5 wins.
        const float advance = isLeft ? sprite->Position().x : -sprite->Position().x;
        // The pointer is tested first because scores can be negative; the starting 0 must not beat
        // a real unit.
        if (farthest && advance <= farthestAdvance) continue;
        farthest = sprite.Get();
        farthestAdvance = advance;
    }
    return farthest;
}

Handle<CreatureSprite> BattleField::FindAnyCreature(Side side) const {
    const auto found = std::ranges::find_if(allSprites, [&](const auto& each) { return FightsFor(*each, side); });
    return found == allSprites.end() ? nullptr : *found;
}

// For callers that do not need the nearest unit; the extra result is thrown away.
BattleField::Sprites BattleField::FindCreaturesInArea(Side side, bool isLive, Vec2 center, float range,
                                                      const Handle<CreatureSprite>& exceptSprite) const {
    Handle<CreatureSprite> nearest;
    return FindCreaturesInArea(side, isLive, center, range, exceptSprite, nearest);
}

// Collects units in list order and reports the nearest one through nearCreatureSprite, which is
// overwritten with null when nothing is found. With isLive false it finds the dead, except those
// with the status Remove.
BattleField::Sprites BattleField::FindCreaturesInArea(Side side, bool isLive, Vec2 center, float range,
                                                      const Handle<CreatureSprite>& exceptSprite,
                                                      Handle<CreatureSprite>& nearCreatureSprite) const {
    Sprites found;
    CreatureSprite* nearest = nullptr;
    float nearestDistance = 0;
    for (const Handle<CreatureSprite>& sprite : allSprites) {
        const Creature& creature = *sprite->creature;
        if (creature.side != side || creature.IsLive() != isLive) continue;
        if (creature.status == Creature::Status::Remove || sprite == exceptSprite) continue;
        const Rect body = sprite->BodyBounds();
        // Measured to the side of the body, not to its middle: a body 2 wide whose middle is 3
        // away is at distance 2. The value turns negative when the centre lies inside that half
        // width, so a wide body can win over a closer middle.
        const float distance = Distance(center, body.Center()) - body.width / 2;
        if (distance > range) continue;
        found.push_back(sprite);
        if (nearest && distance >= nearestDistance) continue;
        nearest = sprite.Get();
        nearestDistance = distance;
    }
    nearCreatureSprite = nearest;
    return found;
}

BattleField::Sprites BattleField::FindCreaturesInCameraArea(Side side, bool isLive,
                                                            const Handle<CreatureSprite>& exceptSprite) const {
    // The search is a circle around the camera's x at the field's own height, so the camera's
    // vertical offset has no influence.
    const Vec2 center{Camera::Main()->node().Position().x, node().Position().y};
    return FindCreaturesInArea(side, isLive, center, groundOneSize.x / 2, exceptSprite);
}
