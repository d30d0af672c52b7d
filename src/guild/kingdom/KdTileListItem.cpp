/*
 * Fills the terrain row of the tile panel and opens an explaining pop-up when one of its values is
 * pressed. Bind connects the labels and handlers by name, and Init then writes a tile's data into
 * those labels. The pop-ups take their place and colour from the same labels, so they match what
 * the row shows. Food and artifact share TouchedResource, while fatigue has a handler of its own.
 */
#include "guild/kingdom/KdTileListItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/NumberFormat.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdTileBase.h"

REGISTER_COMPONENT(KdTileListItem);

namespace {

constexpr const char* kFatigueHelp =
    "이동, 건설, 재배, 채광 등의 행동을 할 경우 해당 지역의 피로 수치에 따라 피로도가 상승합니다.\n피로도가 100이 넘으면 "
    "행동을 할 수 없으며, 휴식을 해야 합니다.";

// The pop-up of a yield opens over the row that holds its label.
Vec2 PressedAt(const Text& label) {
    // The label's parent node must carry a Box; its centre is taken in canvas coordinates.
    return label.node().Parent()->Get<Box>()->CanvasRect().Center();
}

}  // namespace

void KdTileListItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("name", name);
    bind.Field("foodText", foodText);
    bind.Field("artifactText", artifactText);
    bind.Field("fatigueText", fatigueText);
    bind.Field("windroseText", windroseText);
    bind.Handler("TouchedFood", &KdTileListItem::TouchedFood);
    bind.Handler("TouchedArtifact", &KdTileListItem::TouchedArtifact);
    bind.Handler("TouchedFatigue", &KdTileListItem::TouchedFatigue);
}

void KdTileListItem::Init(std::shared_ptr<KdTileBase> tileBase, Vec2 position) {
    // A null tile, as KdTileBase::GetBase returns for an unknown id, leaves the row with whatever
    // it showed before.
    if (!tileBase) return;
    iconImage->SetSprite(ResourceManager::kingdomTiles.GetSprite(tileBase->rsCode));
    name->SetText(KdTileBase::GetTypeTitle(tileBase->type));
    foodText->SetText(
        FormatText("{0} {1}", Localization::Format("식량"), CurrencyConverter::ToCurrency(tileBase->food)));
    artifactText->SetText(
        FormatText("{0} {1}", Localization::Format("유물"), CurrencyConverter::ToCurrency(tileBase->artifact)));
    fatigueText->SetText(FormatText("{0} {1}", Localization::Format("피로"), FormatNumber(tileBase->fatigue)));
    // The cell arrives as floating-point numbers and is rounded for display, so x 12 and y 7 read
    // "12-7".
    windroseText->SetText(FormatText("{0}-{1}", RoundToInt(position.x), RoundToInt(position.y)));
}

// The enum value's name doubles as the picture's name in kingdomUI, so renaming a value of
// KdResourceType means renaming its sprite too. A type other than Food uses the artifact label.
void KdTileListItem::TouchedResource(KdResourceType type) {
    const Text& label = type == KdResourceType::Food ? *foodText : *artifactText;
    SimpleInfoPopup::Instance()->Show(PressedAt(label), ResourceManager::kingdomUI.GetSprite(EnumName(type)),
                                      KdMapData::GetResourceTypeName(type), KdMapData::GetResourceTypeDescription(type),
                                      label.GetColor());
}

void KdTileListItem::TouchedFatigue() {
    SimpleInfoPopup::Instance()->Show(PressedAt(*fatigueText), ResourceManager::kingdomUI.GetSprite("Fatigue"),
                                      Localization::Format("피로"), Localization::Format(kFatigueHelp),
                                      fatigueText->GetColor());
}
