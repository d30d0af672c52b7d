/*
 * Turns a creature's passive codes into skill rows, the rows into sprites and the sprites into
 * image slots. Order is kept at each step.
 */
#include "battle/hud/SkillIcons.h"

#include "core/app/ResourceManager.h"
#include "engine/ui/Image.h"
#include "model/Creature.h"
#include "model/SkillBase.h"

Rows<SkillBase> SkillIcons::PassivesOf(const Creature& creature) {
    Rows<SkillBase> passives;
    for (const std::string& code : creature.passiveSkillCodes) {
        // A code without a row is left out and later ones move up.
        if (auto passive = SkillBase::GetBase(code)) passives.push_back(std::move(passive));
    }
    return passives;
}

std::vector<Sprite> SkillIcons::Of(const Rows<SkillBase>& passives) {
    std::vector<Sprite> icons;
    for (const auto& passive : passives) icons.push_back(ResourceManager::GetSkillSprite(passive->abilityName));
    return icons;
}

void SkillIcons::Fill(const std::vector<Handle<Image>>& slots, const std::vector<Sprite>& icons) {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // With four slots and two icons the last two slots are hidden; icons beyond the last slot
        // are ignored.
        slots[slot]->SetVisible(slot < icons.size());
        if (slot < icons.size()) slots[slot]->SetSprite(icons[slot]);
    }
}
