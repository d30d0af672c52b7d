/*
 * Draws a hero's portrait from its current state and opens the detail panel on a tap. Without a
 * hero, UpdateUI clears each part instead of keeping the last one, and a tap does nothing.
 */
#include "screens/heroes/heroes/CreatureIcon.h"

#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "screens/heroes/heroes/CreatureDetailPanel.h"

REGISTER_COMPONENT(CreatureIcon);

void CreatureIcon::Bind(Binder& bind) {
    bind.Field("backgroundFrame", backgroundFrame);
    bind.Field("face", face);
    // A layout may leave the pet image out, so UpdateUI checks the handle before using it.
    bind.OptionalField("pet", pet);
    bind.Field("levelText", levelText);
    bind.Field("stars", stars);
    bind.Handler("TouchedEvent", &CreatureIcon::TouchedEvent);
}

void CreatureIcon::UpdateUI() {
    // Null both without a hero and for a hero without a pet, and either way the pet sprite is
    // cleared.
    const auto petEquip = creature ? creature->equipDictionarys[EquipBase::Type::Pet] : nullptr;
    if (pet) pet->SetSprite(petEquip ? ResourceManager::GetEquipSprite(*petEquip->equipBase()) : Sprite());
    backgroundFrame->SetColor(creature ? ResourceManager::gradeColors(creature->grade) : Color::Clear());
    face->SetSprite(creature ? ResourceManager::GetHeroSprite(creature->GetSpriteCode(), "Head") : Sprite());
    stars->SetSprite(creature ? ResourceManager::gradeStarSprites(creature->grade) : Sprite());
    // Level 0 shows nothing; level 7 shows "+7".
    levelText->SetText(creature && creature->level > 0 ? "+" + std::to_string(creature->level) : "");
}

void CreatureIcon::TouchedEvent() {
    if (creature) CreatureDetailPanel::Instance()->Show(UIOver::Instance()->popupContainer, creature);
}
