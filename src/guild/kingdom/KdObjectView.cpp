/*
 * Draws a map object's record as a sprite from the kingdom tiles. Init stores the record and calls
 * the virtual UpdateUI, in which each view casts it to the kind that it can draw and leaves the
 * picture alone when the cast fails.
 */
#include "guild/kingdom/KdObjectView.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdStructure.h"

REGISTER_COMPONENT(KdResourceView);
REGISTER_COMPONENT(KdStructureView);

void KdObjectView::Bind(Binder& bind) {
    bind.OptionalField("objectImage", objectImage);
}

void KdObjectView::OnCreated() {
    // A view that is a picture alone draws with its own image.
    if (!objectImage) objectImage = node().Get<Image>();
}

void KdObjectView::Init(std::shared_ptr<KdObject> object) {
    kdObject = std::move(object);
    UpdateUI();
}

void KdObjectView::ForeseePicture() const {
    // A picture whose node is switched off is not prepared.
    if (objectImage && objectImage->node().IsActiveSelf()) objectImage->Foresee();
}

void KdObjectView::SetObjectColor(Color color) {
    if (objectImage) objectImage->SetColor(color);
}

void KdResourceView::UpdateUI() {
    const auto resource = std::dynamic_pointer_cast<KdResource>(kdObject);
    // The sprite is looked up by the enum value's name, so renaming a value also changes the
    // sprite asked for.
    if (resource && objectImage)
        objectImage->SetSprite(ResourceManager::kingdomTiles.GetSprite(EnumName(resource->type)));
}

void KdStructureView::Bind(Binder& bind) {
    // The base binds the main picture, which UpdateUI needs.
    KdObjectView::Bind(bind);
    bind.Field("buildImage", buildImage);
}

void KdStructureView::UpdateUI() {
    const auto structure = std::dynamic_pointer_cast<KdStructure>(kdObject);
    if (!structure || !objectImage) return;
    // An earlier update may have switched the picture off for a territory without a border sprite.
    objectImage->node().SetActive(true);
    if (structure->type != KdStructure::Type::Territory) {
        objectImage->SetSprite(ResourceManager::kingdomTiles.GetSprite(EnumName(structure->type)));
        // Clears a guild's tint left by an earlier territory; a darkening set before this update
        // is lost too.
        objectImage->SetColor(Color::White());
    } else if (structure->customResourceCode == "Territory_xxxx") {
        objectImage->node().SetActive(false);
    } else {
        objectImage->SetSprite(ResourceManager::kingdomTiles.GetSprite(structure->customResourceCode));
        objectImage->SetColor(structure->GetFlagColor());
    }
    buildImage->SetActive(structure->status == KdStructure::Status::Confirm ||
                          structure->status == KdStructure::Status::Build);
}
