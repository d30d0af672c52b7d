/*
 * Shows a row for each kind of crafting material. The rows are made on the first activation and
 * kept, and their counts are refreshed on each one.
 */
#include "screens/heroes/runes/MaterialList.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "model/Material.h"
#include "screens/heroes/runes/MaterialListItem.h"

REGISTER_COMPONENT(MaterialList);

void MaterialList::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
}

void MaterialList::OnActivated() {
    if (items.empty()) Init();
    for (const auto& item : items) item->UpdateUI();
}

void MaterialList::Init() {
    // Material numbers start at 1, so the last kind is included.
    for (int number = 1; number <= Material::kKindCount; ++number) {
        items.push_back(MaterialListItem::Create(Material::GetCodeFromNumber(number), &scrollRect->Content().node()));
    }
}
