#pragma once

#include "engine/base/EnumNames.h"

inline namespace Datas {

/// The backdrops of the battle field.
BOOST_DEFINE_ENUM_CLASS(BgName, Undefined, HellGate, Engel, Devil, SecretForest, Cave, Colosseum, MountainNest, Field,
                        Desert, Jungle, MisticForest, GhostForest, UnderworldPrison, UnderworldBridge, KdSnow, KdPlains,
                        KdGrass, KdDesert, KdLava)

}  // namespace Datas
