/*
 * Fits the backdrop and walls to a stage. UpdateBackground lays the renderers edge to edge from
 * where the first one stands, then passes the summed width to PlaceBlock for both walls. Bind has
 * to supply at least one renderer and both walls beforehand.
 */
#include "battle/field/Background.h"

#include "engine/base/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(Background);

namespace {

/// How far a wall reaches beyond either end of the pictures.
constexpr float kBlockOverhang = 2;
/// A picture's pivot lies this far below the back edge of the ground.
constexpr float kPictureDrop = 0.2f;

void PlaceBlock(BoxCollider& block, float y, float length) {
    block.node().SetLocalPosition({block.node().LocalPosition().x, y});
    // Pictures 20 long give a box of 24 centred at 10, which reaches from -2 to 22.
    block.size.x = length + 2 * kBlockOverhang;
    block.offset.x = length / 2;
}

}  // namespace

void Background::Bind(Binder& bind) {
    bind.Field("backSpriteRenderers", backSpriteRenderers);
    bind.Field("topBlock", topBlock);
    bind.Field("bottomBlock", bottomBlock);
}

void Background::UpdateBackground(const Stage& stage, float groundHeight) {
    const Sprite picture = Sprite::Find("Images/Background/" + EnumName(stage.bgName));
    const float start = backSpriteRenderers.front()->node().LocalPosition().x;
    float x = start;
    for (const Handle<SpriteRenderer>& renderer : backSpriteRenderers) {
        // A stage without a picture keeps the previous one. The sprite is set before its width is
        // read below.
        if (picture) renderer->sprite = picture;
        renderer->isOnPixels = true;
        renderer->node().SetLocalPosition({x, groundHeight / 2 - kPictureDrop});
        x += renderer->LocalBounds().width;
    }
    PlaceBlock(*topBlock, groundHeight / 2, x - start);
    PlaceBlock(*bottomBlock, -groundHeight / 2, x - start);
}
