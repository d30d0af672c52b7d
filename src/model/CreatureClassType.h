#pragma once

#include "engine/base/EnumNames.h"

inline namespace Datas {

/// Known as `CreatureBase::ClassType`. It stands apart because skill and creature definitions each need the other's.
enum class CreatureClassType { Hero, Monster, Pet, Custom, Common };
BOOST_DESCRIBE_ENUM(CreatureClassType, Hero, Monster, Pet, Custom, Common)

}  // namespace Datas
