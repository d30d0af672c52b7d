/*
 * Holds the icon, amount and type of one currency, and opens an info popup over the icon when
 * pressed.
 */
#include "battle/hud/TreasureItem.h"

#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TreasureItem);

void TreasureItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("textUI", textUI);
    // TreasureBar uses this as its map key in OnCreated, so it must be bound before then.
    bind.Value("treasureType", treasureType);
    bind.Handler("TouchedDown", &TreasureItem::TouchedDown);
}

void TreasureItem::TouchedDown() {
    SimpleInfoPopup::Instance()->Show(iconImage->box().CanvasRect().Center(), iconImage->GetSprite(),
                                      Jewel::GetName(treasureType), Jewel::GetTypeDescription(treasureType),
                                      textUI->GetColor());
}
