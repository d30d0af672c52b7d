/*
 * Sizes a fighting pet as a square of its creature's hugeRate and counts its death as king boss.
 */
#include "battle/units/PetSprite.h"

#include "battle/field/BattleField.h"
#include "engine/scene/Binder.h"
#include "player/Player.h"

REGISTER_COMPONENT(PetSprite);

Vec2 PetSprite::GetWorldSize() const {
    return {creature->hugeRate, creature->hugeRate};
}

void PetSprite::BeforeDeath() {
    if (BattleField::Instance()->IsKingBoss(this)) Player::main().AddQuestValue("QuestDayKillBoss", 1);
}
