#pragma once

#include <string>

#include "engine/base/EnumNames.h"

inline namespace Datas {

/// The guild's stocks that pay for kingdom structures; `KdMapData::ResourceType` names them too.
enum class KdResourceType { None, Coin, Food, Artifact };
BOOST_DESCRIBE_ENUM(KdResourceType, None, Coin, Food, Artifact)

/// The names and help texts of the resource kinds.
struct KdResourceTexts {
    static std::string GetResourceTypeName(KdResourceType type);
    static std::string GetResourceTypeDescription(KdResourceType type);
};

}  // namespace Datas
