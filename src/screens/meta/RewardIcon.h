#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"

inline namespace Datas {
class Treasure;
}

/// The picture of a reward on an event slot or an attendance day: a currency's own (`code` names a pet), the top
/// box for equipment, and the store's boxes and the rune grade's back for the rest. None, with an error in the log,
/// for anything else.
Sprite RewardIcon(const std::shared_ptr<Treasure>& treasure, const std::string& code, const std::string& rewardType,
                  double rewardValue);
