#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "guild/kingdom/KdResourceType.h"

class Image;
class Text;
inline namespace Datas {
class KdTileBase;
}

/// The touched cell's terrain in the tile panel: its picture and name, what it yields and tires, and where it lies.
/// Pressing a yield explains it.
class KdTileListItem : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<KdTileBase> tileBase, Vec2 position);

private:
    void TouchedResource(KdResourceType type);
    void TouchedFood() { TouchedResource(KdResourceType::Food); }
    void TouchedArtifact() { TouchedResource(KdResourceType::Artifact); }
    void TouchedFatigue();

    Handle<Image> iconImage;
    Handle<Text> name;
    Handle<Text> foodText;
    Handle<Text> artifactText;
    Handle<Text> fatigueText;
    Handle<Text> windroseText;
};
