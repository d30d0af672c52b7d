#include "screens/heroes/equipment/CraftingPage.h"

#include "engine/scene/Binder.h"
#include "screens/heroes/equipment/EquipCard.h"

void CraftingPage::Bind(Binder& bind) {
    bind.Field("equipCardTransform", equipCardTransform);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &CraftingPage::TouchedHelp);
}

void CraftingPage::ShowCard(std::shared_ptr<Equip> equip, bool hideOptionValue) {
    HideCard();
    equipCard =
        EquipCard::Create(std::move(equip), {}, equipCardTransform, EquipCard::OpenType::Show, false, hideOptionValue);
    // Here it is part of the page, which the back key must not leave with an item and no card.
    equipCard->node().tag.clear();
}

void CraftingPage::HideCard() {
    if (equipCard) equipCard->Hide(true);
}
