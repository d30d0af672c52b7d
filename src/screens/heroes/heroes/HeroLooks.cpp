/*
 * Supplies the coloured place text and the equipment slot display that several hero views share.
 */
#include "screens/heroes/heroes/HeroLooks.h"

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "engine/assets/Theme.h"
#include "model/Creature.h"
#include "screens/heroes/equipment/EquipIcon.h"

std::string ExpeditionPlaceText(const std::string& place) {
    return ColorExtension::ConvertColorText(place, Theme::ColorOf("gold"));
}

void ShowHeroSlot(EquipIcon& icon, const Creature& hero, EquipBase::Type slot, std::function<void()> touchedAction) {
    // The default sprite is assigned before Init runs; when no default base is found, the icon
    // keeps the sprite it already had.
    if (const auto defaultBase = EquipBase::FindDefaultBase(slot, *hero.creatureBase)) {
        icon.defaultEquipSprite = ResourceManager::GetEquipSprite(*defaultBase);
    }
    icon.Init(hero.equipDictionarys[slot], std::move(touchedAction));
}
