#pragma once

// What the hero rows and the hero details show alike.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "model/EquipBase.h"

class EquipIcon;
inline namespace Datas {
class Creature;
}

/// Tints the ground behind a hero that serves elsewhere than on the expedition.
inline constexpr Color kAwayHeroTint = Color::FromBytes(243, 182, 182);

/// Colours the word for where a hero is on the expedition.
std::string ExpeditionPlaceText(const std::string& place);
/// Shows what the hero wears in the slot, else the shadow of its class's default. Without an action a tap opens the
/// item's card.
void ShowHeroSlot(EquipIcon& icon, const Creature& hero, EquipBase::Type slot, std::function<void()> touchedAction);
