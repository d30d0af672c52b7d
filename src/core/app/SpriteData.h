#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"

/// The pictures of one folder, by name.
struct SpriteData {
    /// The folder's path below "Images/".
    std::string_view name;

    /// None, with an error in the log, when there is no such picture.
    Sprite GetSprite(std::string_view spriteName) const;
    /// None, silently.
    Sprite FindSprite(std::string_view spriteName) const;
};
