#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Handle.h"
#include "model/DefinitionTables.h"

class Image;
inline namespace Datas {
class Creature;
class SkillBase;
}  // namespace Datas

/// The row of icons that shows what a boss can do.
class SkillIcons {
public:
    /// In the creature's order, without the codes that have no definition.
    static Rows<SkillBase> PassivesOf(const Creature& creature);
    static std::vector<Sprite> Of(const Rows<SkillBase>& passives);
    /// Shows as many icons as there are slots, and hides the slots that are left.
    static void Fill(const std::vector<Handle<Image>>& slots, const std::vector<Sprite>& icons);
};
