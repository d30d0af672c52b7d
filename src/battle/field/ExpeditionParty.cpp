/*
 * Filters its own copy of the player's battle heroes, leaving the player's list whole.
 */
#include "battle/field/ExpeditionParty.h"

#include "player/Player.h"

BattleField::Heroes ExpeditionParty() {
    BattleField::Heroes party = Player::main().GetHeroes(Creature::Type::Battle);
    std::erase_if(party, [](const auto& hero) { return !hero->HasDefinition(); });
    return party;
}
