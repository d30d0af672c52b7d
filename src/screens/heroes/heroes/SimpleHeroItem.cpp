/*
 * Fills one line-up slot with a hero's portrait and caption. The portrait gets the creature even
 * when it is null, so a reused slot is cleared.
 */
#include "screens/heroes/heroes/SimpleHeroItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"
#include "screens/heroes/heroes/CreatureIcon.h"

REGISTER_COMPONENT(SimpleHeroItem);

void SimpleHeroItem::Bind(Binder& bind) {
    bind.OptionalField("titleText", titleText);
}

void SimpleHeroItem::Init(std::shared_ptr<Creature> creature) {
    const auto icon = node().GetInChildren<CreatureIcon>();
    if (icon) {
        icon->creature = creature;
        icon->UpdateUI();
    }
    if (!titleText) return;
    // Class name in brackets, user name below; the caption is blanked without a hero or a
    // portrait.
    titleText->SetText(icon && creature ? "[" + creature->creatureBase->name + "]\n" + creature->userName : "");
}
