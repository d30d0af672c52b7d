/*
 * Builds a picture's path from the folder and the picture's name; GetSprite adds a log entry to
 * the silent lookup of FindSprite.
 */
#include "core/app/SpriteData.h"

#include <fmt/format.h>

#include "engine/base/Log.h"

Sprite SpriteData::GetSprite(std::string_view spriteName) const {
    const Sprite sprite = FindSprite(spriteName);
    if (!sprite) Log::Error(fmt::format("[SpriteData] Not Found UI Sprite Name:{} in {}", spriteName, name));
    return sprite;
}

Sprite SpriteData::FindSprite(std::string_view spriteName) const {
    return Sprite::Find(fmt::format("Images/{}/{}", name, spriteName));
}
